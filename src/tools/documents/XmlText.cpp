/*
 * Checks that text and names can stand in an XML file, working on UTF-8 bytes and reporting the
 * byte offset of the first character that may not. The two search functions do the work: the
 * yes/no checks compare their result with npos, and the Require functions turn an offset into an
 * InvalidXmlText whose message describes the character found there.
 */
#include "halvex/tools/documents/XmlText.h"

#include <cstdint>
#include <cstring>

#include "tools/documents/XmlChars.h"

namespace Halvex::Tools::XmlText {
namespace {

// Ones times a byte value repeats it in all eight bytes; Highs picks each byte's top bit.
// Subtracting 0x20 from 0x09 wraps to 0xE9 and sets that bit, while 0x41 gives 0x21. Only a byte
// below 0x20 borrows from its neighbour, and it is flagged itself, so a zero result stays exact.
constexpr uint64_t Ones = 0x0101010101010101ull;
constexpr uint64_t Highs = 0x8080808080808080ull;

// Whether the eight bytes are all printable ASCII (0x20 to 0x7F), the common case that needs
// no closer look.
inline bool AllPlainAscii(uint64_t word) { return ((word | ((word - Ones * 0x20) & ~word)) & Highs) == 0; }

std::string Hex(uint32_t value, int digits) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = hex[value & 0xF];
  return text;
}

// What is wrong at `offset` of `text`, for a message.
std::string Describe(std::string_view text, size_t offset) {
  const char* p = text.data() + offset;
  const int32_t c = XmlChars::Decode(p, text.data() + text.size());
  if (c < 0)
    return "an invalid UTF-8 byte (0x" + Hex(static_cast<unsigned char>(text[offset]), 2) + ") at byte " +
           std::to_string(offset);
  return "the character U+" + Hex(static_cast<uint32_t>(c), c > 0xFFFF ? 6 : 4) + " at byte " +
         std::to_string(offset);
}

}  // namespace

size_t FirstInvalidCharacter(std::string_view text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* p = begin;
  for (;;) {
    while (end - p >= 8) {
      uint64_t word;
      std::memcpy(&word, p, 8);
      // A tab or line break also ends the fast loop; one character is decoded below, then
      // eight-byte steps resume right after it.
      if (!AllPlainAscii(word)) break;
      p += 8;
    }
    // Decode reads a byte before comparing with the end, so it must not be called here.
    if (p == end) return npos;
    const char* at = p;
    const int32_t c = XmlChars::Decode(p, end);
    // Decode's -1 lies outside every IsChar range, so broken UTF-8 stops here too.
    if (!XmlChars::IsChar(c)) return static_cast<size_t>(at - begin);
  }
}

bool IsValidText(std::string_view text) { return FirstInvalidCharacter(text) == npos; }

size_t FirstInvalidNameCharacter(std::string_view name) {
  const char* const begin = name.data();
  const char* const end = begin + name.size();
  // Offset 0 rather than npos makes an empty name invalid.
  if (begin == end) return 0;
  const char* p = begin;
  bool first = true;
  while (p != end) {
    const char* at = p;
    const int32_t c = XmlChars::Decode(p, end);
    if (!(first ? XmlChars::IsNameStartChar(c) : XmlChars::IsNameChar(c))) return static_cast<size_t>(at - begin);
    first = false;
  }
  return npos;
}

bool IsValidName(std::string_view name) { return FirstInvalidNameCharacter(name) == npos; }

void RequireText(std::string_view text, std::string_view what) {
  const size_t offset = FirstInvalidCharacter(text);
  if (offset == npos) return;
  throw InvalidXmlText(std::string(what) + " cannot be written to an XML file: it holds " + Describe(text, offset),
                       offset);
}

void RequireName(std::string_view name, std::string_view what) {
  const size_t offset = FirstInvalidNameCharacter(name);
  if (offset == npos) return;
  // Must precede Describe, which would read past an empty name.
  if (name.empty()) throw InvalidXmlText(std::string(what) + " cannot be written to an XML file: it is empty", 0);
  // A forbidden character is reported first, even behind an earlier name error: "a b" followed by
  // 0x01 gives offset 3, not 1.
  if (!IsValidText(name)) RequireText(name, what);
  throw InvalidXmlText(std::string(what) + " cannot be written to an XML file: it is not an XML name (" +
                           Describe(name, offset) + " may not stand " + (offset == 0 ? "first" : "in a name") + ")",
                       offset);
}

}  // namespace Halvex::Tools::XmlText
