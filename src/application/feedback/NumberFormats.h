#pragma once
// The number formats of composite formatting, in the invariant culture: the standard ones (a
// letter and an optional precision of up to two digits) and the custom ones (0 # . , % per
// mille, E notation, quoted and escaped literals, up to three ; sections). Halves are rounded
// away from zero on the decimal digits: those of an integer, and for a floating-point number
// those of its shortest text that reads back (2.5 with F0 gives "3", 0.125 with F2 "0.13").

#include <optional>
#include <string>
#include <string_view>

#include "halvex/application/feedback/MessageFormat.h"

namespace Halvex::Application::Detail {

// The number in the format; nullopt when the format does not apply to the number's kind
// (D and X are for integers, R for floating point) or is a letter that names no format.
std::optional<std::string> FormatInteger(const FormatArgument::Integer& number, std::string_view format);
std::optional<std::string> FormatDouble(double number, std::string_view format);

}  // namespace Halvex::Application::Detail
