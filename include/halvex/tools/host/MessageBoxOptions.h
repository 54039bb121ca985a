/*
 * Message box option bits, combined and tested with the two operators a scoped enum lacks.
 */
#pragma once

#include <cstdint>

namespace Halvex::Tools {

// Flags; None is no option at all.
enum class MessageBoxOptions : int32_t {
  None = 0,
  DefaultDesktopOnly = 0x20000,
  RightAlign = 0x80000,
  RtlReading = 0x100000,
  ServiceNotification = 0x200000,
};

constexpr MessageBoxOptions operator|(MessageBoxOptions a, MessageBoxOptions b) {
  return static_cast<MessageBoxOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// The result is a flag set, not a bool: compare it with None to test a bit.
constexpr MessageBoxOptions operator&(MessageBoxOptions a, MessageBoxOptions b) {
  return static_cast<MessageBoxOptions>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

}  // namespace Halvex::Tools
