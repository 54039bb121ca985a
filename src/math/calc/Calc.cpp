/*
 * Holds one process-wide divide setting and hands it out by reference, so a change made through it
 * is seen by later callers.
 */
#include "halvex/math/Calc.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Math {
namespace {

DivideSetting& TheDivideSetting() {
  static DivideSetting setting;
  return setting;
}

const bool registered = Halvex::Testing::RegisterReset([] {
  Calc::PartsSettingAngle = 2.0;
  TheDivideSetting() = DivideSetting{};
});

}  // namespace

DivideSetting& Calc::DefaultDivideSetting() { return TheDivideSetting(); }

}  // namespace Halvex::Math
