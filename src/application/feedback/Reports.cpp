/*
 * Brings reports to the host window's message bar, and holds them in order while no window is
 * stored. ShowReport delivers what is held before it shows its own text, so the older reports come
 * first. The held list is shared between threads under heldMutex, and an atomic flag tells whether
 * there is anything in it. When the program loads, notices about user files are also routed into
 * Message::Warning.
 */
#include "application/feedback/Reports.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "application/core/FacadeState.h"
#include "application/core/UserFiles.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {
namespace {

struct HeldReport {
  ReportLevel level;
  std::string text;
  bool showBar;
};

std::mutex heldMutex;
std::vector<HeldReport> held;
// Lets a report skip the lock when nothing is held, the usual case.
std::atomic<bool> anyHeld{false};

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(heldMutex);
  held.clear();
  anyHeld = false;
});

// The user hears of each of their files that could not be read or saved, as a warning.
const bool noticesRouted = (SetUserFileNoticeHandler([](const std::string& notice) { Message::Warning(notice); }), true);

const char* LevelName(ReportLevel level) {
  switch (level) {
    case ReportLevel::Error: return "Error";
    case ReportLevel::Warning: return "Warning";
    case ReportLevel::Information: return "Information";
    case ReportLevel::Debug: return "Debug";
    case ReportLevel::Normal: break;
  }
  return "Normal";
}

void Hold(ReportLevel level, const std::string& text, bool showBar) {
  {
    std::lock_guard lock(heldMutex);
    // The 1000th report is still held; the 1001st falls through to standard error, so it is not
    // lost and the list stays bounded.
    if (held.size() < MaxHeldReports) {
      held.push_back({level, text, showBar});
      // Changed under the same lock as the list, so the two agree whenever the lock is free.
      anyHeld = true;
      return;
    }
  }
  std::fprintf(stderr, "%s: %s\n", LevelName(level), text.c_str());
}

void CallBar(Tools::MainForm& form, ReportLevel level, const std::string& text, bool showBar) {
  Tools::IMainFormMessageBar& bar = form.MessageBar();
  switch (level) {
    case ReportLevel::Error: bar.Error(text); break;
    case ReportLevel::Warning: bar.Warning(text); break;
    // Only this level makes use of showBar.
    case ReportLevel::Information: bar.Information(text, showBar); break;
    case ReportLevel::Normal: bar.Normal(text); break;
    case ReportLevel::Debug: bar.Debug(text); break;
  }
}

void DeliverHeld(Tools::MainForm& form) {
  std::vector<HeldReport> reports;
  {
    std::lock_guard lock(heldMutex);
    // The list is emptied under the lock and the bar called after it, so a report raised during a
    // bar call can take the lock, and no report is delivered twice.
    reports.swap(held);
    anyHeld = false;
  }
  for (const HeldReport& report : reports) CallBar(form, report.level, report.text, report.showBar);
}

}  // namespace

bool DebugOutputOn(const std::string& debugFlag) {
  const auto& flags = FacadeState().debugFlags;
  // The general switch comes first: with it off, a named flag that is on gives no output.
  if (!flags || !flags->Enabled()) return false;
  return debugFlag.empty() || flags->Flag(debugFlag);
}

void ShowReport(ReportLevel level, const std::string& text, bool showBar) {
  const std::shared_ptr<Tools::MainForm> form = MainForm();
  if (!form) {
    Hold(level, text, showBar);
    return;
  }
  if (anyHeld) DeliverHeld(*form);
  CallBar(*form, level, text, showBar);
}

void DeliverHeldReports() {
  const std::shared_ptr<Tools::MainForm> form = MainForm();
  if (form && anyHeld) DeliverHeld(*form);
}

std::size_t HeldReportCount() {
  std::lock_guard lock(heldMutex);
  return held.size();
}

}  // namespace Halvex::Application::Detail
