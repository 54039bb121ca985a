#pragma once
// Repeats the last command through the host window when the host reports it can run.
// Needs the host window (std::logic_error before start-up stored one).

namespace Halvex::Application {

class CommandOperation {
 public:
  CommandOperation() = delete;

  // "Cmd.Operation.RepeatTemp"; true when it was run.
  static bool RepeatTemp();
  // "Cmd.Operation.RepeatMouseMove"; true when it was run.
  static bool RepeatMouseMove();
};

}  // namespace Halvex::Application
