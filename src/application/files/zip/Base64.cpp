/*
 * Converts bytes to Base64 text and back, three bytes to four digits through a 24-bit group. The
 * decoding table is built from the encoder's alphabet at compile time, so the two directions
 * cannot disagree. Decoding is all or nothing: one misplaced character makes the whole result
 * empty.
 */
#include "application/files/zip/Base64.h"

#include <array>

namespace Halvex::Application::Detail {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int8_t Blank = -2;
constexpr int8_t Invalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
  std::array<int8_t, 256> table{};
  for (auto& value : table) value = Invalid;
  // "=" gets no entry and stays Invalid, so the decoder has to test for it before it rejects
  // invalid characters.
  for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
  for (char c : {' ', '\t', '\r', '\n'}) table[static_cast<uint8_t>(c)] = Blank;
  return table;
}
constexpr std::array<int8_t, 256> DecodeTable = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Sized in whole groups, 4 bytes giving 8 characters, and filled with "=" so that the tail needs
  // to write just its digits.
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
  char* out = text.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // "Man" is 0x4D616E and becomes "TWFu".
    const uint32_t v = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
    *out++ = Alphabet[v >> 18];
    *out++ = Alphabet[(v >> 12) & 63];
    *out++ = Alphabet[(v >> 6) & 63];
    *out++ = Alphabet[v & 63];
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    // One byte left gives two digits, "M" to "TQ=="; two give three, "Ma" to "TWE=".
    const uint32_t v = (uint32_t{in[i]} << 16) | (rest == 2 ? uint32_t{in[i + 1]} << 8 : 0);
    *out++ = Alphabet[v >> 18];
    *out++ = Alphabet[(v >> 12) & 63];
    if (rest == 2) *out++ = Alphabet[(v >> 6) & 63];
  }
  return text;
}

std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int digits = 0;   // of the current group of four
  int padding = 0;  // "=" seen; they may only complete the last group
  for (const char c : text) {
    const int8_t value = DecodeTable[static_cast<uint8_t>(c)];
    if (value == Blank) continue;
    if (c == '=') {
      // Padding needs two or three digits before it and may not exceed the group, so "TWFu=" and
      // "TQ===" fail.
      if (digits < 2 || digits + padding >= 4) return std::nullopt;
      ++padding;
      continue;
    }
    // A digit after padding is refused, so encoded texts joined as "TQ==TQ==" do not decode.
    if (value == Invalid || padding > 0) return std::nullopt;
    group = (group << 6) | static_cast<uint32_t>(value);
    if (++digits == 4) {
      bytes.push_back(static_cast<uint8_t>(group >> 16));
      bytes.push_back(static_cast<uint8_t>(group >> 8));
      bytes.push_back(static_cast<uint8_t>(group));
      group = 0;
      digits = 0;
    }
  }
  if (padding > 0) {
    if (digits + padding != 4) return std::nullopt;
    // Moves the digits to where a full group would have them: "TQ" is 0x4D0, shifted by 12 to
    // 0x4D0000, whose top byte is "M".
    group <<= 6 * padding;
    bytes.push_back(static_cast<uint8_t>(group >> 16));
    if (digits == 3) bytes.push_back(static_cast<uint8_t>(group >> 8));
  } else if (digits != 0) {
    // Digits left over without padding, as in "TQ".
    return std::nullopt;
  }
  return bytes;
}

}  // namespace Halvex::Application::Detail
