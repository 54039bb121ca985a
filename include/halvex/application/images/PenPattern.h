#pragma once
// Fixed pen pattern numbers (signed 16-bit). Hidden lines are drawn dotted, so HideLine is
// the same number as DotLine.

#include <cstdint>

namespace Halvex::Application {

class PenPattern {
 public:
  PenPattern() = delete;
  static constexpr int16_t ByLayer = 0;
  static constexpr int16_t SolidLine = 1;
  static constexpr int16_t DotLine = 4;
  static constexpr int16_t HideLine = DotLine;
};

}  // namespace Halvex::Application
