#pragma once
// The state of a host command, filled in by the main window when asked.

namespace Halvex::Tools {

class CommandStatus {
 public:
  // A fresh status: not enabled until the host says so.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = false;
};

}  // namespace Halvex::Tools
