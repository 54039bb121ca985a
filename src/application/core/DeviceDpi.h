#pragma once
// The screen DPI that the parameter stores are made with.

#include <cstdint>

namespace Halvex::Application::Detail {

int32_t DeviceDpi();

}  // namespace Halvex::Application::Detail
