#pragma once
// The steps of the demo between start-up and shut-down, each printing what it did.

#include <string>
#include <vector>

#include "terminal/TerminalMainForm.h"

namespace Halvex::Cli {

class DemoTour {
 public:
  // out: the folder the tour writes its archive and icons into.
  DemoTour(Terminal::TerminalMainForm& window, std::string out) : window_(window), out_(std::move(out)) {}

  void Paths();
  void Machine();
  // A settings dialog's round: snapshot, change, apply.
  void Settings();
  // One message of every level, the message stock and a message box.
  void Messages();
  // The host window as the library uses it: a host command, a modal dialog whose placement
  // is kept, a tool tip, the wait cursor and a context menu.
  void HostWindow();
  // The user's files archived with progress, extracted again and compared.
  void ZipRoundTrip();
  // A few stored and drawn icons written as PNG files.
  void Icons();

  // One line per result worth repeating at the end.
  const std::vector<std::string>& Summary() const { return summary_; }

 private:
  Terminal::TerminalMainForm& window_;
  std::string out_;
  std::vector<std::string> summary_;
};

}  // namespace Halvex::Cli
