#pragma once
// The state of a host command, filled in by the main window when asked.

namespace Halvex::Tools {

class CommandStatus {
 public:
  // A fresh status: not enabled until the host says so.
  bool Enabled() const { return enabled_; }
  // Records whether the command can run now; the main window sets it when asked.
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = false;
};

}  // namespace Halvex::Tools
