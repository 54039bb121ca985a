/*
 * How a window shows its size grip; zero-initialised values mean Auto.
 */
#pragma once

#include <cstdint>

namespace Halvex::Tools {

enum class SizeGripStyle : int32_t { Auto = 0, Show = 1, Hide = 2 };

}  // namespace Halvex::Tools
