#pragma once
// The program's own clipboard format and the two paste tests, over the host's clipboard
// (Tools::HostServices::Clipboard). Without it the clipboard counts as empty: both tests
// answer false and the format is 0.

#include <cstdint>

namespace Halvex::Application {

class Clipboard {
 public:
  Clipboard() = delete;

  // The number of "Vandu CopyData Stream Ver3.0", registered on the first read that succeeds
  // and kept for the process (a failed registration, 0, is tried again on the next read).
  static uint32_t VanduCopyDataFormat();
  // Whether the clipboard holds text (1), a bitmap (2) or the program's own format, tested
  // in that order for each format the clipboard holds, in its order. False when the
  // clipboard is held by another program or any error arises.
  static bool IsEnablePasteCommand();
  // Whether the clipboard holds text; false as above.
  static bool IsEnableText();
};

}  // namespace Halvex::Application
