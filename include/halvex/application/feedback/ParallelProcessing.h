#pragma once
// Counts nested parallel sections; Enabled while at least one is open. An End without a
// matching Start does nothing. Thread-safe.

#include <cstdint>

namespace Halvex::Application {

class ParallelProcessing {
 public:
  ParallelProcessing() = delete;

  // Opens a parallel section (one more level of nesting).
  static void Start();
  // Closes the innermost open section; with none open it does nothing.
  static void End();
  // True while at least one section is open, on any thread.
  static bool Enabled();

  // A parallel section for a scope (Start now, End when the scope is left in any way).
  class Section {
   public:
    Section() { ParallelProcessing::Start(); }
    ~Section() { ParallelProcessing::End(); }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
  };
};

}  // namespace Halvex::Application
