#pragma once
// Who and where the program runs: the computer name, the user's logon and display names,
// the host's culture name and the display scale of the splash screen's monitor.
//
// The display name comes from the directory service, which may be slow, so the host starts
// the lookup early (BackgroundCreateAccountName) and the result is cached in
// "Infomation.xml" of the user's data files for the next start: with a cached name,
// Initialize does not wait, this run shows the cached name and Terminate writes a changed
// one for the next run.
//
// When the host never started the lookup, Initialize (without a cached name) and Terminate
// run it themselves, on the calling thread. Terminate does nothing before Initialize.
// WaitForAccountName waits for the lookup without writing the cache.

#include <chrono>
#include <optional>
#include <string>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Form.h"

namespace Halvex::Application {

class MachineInfo {
 public:
  MachineInfo() = delete;

  // Starts the display-name lookup on a worker thread. A lookup still running is waited for
  // first. When no thread can be started the lookup is left to Initialize and Terminate.
  static void BackgroundCreateAccountName();
  // Reads the computer and logon names, keeps culture, takes the display name from the cache
  // or (waiting for the lookup) from the directory, and measures the display scale of the
  // splash screen's monitor when splashDialog is not null.
  static void Initialize(const std::string& culture, const Tools::Form* splashDialog);
  // Waits for the lookup and writes its result to the cache when there was none or it
  // differs from the name used in this run. Write errors are not reported.
  static void Terminate();

  // The display name as the lookup found it, waited for: the lookup BackgroundCreateAccountName
  // started, or, when none was started and none has finished, one run here on the calling
  // thread. Writes nothing and leaves AccountName (this run's name) as it is; Terminate uses
  // the same result without looking up again. For a host that shows the name once it is
  // known (a splash screen, a status line) or must not let the lookup outlive its own
  // shut-down. Called on the user-interface thread, as the other members are.
  static std::string WaitForAccountName();
  // The same with a limit: the name, or nullopt when the lookup that BackgroundCreateAccountName
  // started has not finished within timeout (0: only asks). Without a started lookup it looks
  // up at once, as above, whatever the limit.
  static std::optional<std::string> WaitForAccountName(std::chrono::milliseconds timeout);

  // The computer's name as Initialize read it; empty before.
  static std::string MachineName();
  // The user's logon name as Initialize read it; empty before.
  static std::string UserName();
  // The display name this run uses: the cached one when there was one, else the lookup's
  // result; empty before Initialize.
  static std::string AccountName();
  // The culture name the host gave Initialize; empty before.
  static std::string Culture();
  // Physical pixels per pixel the program sees, across and down; (0, 0) until Initialize
  // measured it, and it stays so when the monitor cannot be queried (no display).
  static Tools::SizeF ScaleFactor();
};

}  // namespace Halvex::Application
