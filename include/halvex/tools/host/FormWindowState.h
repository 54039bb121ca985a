/*
 * Defines the three window states; a zero-initialized value means Normal.
 */
#pragma once

#include <cstdint>

namespace Halvex::Tools {

enum class FormWindowState : int32_t { Normal = 0, Minimized = 1, Maximized = 2 };

}  // namespace Halvex::Tools
