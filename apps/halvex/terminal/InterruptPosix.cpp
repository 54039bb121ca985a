/*
 * Turns the first SIGINT within a scope into a flag that Requested reads, and restores the earlier
 * action at the scope's end. There is one saved action, so scopes must not nest.
 */
#include "terminal/Interrupt.h"

#include <signal.h>

#include <atomic>

namespace Halvex::Terminal {
namespace {

std::atomic<bool> requested{false};
struct sigaction previous {};

// Does only what a signal handler may: a flag and sigaction.
void OnInterrupt(int) {
  requested.store(true);
  // The next Ctrl+C takes the default action.
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(SIGINT, &fallback, nullptr);
}

}  // namespace

InterruptScope::InterruptScope() {
  requested.store(false);
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previous);
}

InterruptScope::~InterruptScope() { sigaction(SIGINT, &previous, nullptr); }

bool InterruptScope::Requested() { return requested.load(); }

}  // namespace Halvex::Terminal
