#pragma once
// Entry names as stored in an archive, read back into paths below a target folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Application::Detail {

// The stored name as UTF-8: as it stands when the entry has the UTF-8 flag (bit 11),
// otherwise decoded from code page 932.
std::string DecodeEntryName(std::string_view stored, bool utf8Flag);

// The folders and file of a name, in order, with "/" and "\" both taken as separators and
// empty and "." parts dropped; `directory` when the name ends in a separator.
struct EntryPath {
  std::vector<std::string> parts;
  bool directory = false;
};

// Empty for a name that must not be extracted: empty, absolute, starting with a drive
// letter, containing a ".." part or a NUL character.
std::optional<EntryPath> SplitEntryName(const std::string& name);

}  // namespace Halvex::Application::Detail
