/*
 * Which message box button Enter presses at first, in Win32 MB_DEFBUTTON values.
 */
#pragma once

#include <cstdint>

namespace Halvex::Tools {

enum class MessageBoxDefaultButton : int32_t {
  Button1 = 0,
  Button2 = 0x100,
  Button3 = 0x200,
};

}  // namespace Halvex::Tools
