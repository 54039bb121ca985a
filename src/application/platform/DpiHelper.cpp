/*
 * Converts pixel measures between two resolutions and holds the device resolution that the rest of
 * the program scales by. ToDevice and ToLogical pass their value to the Scale overload of its
 * type, with the logical and the device DPI in opposite order. Scale multiplies by the quotient
 * from Factor, and whole-number results go through Round. The one piece of shared state is the
 * atomic DPI, which is 96 until Initialize or SetDeviceDpi stores another.
 */
#include "halvex/application/platform/DpiHelper.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "application/core/DeviceDpi.h"
#include "application/platform/BitmapStretch.h"
#include "halvex/os/Display.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// Read on every thread that asks for icons while the host may change it.
std::atomic<uint32_t> deviceDpi{96};

const bool registered = Testing::RegisterReset([] { deviceDpi = 96; });

// The stores core makes take this DPI.
const bool dpiInstalled =
    (Detail::SetDeviceDpiSource([] { return static_cast<int32_t>(DpiHelper::DeviceDpi()); }), true);

// Nearest integer, halves to the even neighbour, whatever rounding mode the host has set.
// NaN (a zero before-resolution times zero) gives 0; values past int32 saturate.
int32_t Round(double value) {
  // NaN fails every comparison below, so without this line it would reach the cast, where its
  // conversion to an integer is undefined.
  if (std::isnan(value)) return 0;
  const double floor = std::floor(value);
  // The fraction lies from 0 up to 1 for negative values too: -2.5 has floor -3 and fraction 0.5,
  // and as -3 is odd the result is -2.
  const double fraction = value - floor;
  double rounded = floor;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
  // The limits are tested on the double, before the cast, because casting a value outside int32 is
  // undefined. Infinities end here as well.
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

// From 96 to 144 this gives 1.5. A before-resolution of 0 does not throw: the floating-point
// quotient is infinite, or NaN when both are 0, and Round copes with either.
double Factor(uint32_t beforeDpi, uint32_t afterDpi) {
  return static_cast<double>(afterDpi) / static_cast<double>(beforeDpi);
}

}  // namespace

void DpiHelper::Initialize() {
  // A screen that answers 0 has told nothing usable.
  if (const auto dpi = OS::CurrentDisplay().ScreenDpi(); dpi && *dpi > 0) deviceDpi = *dpi;
}

// Zero is refused before the store, so the previous value stays; ToLogical divides by this number.
void DpiHelper::SetDeviceDpi(uint32_t dpi) {
  if (dpi == 0) throw std::invalid_argument("DpiHelper::SetDeviceDpi: the resolution must not be 0");
  deviceDpi = dpi;
}

uint32_t DpiHelper::DeviceDpi() { return deviceDpi; }

Tools::Bitmap DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Bitmap& image) {
  const double f = Factor(beforeDpi, afterDpi);
  return Detail::StretchBitmap(image, Round(image.Width() * f), Round(image.Height() * f));
}

Tools::Padding DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Padding& value) {
  const double f = Factor(beforeDpi, afterDpi);
  return {Round(value.Left * f), Round(value.Top * f), Round(value.Right * f), Round(value.Bottom * f)};
}

// Position and size are rounded separately, so equal sizes stay equal wherever they lie, but the
// right edge is not the scaled right edge. At 1.5, X 1 and width 1 both become 2, which puts the
// edge at 4, not 3.
Tools::Rectangle DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Rectangle& value) {
  const Tools::Point location = Scale(beforeDpi, afterDpi, value.Location());
  const Tools::Size size = Scale(beforeDpi, afterDpi, value.Size());
  return {location.X, location.Y, size.Width, size.Height};
}

Tools::Size DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Size& value) {
  const double f = Factor(beforeDpi, afterDpi);
  return {Round(value.Width * f), Round(value.Height * f)};
}

Tools::Point DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Point& value) {
  const double f = Factor(beforeDpi, afterDpi);
  return {Round(value.X * f), Round(value.Y * f)};
}

int32_t DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, int32_t value) {
  return Round(Factor(beforeDpi, afterDpi) * value);
}

// The result stays unrounded, and a before-resolution of 0 shows through as infinity or NaN.
double DpiHelper::Scale(uint32_t beforeDpi, uint32_t afterDpi, double value) {
  return Factor(beforeDpi, afterDpi) * value;
}

// The atomic is read once per call, so all parts of one value use the same DPI even if another
// thread changes it meanwhile.
Tools::Bitmap DpiHelper::ToDevice(const Tools::Bitmap& image) { return Scale(LogicalDpi(), deviceDpi, image); }
Tools::Padding DpiHelper::ToDevice(const Tools::Padding& value) { return Scale(LogicalDpi(), deviceDpi, value); }
Tools::Rectangle DpiHelper::ToDevice(const Tools::Rectangle& value) { return Scale(LogicalDpi(), deviceDpi, value); }
Tools::Size DpiHelper::ToDevice(const Tools::Size& value) { return Scale(LogicalDpi(), deviceDpi, value); }
Tools::Point DpiHelper::ToDevice(const Tools::Point& value) { return Scale(LogicalDpi(), deviceDpi, value); }
int32_t DpiHelper::ToDevice(int32_t value) { return Scale(LogicalDpi(), deviceDpi, value); }
double DpiHelper::ToDevice(double value) { return Scale(LogicalDpi(), deviceDpi, value); }

// Whole numbers need not survive a trip to logical and back: at a ratio of 1.5, 1 device pixel
// gives 0.67, rounded to 1, which returns as 1.5, rounded to 2.
Tools::Bitmap DpiHelper::ToLogical(const Tools::Bitmap& image) { return Scale(deviceDpi, LogicalDpi(), image); }
Tools::Padding DpiHelper::ToLogical(const Tools::Padding& value) { return Scale(deviceDpi, LogicalDpi(), value); }
Tools::Rectangle DpiHelper::ToLogical(const Tools::Rectangle& value) { return Scale(deviceDpi, LogicalDpi(), value); }
Tools::Size DpiHelper::ToLogical(const Tools::Size& value) { return Scale(deviceDpi, LogicalDpi(), value); }
Tools::Point DpiHelper::ToLogical(const Tools::Point& value) { return Scale(deviceDpi, LogicalDpi(), value); }
int32_t DpiHelper::ToLogical(int32_t value) { return Scale(deviceDpi, LogicalDpi(), value); }
double DpiHelper::ToLogical(double value) { return Scale(deviceDpi, LogicalDpi(), value); }

}  // namespace Halvex::Application
