/*
 * Turns the stored bytes of an entry name into UTF-8 text, then into path parts below a target
 * folder. DecodeEntryName picks the encoding and consults IsValidUtf8 only for Unix archives
 * without the flag. SplitEntryName must get the decoded text: in code page 932 the second byte of
 * a character can be 0x5C, which would pass for a backslash.
 */
#include "application/files/zip/EntryNames.h"

#include "halvex/os/CodePage932.h"

namespace Halvex::Application::Detail {

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // C0 and C1 could only begin overlong forms, and 80 to BF only continue a character, so none
    // of them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      value = lead & 0x07;
    } else {
      return false;
    }
    // i is below text.size() here, so the subtraction cannot wrap.
    if (text.size() - i < length) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    // E0 80 80 has well-formed bits but gives 0, below 0x800, and is refused as overlong.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string DecodeEntryName(std::string_view stored, bool utf8Flag, bool madeOnUnix) {
  if (utf8Flag || (madeOnUnix && IsValidUtf8(stored))) return std::string(stored);
  return OS::DecodeCodePage932(stored);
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
  // Any ".." is refused, even in "a/../b", which would stay inside.
  auto finish = [&]() -> bool {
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
  // The last part has no separator after it to close it. A name such as "./" leaves no parts and
  // is refused.
  if (!finish() || path.parts.empty()) return std::nullopt;
  return path;
}

}  // namespace Halvex::Application::Detail
