#pragma once
// Composite formatting of message texts: numbered placeholders filled from a list of
// arguments, as in Message::Normal(format, args).
//
// A placeholder is "{" index ["," alignment] [":" format] "}", blanks allowed after the
// index and around the alignment. "{{" and "}}" stand for single braces. A positive
// alignment pads on the left to that width, a negative one on the right (widths count code
// points). Format parts, for numbers only (texts and booleans ignore them):
//   integers: G or none (decimal), D[n] (at least n digits), X or x[n] (hexadecimal of the
//             argument's own width, at least n digits), F[n], N[n] (n decimals, default 2;
//             N with "," thousands separators), E or e[n] (n decimals, default 6, "E+003");
//   floating: G, R or none (shortest text that reads back, exponent from 1E+15 up and below
//             0.0001), F[n], N[n], E or e[n]; NaN and the infinities read "NaN", "∞", "-∞".
// Numbers use the invariant culture: a point for decimals, commas for thousands. Booleans
// read "True" and "False", a null argument the empty text.
//
// A malformed format (an unclosed or unmatched brace, a bad index or alignment), an index
// without an argument or a format part that is not one of the above throws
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
  struct Integer {
    int64_t value = 0;
    bool isUnsigned = false;
    uint64_t unsignedValue = 0;
    int bytes = 8;
  };
  using Value = std::variant<std::monostate, std::string, bool, Integer, double>;

  FormatArgument() = default;
  FormatArgument(std::nullptr_t) {}
  FormatArgument(const char* text) { if (text) value_ = std::string(text); }
  FormatArgument(std::string text) : value_(std::move(text)) {}
  FormatArgument(std::string_view text) : value_(std::string(text)) {}
  FormatArgument(const std::optional<std::string>& text) { if (text) value_ = *text; }
  FormatArgument(char c) : value_(std::string(1, c)) {}
  FormatArgument(bool b) : value_(b) {}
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
  template <typename T>
    requires std::is_floating_point_v<T>
  FormatArgument(T number) : value_(static_cast<double>(number)) {}

  const Value& Get() const { return value_; }

 private:
  Value value_;
};

using FormatArguments = std::vector<FormatArgument>;

// The format with its placeholders filled; throws MessageFormatError (see above).
std::string ComposeMessage(const std::string& format, const FormatArguments& args);

}  // namespace Halvex::Application
