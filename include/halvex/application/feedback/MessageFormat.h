#pragma once
// Composite formatting of message texts: numbered placeholders filled from a list of
// arguments, as in Message::Normal(format, args).
//
// A placeholder is "{" index ["," alignment] [":" format] "}", blanks allowed after the
// index and around the alignment. "{{" and "}}" stand for single braces. A positive
// alignment pads on the left to that width, a negative one on the right (widths count code
// points). Format parts, for numbers only (texts and booleans ignore them), are written as
// on the host platform, in its invariant culture:
//   standard: a letter and up to two digits of precision —
//     F[n], N[n] (n decimals, default 2; N with "," thousands separators), P[n] (times 100,
//     grouped, n decimals, default 2, then " %"), E or e[n] (n decimals, default 6,
//     "E+003"), G or g[n] (n significant digits, scientific "E+03" when the exponent is n
//     or more or below -4; without n the shortest text that reads back, scientific from
//     1E+15 up and below 0.0001, and all digits of an integer); for integers only D[n]
//     (at least n digits) and X or x[n] (hexadecimal of the argument's own width, at least
//     n digits); for floating point only R (the shortest text that reads back);
//   custom: anything else — 0 (a digit or zero), # (a digit if any), . (the decimal
//     point), "," between placeholders (thousands separators) or right of them (each
//     divides by 1000), % (times 100) and the per-mille sign (times 1000), E+0, E-0, e0...
//     (scientific, the zeros giving the exponent's digits), 'text' and "text" and \c
//     (literals), and up to three sections split by ";" (positive and zero; negative,
//     written without a sign; zero; an empty section stands for the first). Other
//     characters are copied.
// Halves are rounded away from zero on the decimal digits: those of an integer, and for a
// floating-point number those of its shortest text that reads back ({0:F0} of 2.5 gives
// "3", {0:F2} of 0.125 "0.13", {0:F2} of 2.675 "2.68"). A result that shows only zeros has no
// sign; NaN and the infinities read "NaN", "∞", "-∞" whatever the format.
// Booleans read "True" and "False", a null argument the empty text.
//
// A malformed format (an unclosed or unmatched brace, a bad index or alignment), an index
// without an argument, or a standard format that does not apply (D or X of a floating-point
// number, R of an integer, a letter that names none such as C, a precision over 99) throws
// MessageFormatError; nothing is ever read beyond the arguments given.

#include <cstdint>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Halvex::Application {

class MessageFormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One argument of a composite format: a text, a boolean, an integer (with its width for
// hexadecimal) or a floating-point number; default-constructed or from nullptr it is null.
class FormatArgument {
 public:
  // An integer argument: value when signed, unsignedValue when isUnsigned, and its width in
  // bytes, which sets the digits of a hexadecimal format (X of -1 as int16_t is FFFF).
  struct Integer {
    int64_t value = 0;
    bool isUnsigned = false;
    uint64_t unsignedValue = 0;
    int bytes = 8;
  };
  using Value = std::variant<std::monostate, std::string, bool, Integer, double>;

  FormatArgument() = default;
  // A null argument: its placeholders read as the empty text.
  FormatArgument(std::nullptr_t) {}
  // A text; a null pointer is a null argument.
  FormatArgument(const char* text) { if (text) value_ = std::string(text); }
  // A text, kept as given (UTF-8).
  FormatArgument(std::string text) : value_(std::move(text)) {}
  // A text, copied.
  FormatArgument(std::string_view text) : value_(std::string(text)) {}
  // A text; nullopt is a null argument.
  FormatArgument(const std::optional<std::string>& text) { if (text) value_ = *text; }
  // A one-character text, not a number.
  FormatArgument(char c) : value_(std::string(1, c)) {}
  // A boolean, read "True" or "False".
  FormatArgument(bool b) : value_(b) {}
  // An integer of any width other than bool and char, signed or unsigned, with its width
  // kept for hexadecimal formats.
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArgument(T number) {
    Integer i;
    i.bytes = static_cast<int>(sizeof(T));
    if constexpr (std::is_unsigned_v<T>) {
      i.isUnsigned = true;
      i.unsignedValue = number;
    } else {
      i.value = number;
    }
    value_ = i;
  }
  // A floating-point number, kept as a double.
  template <typename T>
    requires std::is_floating_point_v<T>
  FormatArgument(T number) : value_(static_cast<double>(number)) {}

  // The argument as held: monostate when null, else the text, boolean, integer or double.
  const Value& Get() const { return value_; }

 private:
  Value value_;
};

using FormatArguments = std::vector<FormatArgument>;

// The format with its placeholders filled; throws MessageFormatError (see above).
std::string ComposeMessage(const std::string& format, const FormatArguments& args);

}  // namespace Halvex::Application
