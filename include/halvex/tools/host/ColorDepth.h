/*
 * Defines colour depths whose numeric values equal their bit counts.
 */
#pragma once

#include <cstdint>

namespace Halvex::Tools {

enum class ColorDepth : int32_t { Depth4Bit = 4, Depth8Bit = 8, Depth16Bit = 16, Depth24Bit = 24, Depth32Bit = 32 };

}  // namespace Halvex::Tools
