#pragma once
// Anything that owns a native window: the owner argument of modal dialogs and message boxes.

#include <cstdint>

namespace Halvex::Tools {

// A native window handle as a pointer-sized integer; 0 means "no window".
using WindowHandle = std::intptr_t;

class IWin32Window {
 public:
  virtual ~IWin32Window() = default;
  // The native handle, or 0 while the window has not been created.
  virtual WindowHandle Handle() const = 0;
};

}  // namespace Halvex::Tools
