#pragma once

#include <cstdint>

namespace Halvex::Tools {

// Only Sizable and SizableToolWindow let the user resize the form by its border.
enum class FormBorderStyle : int32_t {
  None = 0,
  FixedSingle = 1,
  Fixed3D = 2,
  FixedDialog = 3,
  Sizable = 4,
  FixedToolWindow = 5,
  SizableToolWindow = 6,
};

}  // namespace Halvex::Tools
