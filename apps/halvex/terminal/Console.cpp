/*
 * Writes lines to standard output and standard error around one progress line. Each writer takes
 * the same lock, clears the progress line, writes, draws it again and flushes, so lines from
 * several threads do not mix. Configure sets the flags that clearing and colouring depend on, and
 * takes no lock itself.
 */
#include "terminal/Console.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/TerminalDevice.h"

namespace Halvex::Terminal {
namespace {

bool colored = false;
// The terminal acts on escape sequences (every POSIX terminal; a Windows console once its
// virtual-terminal mode is on).
bool escapes = true;
std::string progressLine;

const char* Code(Tone tone) {
  switch (tone) {
    case Tone::Error: return "\033[1;31m";
    case Tone::Warning: return "\033[33m";
    case Tone::Information: return "\033[36m";
    case Tone::Debug: return "\033[2m";
    case Tone::Heading: return "\033[1;34m";
    case Tone::Good: return "\033[32m";
    case Tone::Path: return "\033[35m";
    case Tone::Dim: return "\033[2m";
    case Tone::Plain: break;
  }
  return "";
}

// Only ever drawn on a terminal: elsewhere the progress line is never shown.
void ClearProgress() {
  if (progressLine.empty()) return;
  if (escapes) {
    std::fputs("\r\033[K", stdout);
  } else {
    // Without escape sequences the line is overwritten: a progress line of 20 bytes takes 20
    // spaces between two carriage returns.
    std::fputs(("\r" + std::string(progressLine.size(), ' ') + "\r").c_str(), stdout);
  }
}
void DrawProgress() {
  if (!progressLine.empty()) std::fputs(progressLine.c_str(), stdout);
}

}  // namespace

std::mutex& Console::Lock() {
  static std::mutex lock;
  return lock;
}

void Console::Configure(bool noColor) {
  const char* env = std::getenv("NO_COLOR");
  // The device is asked to change its mode only when output is a terminal.
  escapes = OutputIsTerminal() && Device::EnableEscapeSequences();
  // A NO_COLOR that is set but empty does not turn colours off.
  colored = !noColor && !(env && *env) && escapes;
}

bool Console::Colored() { return colored; }
bool Console::OutputIsTerminal() { return Device::OutputIsTerminal(); }
bool Console::InputIsTerminal() { return Device::InputIsTerminal(); }

std::string Console::Paint(Tone tone, const std::string& text) {
  if (!colored || tone == Tone::Plain || text.empty()) return text;
  return std::string(Code(tone)) + text + "\033[0m";
}

void Console::Line(const std::string& text) { Line(Tone::Plain, text); }

void Console::Line(Tone tone, const std::string& text) {
  std::lock_guard guard(Lock());
  ClearProgress();
  std::fputs(Paint(tone, text).c_str(), stdout);
  std::fputc('\n', stdout);
  DrawProgress();
  std::fflush(stdout);
}

void Console::ErrorLine(const std::string& text) {
  std::lock_guard guard(Lock());
  ClearProgress();
  // The two streams are buffered separately, so the clearing must go out before the error text.
  std::fflush(stdout);
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
  DrawProgress();
  std::fflush(stdout);
}

void Console::SetProgressLine(const std::string& text) {
  std::lock_guard guard(Lock());
  if (!OutputIsTerminal()) return;
  // Clears by the old text's length, so it must come before the assignment.
  ClearProgress();
  progressLine = text;
  DrawProgress();
  std::fflush(stdout);
}

}  // namespace Halvex::Terminal
