#pragma once
// Conversions between logical units (96 dots per inch) and the device pixels of the screen,
// image scaling, the default dialog font, and a size grip that grows with the screen's
// resolution on resizable forms.
//
// Rounding is to the nearest integer with halves going to the even neighbour (2.5 -> 2,
// 3.5 -> 4), independent of the floating-point rounding mode; results beyond the int32
// range saturate. Scaled images are resampled in premultiplied alpha: a box (area-average)
// filter along an axis that shrinks, linear interpolation between pixel centres along an
// axis that grows, and a plain copy along an axis that keeps its size.

#include <cstdint>

#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/MouseEventArgs.h"
#include "halvex/tools/host/PaintEventArgs.h"

namespace Halvex::Application {

class DpiHelper {
 public:
  DpiHelper() = delete;

  // Reads the screen's horizontal resolution through the OS display; when there is no screen
  // to ask (for instance no display on Linux) DeviceDpi stays as it is (96 at start).
  static void Initialize();

  // The device resolution changed while the program runs (its window moved to a monitor of
  // another resolution, the user changed the scaling): everything that follows the device
  // resolution takes dpi from now on — the conversions here, the icon store's small and large
  // icons, icon lists and other images, the drawn icons of GeneratedIcons, the parameter
  // stores made from then on. Nothing is dropped: the caches are kept per pixel size and per
  // resolution, so going back to an earlier resolution finds its images ready. Windows
  // already shown are the host's to rescale (DpiHelper::Scale). Any thread may call it;
  // a request running at the same moment sees the old or the new value. Throws
  // std::invalid_argument for 0.
  static void SetDeviceDpi(uint32_t dpi);

  // The resolution logical units are given in: always 96.
  static uint32_t LogicalDpi() { return 96; }
  // The screen's resolution in dots per inch: 96 until Initialize or SetDeviceDpi gives
  // another.
  static uint32_t DeviceDpi();

  // f = afterDpi / beforeDpi.
  static Tools::Bitmap Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Bitmap& image);
  // Each of the four edges times f, rounded.
  static Tools::Padding Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Padding& value);
  // Location and size are scaled each on its own; the right and bottom edges follow them.
  static Tools::Rectangle Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Rectangle& value);
  // Width and height times f, rounded.
  static Tools::Size Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Size& value);
  // X and Y times f, rounded.
  static Tools::Point Scale(uint32_t beforeDpi, uint32_t afterDpi, const Tools::Point& value);
  // value times f, rounded half to even; past the int32 range it saturates.
  static int32_t Scale(uint32_t beforeDpi, uint32_t afterDpi, int32_t value);
  // Not rounded.
  static double Scale(uint32_t beforeDpi, uint32_t afterDpi, double value);

  // From 96 to DeviceDpi.
  static Tools::Bitmap ToDevice(const Tools::Bitmap& image);
  // The edges from 96 to DeviceDpi, rounded.
  static Tools::Padding ToDevice(const Tools::Padding& value);
  // Location and size from 96 to DeviceDpi, each rounded on its own.
  static Tools::Rectangle ToDevice(const Tools::Rectangle& value);
  // Width and height from 96 to DeviceDpi, rounded.
  static Tools::Size ToDevice(const Tools::Size& value);
  // X and Y from 96 to DeviceDpi, rounded.
  static Tools::Point ToDevice(const Tools::Point& value);
  // A length from 96 to DeviceDpi, rounded.
  static int32_t ToDevice(int32_t value);
  // A length from 96 to DeviceDpi, not rounded.
  static double ToDevice(double value);

  // From DeviceDpi to 96.
  static Tools::Bitmap ToLogical(const Tools::Bitmap& image);
  // The edges from DeviceDpi to 96, rounded.
  static Tools::Padding ToLogical(const Tools::Padding& value);
  // Location and size from DeviceDpi to 96, each rounded on its own.
  static Tools::Rectangle ToLogical(const Tools::Rectangle& value);
  // Width and height from DeviceDpi to 96, rounded.
  static Tools::Size ToLogical(const Tools::Size& value);
  // X and Y from DeviceDpi to 96, rounded.
  static Tools::Point ToLogical(const Tools::Point& value);
  // A length from DeviceDpi to 96, rounded.
  static int32_t ToLogical(int32_t value);
  // A length from DeviceDpi to 96, not rounded.
  static double ToLogical(double value);

  // Gives the control the shared default font ("Microsoft San Serif", 8.25 pt, regular) and,
  // when it is a form, attaches the four size-grip handlers to its paint, mouse-move,
  // mouse-down and mouse-leave events.
  static void SetupDefaultFont(Tools::Control& containerControl);
  // The shared default dialog font, made on first use.
  static Tools::Font DefaultFont();

  // The size grip: a square of ToDevice(16) pixels in the bottom-right corner of the client
  // area. Each handler does nothing unless the sender is a sizable form in the normal window
  // state whose size-grip style is not Hide.
  // Draws the themed grip when the surface can, the classic one in the back colour otherwise.
  static void SizeGripPaint(Tools::Control& sender, Tools::PaintEventArgs& e);
  // Shows the diagonal resize cursor over the grip and the default cursor elsewhere.
  static void SizeGripMouseMove(Tools::Control& sender, const Tools::MouseEventArgs& e);
  // A left-button press on the grip starts the system's resize loop from the bottom-right
  // corner (WM_SYSCOMMAND with SC_SIZE | WMSZ_BOTTOMRIGHT posted to the form).
  static void SizeGripMouseDown(Tools::Control& sender, const Tools::MouseEventArgs& e);
  // Puts back the default cursor when the mouse leaves the form.
  static void SizeGripMouseLeave(Tools::Control& sender);
};

}  // namespace Halvex::Application
