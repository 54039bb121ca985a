#pragma once
// How finely curves (arcs, circles, splines) are divided into straight segments.

#include <cstdint>

namespace Halvex::Math {

struct DivideSetting {
  // Largest allowed distance between the curve and a segment (chord height), in drawing units.
  double Epsilon = 0.05;
  // Largest angle one segment may span, in degrees.
  double AnglePitchMaximum = 45.0;
  // Most and fewest segments one curve is divided into.
  int32_t Maximum = 120;
  int32_t Minimum = 3;

  friend bool operator==(const DivideSetting&, const DivideSetting&) = default;
};

}  // namespace Halvex::Math
