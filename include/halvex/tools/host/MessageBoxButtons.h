#pragma once
// Button sets, icons, default button and options of a message box (the window system's values).

#include <cstdint>

namespace Halvex::Tools {

enum class MessageBoxButtons : int32_t {
  OK = 0,
  OKCancel = 1,
  AbortRetryIgnore = 2,
  YesNoCancel = 3,
  YesNo = 4,
  RetryCancel = 5,
};

}  // namespace Halvex::Tools
