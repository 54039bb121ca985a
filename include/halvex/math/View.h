#pragma once
// Names of the drawing's view geometry.

#include <cstdint>

namespace Halvex::Math {

class View {
 public:
  View() = delete;

  // The coordinate axes, as shown by the axis colours. None marks "no axis".
  enum class Axis : int32_t {
    None = 0,
    X = 1,
    Y = 2,
    Z = 3,
  };
};

}  // namespace Halvex::Math
