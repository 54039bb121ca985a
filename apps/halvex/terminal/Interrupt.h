#pragma once
// Ctrl+C while a long operation runs: the first one only asks the operation to stop (it
// stops at its next progress step and removes what it had begun); a second one ends the
// program at once as usual.

namespace Halvex::Terminal {

class InterruptScope {
 public:
  InterruptScope();
  ~InterruptScope();
  InterruptScope(const InterruptScope&) = delete;
  InterruptScope& operator=(const InterruptScope&) = delete;

  // True once Ctrl+C was pressed inside a scope (also after it ended, until the next one).
  static bool Requested();
};

}  // namespace Halvex::Terminal
