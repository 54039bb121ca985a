#pragma once
// A system dialog of the host (file, folder, colour, font, print), shown modally.

#include "halvex/tools/host/DialogResult.h"
#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::Tools {

class CommonDialog {
 public:
  CommonDialog() = default;
  CommonDialog(const CommonDialog&) = delete;
  CommonDialog& operator=(const CommonDialog&) = delete;
  virtual ~CommonDialog() = default;

  // Shows the dialog over owner (null: the host's choice) and waits until it closes.
  virtual DialogResult ShowDialog(IWin32Window* owner) = 0;
};

}  // namespace Halvex::Tools
