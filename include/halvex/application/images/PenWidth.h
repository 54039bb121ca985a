#pragma once
// Fixed pen width numbers (signed 16-bit).

#include <cstdint>

namespace Halvex::Application {

class PenWidth {
 public:
  PenWidth() = delete;
  static constexpr int16_t ByLayer = 0;
  static constexpr int16_t Narrowest = 1;
};

}  // namespace Halvex::Application
