/*
 * Writes lines to standard output and standard error around a single progress line. Configure sets
 * the shared colour and quiet flags that the other methods read. Each writer takes the lock,
 * erases the progress line, writes its text and draws the progress line again, so threads do not
 * mix their output. Paint adds colour codes if either stream shows them, and Put strips them for a
 * stream that does not.
 */
#include "terminal/Console.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal/TerminalDevice.h"

namespace Halvex::Terminal {
namespace {

bool quiet = false;
// Which stream shows colours.
bool outputColored = false;
bool errorColored = false;
// Standard error acts on escape sequences (every POSIX terminal; a Windows console once its
// virtual-terminal mode is on).
bool errorEscapes = true;
// The text now on screen, empty when there is none. Callers of ClearProgress and DrawProgress must
// hold Console::Lock, which guards it.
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
  if (errorEscapes) {
    std::fputs("\r\033[K", stderr);
  } else {
    // Without escape sequences the old text is overwritten with blanks. errorColored is off as
    // well then, so progressLine holds no colour codes that would inflate its size.
    std::string blank(1, '\r');
    blank.append(progressLine.size(), ' ');
    blank.push_back('\r');
    std::fputs(blank.c_str(), stderr);
  }
}
void DrawProgress() {
  if (!progressLine.empty()) std::fputs(progressLine.c_str(), stderr);
  std::fflush(stderr);
}

void Put(std::FILE* stream, bool colored, const std::string& text) {
  std::fputs((colored ? text : Console::Uncoloured(text)).c_str(), stream);
  std::fputc('\n', stream);
}

}  // namespace

std::mutex& Console::Lock() {
  static std::mutex lock;
  return lock;
}

void Console::Configure(bool noColor, bool beQuiet) {
  const char* env = std::getenv("NO_COLOR");
  const bool allowed = !noColor && !(env && *env);
  quiet = beQuiet;
  const bool outputEscapes = OutputIsTerminal() && Device::EnableEscapeSequences();
  // Kept apart from the colour choice: with --no-color, ClearProgress can still erase by escape
  // sequence.
  errorEscapes = ErrorIsTerminal() && Device::EnableErrorEscapeSequences();
  outputColored = allowed && outputEscapes;
  errorColored = allowed && errorEscapes;
}

bool Console::Quiet() { return quiet; }
bool Console::OutputIsTerminal() { return Device::OutputIsTerminal(); }
bool Console::ErrorIsTerminal() { return Device::ErrorIsTerminal(); }
bool Console::InputIsTerminal() { return Device::InputIsTerminal(); }

std::string Console::Paint(Tone tone, const std::string& text) {
  if (!(outputColored || errorColored) || tone == Tone::Plain || text.empty()) return text;
  return std::string(Code(tone)) + text + "\033[0m";
}

std::string Console::Uncoloured(const std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\033' && i + 1 < text.size() && text[i + 1] == '[') {
      size_t end = i + 2;
      while (end < text.size() && (text[end] == ';' || (text[end] >= '0' && text[end] <= '9'))) ++end;
      if (end < text.size() && text[end] == 'm') {
        // The loop's ++i then steps past the m. ESC[1;31mbadESC[0m comes out as bad, while a
        // sequence with another ending, such as ESC[K, is copied unchanged.
        i = end;
        continue;
      }
    }
    plain.push_back(text[i]);
  }
  return plain;
}

void Console::Line(const std::string& text) { Line(Tone::Plain, text); }

void Console::Line(Tone tone, const std::string& text) {
  std::lock_guard guard(Lock());
  // The progress line shares the screen when both streams are the terminal.
  ClearProgress();
  std::fflush(stderr);
  Put(stdout, outputColored, Paint(tone, text));
  // Standard output may be buffered; without this flush the progress line could reach the screen
  // before the text it should follow.
  std::fflush(stdout);
  DrawProgress();
}

void Console::Note(const std::string& text) { Note(Tone::Plain, text); }

void Console::Note(Tone tone, const std::string& text) {
  if (quiet) return;
  std::lock_guard guard(Lock());
  ClearProgress();
  std::fflush(stdout);
  Put(stderr, errorColored, Paint(tone, text));
  DrawProgress();
}

void Console::ErrorLine(const std::string& text) {
  std::lock_guard guard(Lock());
  ClearProgress();
  std::fflush(stdout);
  Put(stderr, errorColored, text);
  DrawProgress();
}

void Console::SetProgressLine(const std::string& text) {
  std::lock_guard guard(Lock());
  if (quiet || !ErrorIsTerminal()) return;
  // Must run before the new text is stored, as it may need the length of the old one.
  ClearProgress();
  progressLine = errorColored ? text : Uncoloured(text);
  DrawProgress();
}

}  // namespace Halvex::Terminal
