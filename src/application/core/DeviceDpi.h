#pragma once
// The screen DPI that the parameter stores are made with. It comes from platform/DpiHelper,
// above core, which installs itself as the source (core never calls up); without a source
// the DPI is 96, the value DpiHelper itself starts with.

#include <cstdint>

namespace Halvex::Application::Detail {

int32_t DeviceDpi();

using DeviceDpiSource = int32_t (*)();
void SetDeviceDpiSource(DeviceDpiSource source);

}  // namespace Halvex::Application::Detail
