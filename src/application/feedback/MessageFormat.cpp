// Composite formatting: "{index[,alignment][:format]}" with "{{" and "}}" as escapes.

#include "halvex/application/feedback/MessageFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include <fmt/format.h>

namespace Halvex::Application {
namespace {

// This limit and the next are checked after each digit, so the number being built never exceeds
// 9999999 and cannot overflow an int.
constexpr int MaxIndex = 999999;
constexpr int MaxAlignment = 999999;
constexpr int MaxPrecision = 99;

[[noreturn]] void Fail(const std::string& format, const std::string& what) {
  throw MessageFormatError("Message format \"" + format + "\": " + what);
}

// A format part split into its letter and optional precision; false when malformed.
bool ParseFormatPart(const std::string& formatPart, char& letter, int& precision) {
  // Precision -1 means that none was given and lets each letter choose its own default. "N2" gives
  // N and 2, "F" gives F and -1, and "F123" is refused by its length. The letter itself is judged
  // later by the formatters.
  letter = 'G';
  precision = -1;
  if (formatPart.empty()) return true;
  letter = formatPart[0];
  if (formatPart.size() == 1) return true;
  if (formatPart.size() > 3) return false;
  int value = 0;
  for (std::size_t i = 1; i < formatPart.size(); ++i) {
    if (formatPart[i] < '0' || formatPart[i] > '9') return false;
    value = value * 10 + (formatPart[i] - '0');
  }
  precision = value;
  return precision <= MaxPrecision;
}

std::string Group(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes before a digit when the digits from it to the end are a multiple of three:
    // "1234567" gets one at i = 1 (six left) and one at i = 4 (three left), giving "1,234,567".
    // The test for i > 0 keeps "123" from starting with a comma.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// "123.45" split at the point, grouped when asked.
std::string Fixed(std::string text, bool grouped) {
  // The sign comes off first because Group would count it as a digit and turn "-123" into "-,123".
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.erase(0, 1);
  }
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  // The fraction keeps its point, so joining the parts needs no separator; without a point it is
  // empty.
  const std::string fraction = point == std::string::npos ? std::string() : text.substr(point);
  if (grouped) whole = Group(whole);
  std::string out = whole + fraction;
  // A value rounded to zero keeps no sign.
  if (negative && out.find_first_not_of("0.,") != std::string::npos) out.insert(out.begin(), '-');
  return out;
}

// d.ddd...E+ddd from the decimal digits of |value| with its exponent, rounded half away
// from zero to precision decimals.
std::string Exponential(std::string digits, int exponent, bool negative, int precision, char letter, int minExpDigits) {
  // Counts the digit before the point too. "12995" with exponent 4 and precision 2 keeps "129";
  // the next digit, 9, rounds it up to "130", giving 1.30E+004.
  const std::size_t keep = static_cast<std::size_t>(precision) + 1;
  if (digits.size() > keep) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = static_cast<int>(keep) - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
      // All kept digits were nines. "9996" with exponent 3 and precision 2 turns into "000", then
      // "100", and the exponent becomes 4: 1.00E+004.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
  }
  // Fills up when there were too few digits: "5" with precision 2 becomes "500", written as 5.00.
  digits.resize(keep, '0');
  std::string out = negative ? "-" : "";
  out += digits[0];
  if (precision > 0) out += "." + digits.substr(1);
  out += letter;
  out += exponent < 0 ? '-' : '+';
  std::string e = std::to_string(std::abs(exponent));
  while (static_cast<int>(e.size()) < minExpDigits) e.insert(e.begin(), '0');
  return out + e;
}

// The shortest round-trip digits of a finite non-zero |value| and its decimal exponent.
void ShortestDigits(double value, std::string& digits, int& exponent) {
  char buffer[64];
  // Without a precision, to_chars writes the fewest digits that read back as the same value.
  // 0.00125 gives "1.25e-03", hence digits "125" and exponent -3. The sign is left to the caller.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  digits.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  exponent = std::atoi(text.c_str() + e + 1);
}

// Sets known to false when the letter, or G with a precision, is not supported. NaN and the
// infinities return before the letter is looked at, so an unknown letter passes for them.
std::string FormatDouble(double value, char letter, int precision, bool& known) {
  known = true;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "\u221E" : "-\u221E";
  const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 32 : letter);
  switch (upper) {
    case 'G':
    case 'R': {
      if (precision >= 0 && upper == 'G') break;  // only the shortest form is offered
      // Negative zero keeps its sign here, while F and N drop it in Fixed.
      if (value == 0) return std::signbit(value) ? "-0" : "0";
      std::string digits;
      int exponent = 0;
      ShortestDigits(value, digits, exponent);
      const bool negative = value < 0;
      // 1e15 becomes "1E+15" and 0.00001 becomes "1E-05", while 0.0001, with exponent -4, is still
      // written out.
      if (exponent >= 15 || exponent < -4) {
        return Exponential(digits, exponent, negative, static_cast<int>(digits.size()) - 1, letter == 'g' ? 'e' : 'E',
                           2);
      }
      std::string out;
      // Places the point by the exponent. Digits "125" give 0.00125 for exponent -3, 12500 for
      // exponent 4 and 12.5 for exponent 1.
      if (exponent < 0) {
        out = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
      } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
      } else {
        out = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
              digits.substr(static_cast<std::size_t>(exponent) + 1);
      }
      return negative ? "-" + out : out;
    }
    case 'F':
    case 'N':
      return Fixed(fmt::format("{:.{}f}", value, precision < 0 ? 2 : precision), upper == 'N');
    case 'E': {
      const int p = precision < 0 ? 6 : precision;
      if (value == 0) return Exponential("0", 0, std::signbit(value), p, letter, 3);
      // Correctly rounded digits of the exact binary value.
      const std::string text = fmt::format("{:.{}e}", std::fabs(value), p);
      const std::size_t e = text.find('e');
      // The text is already rounded to p decimals, so Exponential gets exactly p + 1 digits and
      // only lays them out: 1234.5 becomes "1.234500e+03" and then 1.234500E+003.
      std::string digits;
      for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') digits += text[i];
      }
      return Exponential(digits, std::atoi(text.c_str() + e + 1), value < 0, p, letter, 3);
    }
    default: break;
  }
  known = false;
  return {};
}

std::string FormatInteger(const FormatArgument::Integer& number, char letter, int precision, bool& known) {
  known = true;
  const bool negative = !number.isUnsigned && number.value < 0;
  // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude does not fit
  // into int64_t.
  const uint64_t magnitude = number.isUnsigned ? number.unsignedValue
                             : negative        ? 0 - static_cast<uint64_t>(number.value)
                                               : static_cast<uint64_t>(number.value);
  const std::string digits = std::to_string(magnitude);
  const std::string sign = negative ? "-" : "";
  switch (letter) {
    case 'G':
    case 'g':
      if (precision < 0) return sign + digits;
      break;
    case 'D':
    case 'd': {
      std::string padded = digits;
      // The precision is a minimum number of digits and leaves out the sign: -42 with D5 gives
      // -00042.
      if (precision > static_cast<int>(padded.size())) {
        padded.insert(0, static_cast<std::size_t>(precision) - padded.size(), '0');
      }
      return sign + padded;
    }
    case 'X':
    case 'x': {
      uint64_t bits = number.isUnsigned ? number.unsignedValue : static_cast<uint64_t>(number.value);
      // Hex shows the bits in the argument's own width, without a sign: a 4-byte -1 gives
      // FFFFFFFF. Eight bytes skip the mask, because shifting a 64-bit value by 64 is undefined.
      if (number.bytes < 8) bits &= (uint64_t{1} << (number.bytes * 8)) - 1;
      std::string hex = letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
      if (precision > static_cast<int>(hex.size())) hex.insert(0, static_cast<std::size_t>(precision) - hex.size(), '0');
      return hex;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      // The decimals of an integer are just zeros: -1234567 with N gives -1,234,567.00. Working on
      // the digits and not through a double keeps large values exact.
      const int p = precision < 0 ? 2 : precision;
      std::string whole = (letter == 'N' || letter == 'n') ? Group(digits) : digits;
      return sign + whole + (p > 0 ? "." + std::string(static_cast<std::size_t>(p), '0') : std::string());
    }
    case 'E':
    case 'e':
      // The exponent is the digit count less one: 1234 with E2 gives 1.23E+003.
      return Exponential(digits, static_cast<int>(digits.size()) - 1, negative, precision < 0 ? 6 : precision,
                         letter, 3);
    default: break;
  }
  known = false;
  return {};
}

std::string FormatValue(const FormatArgument& argument, const std::string& formatPart, const std::string& format,
                        int index) {
  const FormatArgument::Value& value = argument.Get();
  // A missing value, a text and a bool ignore the format part, even a malformed one; it is checked
  // for numbers only.
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  char letter = 'G';
  int precision = -1;
  bool known = ParseFormatPart(formatPart, letter, precision);
  std::string out;
  if (known) {
    if (const auto* integer = std::get_if<FormatArgument::Integer>(&value)) {
      out = FormatInteger(*integer, letter, precision, known);
    } else {
      out = FormatDouble(std::get<double>(value), letter, precision, known);
    }
  }
  if (!known) Fail(format, "the format \"" + formatPart + "\" of placeholder {" + std::to_string(index) + "} is not supported");
  return out;
}

std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    // Skips UTF-8 continuation bytes, so the infinity sign counts as one although it takes three
    // bytes. Padding depends on this count.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

void SkipBlanks(const std::string& format, std::size_t& i) {
  while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

// Reads the format once from left to right, with i at the next unread byte. Any fault throws, so
// no half-composed text is returned. "{0,6:F1}|" with 2.5 gives three blanks, then "2.5|".
std::string ComposeMessage(const std::string& format, const FormatArguments& args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    const char c = format[i];
    // The brace that ends a placeholder is consumed further down, so one met here must be the
    // first of a doubled pair.
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Fail(format, "a \"}\" at position " + std::to_string(i) + " closes no placeholder (write \"}}\" for a brace)");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // Tested before a placeholder is begun, so "{{0}}" comes out as "{0}" and uses no argument.
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // Kept for the error texts, which name the byte offset of the opening brace.
    const std::size_t start = i++;
    // index
    if (i >= n || format[i] < '0' || format[i] > '9') {
      Fail(format, "the placeholder at position " + std::to_string(start) + " has no index");
    }
    int index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + (format[i++] - '0');
      if (index > MaxIndex) Fail(format, "the index at position " + std::to_string(start) + " is too large");
    }
    // Blanks may follow the index and surround the alignment, but not precede the index: "{0 , -5
    // }" is accepted and "{ 0}" is not.
    SkipBlanks(format, i);
    // alignment
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      SkipBlanks(format, i);
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') {
        Fail(format, "the placeholder at position " + std::to_string(start) + " has a malformed alignment");
      }
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i++] - '0');
        if (alignment > MaxAlignment) Fail(format, "the alignment at position " + std::to_string(start) + " is too large");
      }
      // A negative alignment means flush left with the blanks behind.
      if (left) alignment = -alignment;
      SkipBlanks(format, i);
    }
    // format part
    std::string formatPart;
    if (i < n && format[i] == ':') {
      ++i;
      // The first closing brace ends the format part, so a doubled one is no escape in here.
      while (i < n && format[i] != '}') {
        if (format[i] == '{') Fail(format, "the format part at position " + std::to_string(start) + " holds a \"{\"");
        formatPart += format[i++];
      }
    }
    // Catches the end of the text as well as a stray character, as in "{0x}".
    if (i >= n || format[i] != '}') {
      Fail(format, "the placeholder at position " + std::to_string(start) + " is not closed");
    }
    ++i;
    // Checked after the whole placeholder is read, so its syntax faults are reported first.
    // Arguments that no placeholder uses are not reported.
    if (static_cast<std::size_t>(index) >= args.size()) {
      Fail(format, "placeholder {" + std::to_string(index) + "} has no argument (" + std::to_string(args.size()) +
                       " given)");
    }
    std::string value = FormatValue(args[static_cast<std::size_t>(index)], formatPart, format, index);
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CodePoints(value);
    // The width is a minimum and longer values are not cut. "ab" gets three blanks in front for 5
    // and three behind for -5.
    if (length < width) {
      const std::string pad(width - length, ' ');
      value = alignment < 0 ? value + pad : pad + value;
    }
    // Inserted text is not scanned again, so braces in an argument stay as they are.
    out += value;
  }
  return out;
}

}  // namespace Halvex::Application
