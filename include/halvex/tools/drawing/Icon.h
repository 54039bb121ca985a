#pragma once
// Window icons: what the host's window system makes from a bitmap (on Windows an icon
// handle, as Bitmap.GetHicon gives). The library only hands them on; the host installs the
// maker. Without one no icon can be made and the library does without.

#include <cstdint>
#include <memory>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Tools {

class Icon {
 public:
  virtual ~Icon() = default;
  // The window system's handle (an HICON on Windows); the icon owns it.
  virtual std::intptr_t Handle() const = 0;
};

// What the host implements to make window icons from bitmaps, installed once at start-up with
// Install. The library calls FromBitmap when it first needs an icon (the application's window
// icons, made from their images) and keeps the icon it gets.
class IconHost {
 public:
  virtual ~IconHost() = default;
  // A new icon showing bitmap, or null when the window system cannot make one.
  virtual std::shared_ptr<Icon> FromBitmap(const Bitmap& bitmap) = 0;

  // The installed maker, or null. Safe to call from any thread; installing null removes it.
  static std::shared_ptr<IconHost> Installed();
  // Makes host the maker Installed returns, in place of any before; null removes it. Icons
  // already made are kept. Safe to call from any thread.
  static void Install(std::shared_ptr<IconHost> host);
};

}  // namespace Halvex::Tools
