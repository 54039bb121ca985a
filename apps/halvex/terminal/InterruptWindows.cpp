#include <atomic>

#include "platform/Windows.h"
#include "terminal/Interrupt.h"

namespace Halvex::Terminal {
namespace {

std::atomic<bool> requested{false};

// Called on a thread of its own. The first Ctrl+C (or Ctrl+Break) is taken; once one was,
// the next goes on to the default handler, which ends the process.
BOOL WINAPI OnControl(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  return requested.exchange(true) ? FALSE : TRUE;
}

}  // namespace

InterruptScope::InterruptScope() {
  requested.store(false);
  // A process started with Ctrl+C ignored (CREATE_NEW_PROCESS_GROUP) gets it back here, as a
  // POSIX handler installed with sigaction would.
  SetConsoleCtrlHandler(nullptr, FALSE);
  SetConsoleCtrlHandler(OnControl, TRUE);
}

InterruptScope::~InterruptScope() { SetConsoleCtrlHandler(OnControl, FALSE); }

bool InterruptScope::Requested() { return requested.load(); }

}  // namespace Halvex::Terminal
