#include "application/feedback/NumberFormats.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

namespace Halvex::Application::Detail {
namespace {

constexpr int MaxPrecision = 99;
// The largest exponent digit count a custom E notation asks for.
constexpr int MaxExponentDigits = 10;

// A number as decimal digits: |value| = 0.Digits × 10^Scale. No leading or trailing zero
// digits; no digits at all for zero (Scale 0 then).
struct Decimal {
  std::string Digits;
  int Scale = 0;
  bool Negative = false;

  bool IsZero() const { return Digits.empty(); }
  char Digit(int index) const {
    return index >= 0 && index < static_cast<int>(Digits.size()) ? Digits[static_cast<std::size_t>(index)] : '0';
  }
};

void StripTrailingZeros(Decimal& d) {
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
  if (d.Digits.empty()) d.Scale = 0;
}

Decimal FromInteger(const FormatArgument::Integer& number) {
  Decimal d;
  d.Negative = !number.isUnsigned && number.value < 0;
  const uint64_t magnitude = number.isUnsigned ? number.unsignedValue
                             : d.Negative      ? 0 - static_cast<uint64_t>(number.value)
                                               : static_cast<uint64_t>(number.value);
  if (magnitude != 0) {
    d.Digits = std::to_string(magnitude);
    d.Scale = static_cast<int>(d.Digits.size());
    StripTrailingZeros(d);
  }
  return d;
}

// The shortest digits that read back as the same double.
Decimal FromDouble(double value) {
  Decimal d;
  d.Negative = std::signbit(value);
  if (value == 0) return d;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.Digits += text[i];
  }
  d.Scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  StripTrailingZeros(d);
  return d;
}

// Keeps the first count digits, the rest rounded half away from zero; a count of zero or
// less keeps none (the number becomes zero, or 1 × 10^Scale when the first digit is 5 or
// more and the count is zero).
void Round(Decimal& d, int count) {
  std::string& digits = d.Digits;
  if (count < 0) {
    digits.clear();
    d.Scale = 0;
    return;
  }
  std::size_t i = std::min(static_cast<std::size_t>(count), digits.size());
  if (i == static_cast<std::size_t>(count) && i < digits.size() && digits[i] >= '5') {
    while (i > 0 && digits[i - 1] == '9') --i;
    if (i > 0) {
      ++digits[i - 1];
    } else {
      ++d.Scale;
      digits = "1";
      i = 1;
    }
  } else {
    while (i > 0 && digits[i - 1] == '0') --i;
  }
  digits.resize(i);
  if (digits.empty()) d.Scale = 0;
}

void AppendGrouped(std::string& out, std::string_view digits) {
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
}

// F, N and P: the digits rounded to decimals places, grouped when asked.
std::string Fixed(Decimal d, int decimals, bool grouped) {
  Round(d, d.Scale + decimals);
  std::string whole;
  if (d.Scale <= 0) {
    whole = "0";
  } else {
    for (int i = 0; i < d.Scale; ++i) whole += d.Digit(i);
  }
  std::string out;
  // A value rounded to zero keeps no sign.
  if (d.Negative && !d.IsZero()) out += '-';
  if (grouped)
    AppendGrouped(out, whole);
  else
    out += whole;
  if (decimals > 0) {
    out += '.';
    for (int k = 0; k < decimals; ++k) out += d.Digit(d.Scale + k);
  }
  return out;
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
  out += letter;
  if (exponent < 0)
    out += '-';
  else if (plusSign)
    out += '+';
  std::string e = std::to_string(std::abs(exponent));
  if (static_cast<int>(e.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - e.size(), '0');
  out += e;
}

// E: d.ddd…E+ddd with decimals digits after the point.
std::string Exponential(Decimal d, int decimals, char letter) {
  Round(d, decimals + 1);
  std::string out;
  if (d.Negative && !d.IsZero()) out += '-';
  out += d.Digit(0);
  if (decimals > 0) {
    out += '.';
    for (int k = 1; k <= decimals; ++k) out += d.Digit(k);
  }
  AppendExponent(out, d.IsZero() ? 0 : d.Scale - 1, letter, 3, true);
  return out;
}

// G and R: the digits as they are, in fixed notation unless scientific, where the exponent
// has at least two digits and the mantissa only the digits there are.
std::string General(const Decimal& d, bool scientific, char exponentLetter) {
  std::string out;
  if (d.Negative) out += '-';
  if (d.IsZero()) return out + '0';
  const int n = static_cast<int>(d.Digits.size());
  if (scientific) {
    out += d.Digits[0];
    if (n > 1) {
      out += '.';
      out.append(d.Digits, 1);
    }
    AppendExponent(out, d.Scale - 1, exponentLetter, 2, true);
  } else if (d.Scale <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.Scale), '0');
    out += d.Digits;
  } else {
    for (int i = 0; i < d.Scale; ++i) out += d.Digit(i);
    if (n > d.Scale) {
      out += '.';
      out.append(d.Digits, static_cast<std::size_t>(d.Scale));
    }
  }
  return out;
}

// A letter and up to two digits; precision -1 when there are none.
struct Standard {
  char Letter = 'G';
  int Precision = -1;
};

// The standard format a format string names, or nullopt for a custom one. A letter with
// more than two digits names none and is no custom format either: Letter is then 0.
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{};
  const char first = format[0];
  if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) return std::nullopt;
  int precision = -1;
  for (std::size_t i = 1; i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9') return std::nullopt;
    precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    if (precision > MaxPrecision) return Standard{0, -1};
  }
  return Standard{first, precision};
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// F, N, P, E, G: what integers and floating-point numbers share. nullopt for another letter.
std::optional<std::string> Shared(const Decimal& d, const Standard& s, int defaultGeneralPrecision) {
  switch (Upper(s.Letter)) {
    case 'F':
      return Fixed(d, s.Precision < 0 ? 2 : s.Precision, false);
    case 'N':
      return Fixed(d, s.Precision < 0 ? 2 : s.Precision, true);
    case 'P': {
      Decimal percent = d;
      if (!percent.IsZero()) percent.Scale += 2;
      return Fixed(percent, s.Precision < 0 ? 2 : s.Precision, true) + " %";
    }
    case 'E':
      return Exponential(d, s.Precision < 0 ? 6 : s.Precision, s.Letter);
    case 'G': {
      const char exponentLetter = s.Letter == 'g' ? 'e' : 'E';
      const int precision = s.Precision > 0 ? s.Precision : defaultGeneralPrecision;
      if (precision <= 0) {
        // The shortest text, scientific from 1E+15 up and below 0.0001.
        return General(d, !d.IsZero() && (d.Scale > 15 || d.Scale < -3), exponentLetter);
      }
      Decimal rounded = d;
      Round(rounded, precision);
      rounded.Negative = d.Negative && !rounded.IsZero();
      return General(rounded, !rounded.IsZero() && (rounded.Scale > precision || rounded.Scale < -3), exponentLetter);
    }
    default:
      return std::nullopt;
  }
}

// --- custom formats

constexpr std::string_view PerMille = "\xE2\x80\xB0";

// Where section 0, 1 or 2 starts; 0 (the first section) when it is missing or empty.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == '\'' || c == '"') {
      while (i < format.size() && format[i++] != c) {
      }
    } else if (c == '\\') {
      if (i < format.size()) ++i;
    } else if (c == ';') {
      if (--section != 0) continue;
      return i < format.size() && format[i] != ';' ? i : 0;
    }
  }
  return 0;
}

bool StartsExponent(std::string_view format, std::size_t i) {
  if (i < format.size() && format[i] == '0') return true;
  return i + 1 < format.size() && (format[i] == '+' || format[i] == '-') && format[i + 1] == '0';
}

// What a section asks of the digits.
struct SectionLayout {
  int digitCount = 0;
  int decimalPos = -1;
  int firstDigit = INT_MAX;  // the first '0' among the placeholders
  int lastDigit = 0;         // one past the last '0'
  bool scientific = false;
  bool thousandSeps = false;
  int scaleAdjust = 0;
};

SectionLayout ScanSection(std::string_view format, std::size_t i) {
  SectionLayout s;
  int thousandPos = -1;
  int thousandCount = 0;
  while (i < format.size() && format[i] != ';') {
    const char c = format[i++];
    switch (c) {
      case '#':
        ++s.digitCount;
        break;
      case '0':
        if (s.firstDigit == INT_MAX) s.firstDigit = s.digitCount;
        ++s.digitCount;
        s.lastDigit = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        // Commas right of the last integer placeholder scale by 1000 each; others group.
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == s.digitCount) {
              ++thousandCount;
              break;
            }
            s.thousandSeps = true;
          }
          thousandPos = s.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        s.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        while (i < format.size() && format[i++] != c) {
        }
        break;
      case '\\':
        if (i < format.size()) ++i;
        break;
      case 'E':
      case 'e':
        if (StartsExponent(format, i)) {
          ++i;
          while (i < format.size() && format[i] == '0') ++i;
          s.scientific = true;
        }
        break;
      default:
        if (format.substr(i - 1, PerMille.size()) == PerMille) {
          s.scaleAdjust += 3;
          i += PerMille.size() - 1;
        }
        break;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == s.decimalPos)
      s.scaleAdjust -= thousandCount * 3;
    else
      s.thousandSeps = true;
  }
  return s;
}

std::string Custom(Decimal d, std::string_view format) {
  std::size_t section = FindSection(format, d.IsZero() ? 2 : d.Negative ? 1 : 0);
  SectionLayout s;
  for (;;) {
    s = ScanSection(format, section);
    if (d.IsZero()) break;
    d.Scale += s.scaleAdjust;
    Round(d, s.scientific ? s.digitCount : d.Scale + s.digitCount - s.decimalPos);
    if (!d.IsZero()) break;
    // Rounded to zero: the zero section, scanned afresh, says how.
    const std::size_t zeroSection = FindSection(format, 2);
    if (zeroSection == section) break;
    section = zeroSection;
  }

  const int firstDigit = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
  const int lastDigit = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
  // digPos: the place of the next placeholder (1 the units, 0 and below the decimals);
  // adjust > 0: integer digits beyond the placeholders, written at the first one; adjust < 0:
  // placeholders beyond the integer digits.
  int digPos = s.scientific ? s.decimalPos : std::max(d.Scale, s.decimalPos);
  int adjust = s.scientific ? 0 : d.Scale - s.decimalPos;
  std::size_t next = 0;
  const auto groupAfter = [&](std::string& out) {
    if (s.thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
  };

  std::string out;
  // The first section shows the sign of a negative number; the others show their own.
  if (d.Negative && section == 0 && !d.IsZero()) out += '-';
  bool decimalWritten = false;
  bool scientific = s.scientific;
  std::size_t i = section;
  while (i < format.size() && format[i] != ';') {
    const char c = format[i++];
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      while (adjust > 0) {
        out += next < d.Digits.size() ? d.Digits[next++] : '0';
        groupAfter(out);
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char digit = 0;
        if (adjust < 0) {
          ++adjust;
          if (digPos <= firstDigit) digit = '0';
        } else if (next < d.Digits.size()) {
          digit = d.Digits[next++];
        } else if (digPos > lastDigit) {
          digit = '0';
        }
        if (digit != 0) {
          out += digit;
          groupAfter(out);
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        if (lastDigit < 0 || (s.decimalPos < s.digitCount && next < d.Digits.size())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (i < format.size() && format[i] != c) out += format[i++];
        if (i < format.size()) ++i;
        break;
      case '\\':
        if (i < format.size()) out += format[i++];
        break;
      case 'E':
      case 'e': {
        if (!scientific || !StartsExponent(format, i)) {
          // A literal letter, with the sign and zeros after it.
          out += c;
          if (!scientific) {
            if (i < format.size() && (format[i] == '+' || format[i] == '-')) out += format[i++];
            while (i < format.size() && format[i] == '0') out += format[i++];
          }
          break;
        }
        const bool plusSign = format[i] == '+';
        if (format[i] == '+' || format[i] == '-') ++i;
        int zeros = 0;
        while (i < format.size() && format[i] == '0') {
          ++zeros;
          ++i;
        }
        AppendExponent(out, d.IsZero() ? 0 : d.Scale - s.decimalPos, c, std::min(zeros, MaxExponentDigits), plusSign);
        scientific = false;
        break;
      }
      default:
        out += c;  // '%', the per-mille sign's bytes and every other character as written
        break;
    }
  }
  return out;
}

int DefaultIntegerPrecision(const FormatArgument::Integer& number) {
  switch (number.bytes) {
    case 1: return 3;
    case 2: return 5;
    case 4: return 10;
    default: return number.isUnsigned ? 20 : 19;
  }
}

}  // namespace

std::optional<std::string> FormatInteger(const FormatArgument::Integer& number, std::string_view format) {
  const Decimal d = FromInteger(number);
  const std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return Custom(d, format);
  const Standard s = *standard;
  switch (s.Letter) {
    case 'D':
    case 'd': {
      // Decimal digits of the magnitude, at least Precision of them; no sign for zero.
      std::string out = d.Negative ? "-" : "";
      const std::string digits = d.IsZero() ? std::string("0") : d.Digits + std::string(static_cast<std::size_t>(d.Scale) - d.Digits.size(), '0');
      if (s.Precision > static_cast<int>(digits.size())) {
        out.append(static_cast<std::size_t>(s.Precision) - digits.size(), '0');
      }
      return out + digits;
    }
    case 'X':
    case 'x': {
      uint64_t bits = number.isUnsigned ? number.unsignedValue : static_cast<uint64_t>(number.value);
      if (number.bytes < 8) bits &= (uint64_t{1} << (number.bytes * 8)) - 1;
      std::string hex = s.Letter == 'X' ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
      if (s.Precision > static_cast<int>(hex.size())) hex.insert(0, static_cast<std::size_t>(s.Precision) - hex.size(), '0');
      return hex;
    }
    default:
      return Shared(d, s, DefaultIntegerPrecision(number));
  }
}

std::optional<std::string> FormatDouble(double number, std::string_view format) {
  const std::optional<Standard> standard = ParseStandard(format);
  const bool known = !standard || (standard->Letter != 0 && std::string_view("FfNnPpEeGgRr").find(standard->Letter) !=
                                                                std::string_view::npos);
  if (!known) return std::nullopt;
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "\u221E" : "-\u221E";
  const Decimal d = FromDouble(number);
  if (!standard) return Custom(d, format);
  if (Upper(standard->Letter) == 'R') return Shared(d, {standard->Letter == 'r' ? 'g' : 'G', -1}, 0);
  return Shared(d, *standard, 0);
}

}  // namespace Halvex::Application::Detail
