#pragma once

#include <cstdint>

namespace Halvex::Tools {

// Several names share a value: they are the same picture.
enum class MessageBoxIcon : int32_t {
  None = 0,
  Hand = 0x10,
  Stop = 0x10,
  Error = 0x10,
  Question = 0x20,
  Exclamation = 0x30,
  Warning = 0x30,
  Asterisk = 0x40,
  Information = 0x40,
};

}  // namespace Halvex::Tools
