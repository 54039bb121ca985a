#pragma once
// The keyboard state as the host's window system sees it.

#include "halvex/tools/host/Keys.h"

namespace Halvex::Tools {

class KeyboardHost {
 public:
  virtual ~KeyboardHost() = default;
  // The modifier keys (Shift, Control, Alt) held at the moment of the call.
  virtual Keys ModifierKeys() const = 0;
};

}  // namespace Halvex::Tools
