#pragma once
// Counts nested parallel sections; Enabled while at least one is open. An End without a
// matching Start does nothing. Thread-safe.

#include <cstdint>

namespace Halvex::Application {

class ParallelProcessing {
 public:
  ParallelProcessing() = delete;

  static void Start();
  static void End();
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
