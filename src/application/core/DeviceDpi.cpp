/*
 * Narrows the platform helper's screen DPI to a 32-bit integer, dropping any fraction.
 */
#include "application/core/DeviceDpi.h"

#include "halvex/application/platform/DpiHelper.h"

namespace Halvex::Application::Detail {

int32_t DeviceDpi() { return static_cast<int32_t>(DpiHelper::DeviceDpi()); }

}  // namespace Halvex::Application::Detail
