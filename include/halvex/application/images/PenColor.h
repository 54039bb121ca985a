#pragma once
// Fixed pen colour numbers. A pen colour number is signed 16-bit: 0 by layer, 1 and up an
// entry of the colour table, 999 the paper colour, 1000 to 1009 a system colour
// (SystemColors::Index), 10000 and up a custom colour (CustomColors).

#include <cstdint>
#include <string_view>

namespace Halvex::Application {

class PenColor {
 public:
  PenColor() = delete;
  static constexpr int16_t ByLayer = 0;
  static constexpr int16_t Red = 1;
  static constexpr int16_t Paper = 999;
};

// The names the user sees for the fixed pen colours.
class PenColorName {
 public:
  PenColorName() = delete;
  // What the user sees for PenColor::Paper.
  static constexpr std::string_view Paper = "Paper color";
};

}  // namespace Halvex::Application
