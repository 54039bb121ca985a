#pragma once
// How the host was started. Only Normal backs up, restores and saves the user's data;
// Batch also keeps messages and message boxes from the user.

#include <cstdint>

namespace Halvex::Application {

enum class RunModeFlags : int32_t {
  Normal = 0,
  Multiple = 1,
  Update = 2,
  Batch = 3,
};

}  // namespace Halvex::Application
