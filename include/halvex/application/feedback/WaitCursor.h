#pragma once
// The wait cursor for nested busy sections: the outermost Start remembers the current cursor
// and shows "WaitCursor" of Application::Cursors (the platform's standard wait cursor before
// Load), and the End that closes the outermost section puts the remembered cursor back.
// Inner pairs only count. An End without a matching Start does nothing, so a stray End cannot
// keep later sections from showing the cursor. Without a host cursor service
// (Tools::HostServices::Cursor) only the count changes. Thread-safe; the cursor itself is
// the host's user-interface state.

#include <cstdint>

namespace Halvex::Application {

class WaitCursor {
 public:
  WaitCursor() = delete;

  // Opens a busy section; the outermost one remembers the current cursor and shows the wait
  // cursor.
  static void Start();
  // Closes a busy section; closing the outermost puts the remembered cursor back. With no
  // section open it does nothing.
  static void End();
  // The depth of open sections.
  static int32_t Count();

  // A busy section for a scope: Start on construction, End on destruction, also when the
  // scope is left by an exception.
  class Section {
   public:
    Section() { WaitCursor::Start(); }
    ~Section() { WaitCursor::End(); }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
  };
};

}  // namespace Halvex::Application
