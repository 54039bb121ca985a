/*
 * Turns stored entry names into path parts to be put below a target folder. Splitting has to work
 * on decoded names: in code page 932 the second byte of a character can equal a backslash and
 * would be taken for a separator.
 */
#include "application/files/zip/EntryNames.h"

#include "halvex/os/CodePage932.h"

namespace Halvex::Application::Detail {

std::string DecodeEntryName(std::string_view stored, bool utf8Flag) {
  return utf8Flag ? std::string(stored) : OS::DecodeCodePage932(stored);
}

std::optional<EntryPath> SplitEntryName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  const auto isSeparator = [](char c) { return c == '/' || c == '\\'; };
  // "/x", "\x", "\\server\x" and "C:x" all name something outside any folder they are put in.
  if (isSeparator(name.front())) return std::nullopt;
  const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (name.size() >= 2 && isLetter(name[0]) && name[1] == ':') return std::nullopt;

  EntryPath path;
  path.directory = isSeparator(name.back());
  std::string part;
  auto finish = [&]() -> bool {
    // Refused even where the path would stay inside, as in "a/../b".
    if (part == "..") return false;
    if (!part.empty() && part != ".") path.parts.push_back(part);
    part.clear();
    return true;
  };
  for (const char c : name) {
    if (isSeparator(c)) {
      if (!finish()) return std::nullopt;
    } else {
      part += c;
    }
  }
  // The last part has no separator after it, so it is finished here. "a//./b/" gives "a" and "b"
  // as a directory; "./" leaves no parts and is refused.
  if (!finish() || path.parts.empty()) return std::nullopt;
  return path;
}

}  // namespace Halvex::Application::Detail
