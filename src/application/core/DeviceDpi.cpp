#include "application/core/DeviceDpi.h"

#include <atomic>

namespace Halvex::Application::Detail {
namespace {

// Set once, while static objects are made; read from any thread.
std::atomic<DeviceDpiSource> source{nullptr};

}  // namespace

int32_t DeviceDpi() {
  const DeviceDpiSource installed = source.load(std::memory_order_acquire);
  return installed ? installed() : 96;
}

void SetDeviceDpiSource(DeviceDpiSource dpiSource) { source.store(dpiSource, std::memory_order_release); }

}  // namespace Halvex::Application::Detail
