#pragma once
// How the commands lay out what they print: headings, aligned name/value rows, paths.

#include <string>
#include <utility>
#include <vector>

#include "terminal/Console.h"

namespace Halvex::Cli {

inline void Heading(const std::string& text) {
  Terminal::Console::Line("");
  Terminal::Console::Line(Terminal::Tone::Heading, "== " + text);
}

// name padded to width, then the value in the given tone.
inline void Row(const std::string& name, const std::string& value, size_t width = 26,
                Terminal::Tone tone = Terminal::Tone::Plain) {
  std::string left = "  " + name;
  if (left.size() < width + 2) left.resize(width + 2, ' ');
  Terminal::Console::Line(left + " " + Terminal::Console::Paint(tone, value));
}

// The same row as a note on standard error: what a command did, not its result.
inline void NoteRow(const std::string& name, const std::string& value, size_t width = 26,
                    Terminal::Tone tone = Terminal::Tone::Plain) {
  std::string left = "  " + name;
  if (left.size() < width + 2) left.resize(width + 2, ' ');
  Terminal::Console::Note(left + " " + Terminal::Console::Paint(tone, value));
}

inline void Rows(const std::vector<std::pair<std::string, std::string>>& rows, Terminal::Tone tone) {
  size_t width = 0;
  for (const auto& [name, value] : rows) width = std::max(width, name.size());
  for (const auto& [name, value] : rows) Row(name, value, width, tone);
}

// Each line of a text that may end lines in "\r\n", indented.
inline void Paragraph(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty()) Terminal::Console::Line("  " + line);
    start = end + 1;
  }
}

}  // namespace Halvex::Cli
