#pragma once
// The button that closed a dialog or message box (the window system's numbers).

#include <cstdint>

namespace Halvex::Tools {

enum class DialogResult : int32_t {
  None = 0,
  OK = 1,
  Cancel = 2,
  Abort = 3,
  Retry = 4,
  Ignore = 5,
  Yes = 6,
  No = 7,
};

}  // namespace Halvex::Tools
