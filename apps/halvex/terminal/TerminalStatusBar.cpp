/*
 * Draws the progress of a long operation as a text bar and, if asked to, turns a cancel into an
 * exception. The base class supplies the progress state and the cancel result; the hooks format
 * that state with Line and pass it to Console.
 */
#include "terminal/TerminalStatusBar.h"

#include <algorithm>

#include "terminal/Console.h"
#include "terminal/Interrupt.h"

namespace Halvex::Terminal {
namespace {

constexpr int BarWidth = 30;

}  // namespace

bool TerminalStatusBar::SetProgressValue(int value) {
  const bool cancelled = BasicStatusBar::SetProgressValue(value);
  if (cancelled && throwOnCancel_) throw OperationCancelled();
  return cancelled;
}

bool TerminalStatusBar::PerformStepProgressValue() {
  const bool cancelled = BasicStatusBar::PerformStepProgressValue();
  if (cancelled && throwOnCancel_) throw OperationCancelled();
  return cancelled;
}

// The flag is reset when an InterruptScope begins, so open one before each operation that should
// start uncancelled.
bool TerminalStatusBar::CancelRequested() const { return InterruptScope::Requested(); }

std::string TerminalStatusBar::Line(const Tools::ProgressState& state) {
  const int percent = state.Percent();
  // Rounds down: 50 percent gives 15 marks, 99 gives 29. The percentage must lie within 0 to 100,
  // or one of the two lengths below would be negative.
  const int filled = percent * BarWidth / 100;
  std::string bar = Console::Paint(Tone::Good, std::string(static_cast<size_t>(filled), '#')) +
                    Console::Paint(Tone::Dim, std::string(static_cast<size_t>(BarWidth - filled), '-'));
  std::string number = std::to_string(percent) + "%";
  // Right-aligns to four characters, so "7%" gets two blanks; min keeps the unsigned subtraction
  // from wrapping.
  number.insert(0, 4 - std::min<size_t>(4, number.size()), ' ');
  return "  " + (state.Message.empty() ? std::string("Working") : state.Message) + " [" + bar + "] " + number;
}

void TerminalStatusBar::OnProgressStarted(const Tools::ProgressState& state) {
  drawnPercent_ = state.Percent();
  Console::SetProgressLine(Line(state));
}

void TerminalStatusBar::OnProgressChanged(const Tools::ProgressState& state) {
  const int percent = state.Percent();
  if (percent == drawnPercent_) return;
  drawnPercent_ = percent;
  if (Console::OutputIsTerminal())
    Console::SetProgressLine(Line(state));
  else if (reportSteps_)
    Console::Line(Line(state));
}

void TerminalStatusBar::OnProgressEnded(const Tools::ProgressState& state, bool) {
  std::string line = Line(state);
  if (state.Cancelled) line += Console::Paint(Tone::Warning, "  cancelled");
  // The finished bar stays as an ordinary line.
  Console::SetProgressLine("");
  // Comes after the progress line is emptied, or Console::Line would draw the old bar again below
  // this one.
  Console::Line(line);
}

}  // namespace Halvex::Terminal
