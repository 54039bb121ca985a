#include "halvex/math/StringConvert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>
#include <type_traits>

#include "halvex/math/PathSeparator.h"
#include "math/text/Utf8Decode.h"

namespace Halvex::Math {
namespace {

// Ignores the locale and leaves bytes from 0x80 up alone, so multi-byte UTF-8 sequences must match
// exactly.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The size test comes first because std::equal takes its length from a alone and would read past a
// shorter b.
bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

// Windows opens a device for these names whatever extension follows.
bool IsReservedDeviceName(std::string_view name) {
  // "nul .txt" gives the stem "nul " and, once the trailing blank is gone, "nul"; a name without a
  // dot is its own stem.
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (EqualsAsciiNoCase(stem, device)) return true;
  }
  if (stem.size() < 4) return false;
  const std::string_view prefix = stem.substr(0, 3);
  if (!EqualsAsciiNoCase(prefix, "COM") && !EqualsAsciiNoCase(prefix, "LPT")) return false;
  const std::string_view digit = stem.substr(3);
  // COM0 is reserved like COM1, but "COM10" leaves "10", neither one digit nor a superscript, and
  // is allowed.
  if (digit.size() == 1) return digit[0] >= '0' && digit[0] <= '9';
  // Superscript one, two and three count as digits too.
  return digit == "\u00B9" || digit == "\u00B2" || digit == "\u00B3";
}

// The number rule of StringConvert::Parse*: blanks, then a single optional '+' (which
// from_chars does not take), then exactly what from_chars reads, to the end.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = StringConvert::Trim(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars reads a minus itself, so without this test "+-5" would pass as -5.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  T value{};
  const char* const end = text.data() + text.size();
  std::from_chars_result result;
  if constexpr (std::is_floating_point_v<T>)
    result = std::from_chars(text.data(), end, value, std::chars_format::general);
  else
    result = std::from_chars(text.data(), end, value, 10);
  // A value out of range fails through ec, trailing text through ptr: "12x" stops at the x.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string_view StringConvert::Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::optional<int32_t> StringConvert::ParseInt32(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<uint32_t> StringConvert::ParseUInt32(std::string_view text) { return ParseNumber<uint32_t>(text); }
std::optional<int64_t> StringConvert::ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<uint64_t> StringConvert::ParseUInt64(std::string_view text) { return ParseNumber<uint64_t>(text); }
std::optional<float> StringConvert::ParseSingle(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> StringConvert::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> StringConvert::ParseBoolean(std::string_view text) {
  text = Trim(text);
  if (text == "1" || EqualsAsciiNoCase(text, "true")) return true;
  if (text == "0" || EqualsAsciiNoCase(text, "false")) return false;
  return std::nullopt;
}

// Cuts out bracketed parts and trims what is left: "Width(mm) Max" gives "Width Max". Brackets do
// not nest, since the first ')' closes: "a(b(c)d)e" gives "ad)e". A '(' with no ')' after it
// stays, with the rest of the text.
std::string StringConvert::GetParameterName(std::string_view key) {
  std::string result;
  result.reserve(key.size());
  std::size_t from = 0;
  while (from < key.size()) {
    const std::size_t open = key.find('(', from);
    if (open == std::string_view::npos) break;
    const std::size_t close = key.find(')', open + 1);
    if (close == std::string_view::npos) break;
    result.append(key.substr(from, open - from));
    from = close + 1;
  }
  if (from < key.size()) result.append(key.substr(from));
  return std::string(StringConvert::Trim(result));
}

// One wide character anywhere switches the whole path to the width limit: 148 wide characters
// count 296 and pass, 149 count 298 and fail. Without one, 259 characters pass and 260 fail. An
// undecodable byte counts as one.
bool StringConvert::IsValidPathLength(std::string_view path) {
  std::size_t characters = 0;
  std::size_t counted = 0;
  bool hasFullwidth = false;
  for (std::size_t pos = 0; pos < path.size();) {
    const char32_t c = Detail::DecodeUtf8(path, pos);
    ++characters;
    if (c != Detail::InvalidCodePoint && Detail::IsWide(c)) {
      hasFullwidth = true;
      counted += 2;
    } else {
      counted += 1;
    }
  }
  return hasFullwidth ? counted < 297 : characters < 260;
}

bool StringConvert::IsValidPathName(std::string_view name, bool isPath) {
  if (isPath) {
    const auto last = std::find_if(name.rbegin(), name.rend(), [](char c) { return IsPathSeparator(c); });
    // The distance is the length up to and including the last separator: 4 for "dir/a.txt",
    // leaving "a.txt". Without a separator it is 0; a path ending in one leaves an empty name,
    // refused below.
    name = name.substr(static_cast<std::size_t>(name.rend() - last));
  }
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (std::size_t pos = 0; pos < name.size();) {
    const char32_t c = Detail::DecodeUtf8(name, pos);
    if (c == Detail::InvalidCodePoint || c < 0x20 || c == 0x7F) return false;
    switch (c) {
      case '<': case '>': case ':': case '"': case '/': case '\\': case '|': case '?': case '*':
        return false;
      default:
        break;
    }
  }
  if (name.back() == '.' || name.back() == ' ') return false;
  return !IsReservedDeviceName(name);
}

// One bad item voids the whole list, so "1,,2" and "1,2," give an empty vector, the same as blank
// text.
std::vector<double> StringConvert::ToDoubleArray(std::string_view text) {
  std::vector<double> values;
  if (StringConvert::Trim(text).empty()) return values;
  std::size_t from = 0;
  while (true) {
    const std::size_t comma = text.find(',', from);
    const std::string_view item =
        text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
    const std::optional<double> value = ParseDouble(item);
    if (!value) return {};
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return values;
}

std::string StringConvert::Join(std::span<const double> values, char separator) {
  std::string text;
  std::array<char, 32> buffer{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text.push_back(separator);
    // Without a precision, to_chars writes the shortest text that reads back as the same double.
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), values[i]);
    // 32 characters hold the longest shortest form of a double ("-2.2250738585072014e-308").
    if (ec != std::errc{}) throw std::system_error(std::make_error_code(ec), "StringConvert::Join");
    text.append(buffer.data(), ptr);
  }
  return text;
}

bool StringConvert::TryToInt32(std::string_view text, int32_t& value) {
  const std::optional<int32_t> parsed = ParseInt32(text);
  if (!parsed) return false;
  value = *parsed;
  return true;
}

// 0 stands for both "0" and text that does not parse; TryToInt32 tells them apart.
int32_t StringConvert::ToInt32(std::string_view text) {
  int32_t value = 0;
  return TryToInt32(text, value) ? value : 0;
}

}  // namespace Halvex::Math
