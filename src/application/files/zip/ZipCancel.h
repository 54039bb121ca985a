#pragma once
// The check the archive operations make between entries and blocks for a requested stop.

#include <stop_token>
#include <string>

#include "halvex/application/files/Zip.h"

namespace Halvex::Application::Detail {

// Raises Zip::CancelledError, naming `what` (the archive or entry at work), once a stop was
// requested.
inline void ThrowIfCancelled(const std::stop_token& stop, const std::string& what) {
  if (stop.stop_requested()) throw Zip::CancelledError("Cancelled while working on '" + what + "'");
}

}  // namespace Halvex::Application::Detail
