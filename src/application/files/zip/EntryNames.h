#pragma once
// Entry names as stored in an archive, read back into paths below a target folder.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Application::Detail {

// The stored name as UTF-8: as it stands when the entry has the UTF-8 flag (bit 11),
// otherwise decoded from code page 932 — except for an archive made on a Unix system whose
// name is non-ASCII and valid UTF-8: zip there stores the names as the (UTF-8) locale spells
// them, without the flag, and unzip reads them back so. Code page 932 names are almost never
// valid UTF-8, and Japanese Windows archivers write a DOS or Windows creator.
std::string DecodeEntryName(std::string_view stored, bool utf8Flag, bool madeOnUnix = false);

// Strict UTF-8: no overlong forms, surrogates or values above U+10FFFF.
bool IsValidUtf8(std::string_view text);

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
