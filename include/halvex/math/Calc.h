#pragma once
// Process-wide constants of the geometric calculations.

#include "halvex/math/DivideSetting.h"

namespace Halvex::Math {

class Calc {
 public:
  Calc() = delete;

  // The default angle of the parts settings, in degrees. The settings store reads and writes
  // it; it starts at 2.0, the value a missing setting gives. Plain field, no locking: it is
  // used on the user-interface thread.
  static inline double PartsSettingAngle = 2.0;

  // The one process-wide curve-division setting. Changes to its fields take effect for every
  // later use. It starts with the constants of the middle division level: Epsilon 0.05,
  // AnglePitchMaximum 45.0, Maximum 120, Minimum 3. Not synchronised.
  static DivideSetting& DefaultDivideSetting();
};

}  // namespace Halvex::Math
