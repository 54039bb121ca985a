#pragma once
// The terminal the program writes to: colour only when standard output is a terminal and
// neither --no-color nor NO_COLOR asks otherwise, and one progress line that other output
// steps around (cleared before a line is written, drawn again after it).

#include <mutex>
#include <string>

namespace Halvex::Terminal {

enum class Tone { Plain, Error, Warning, Information, Debug, Heading, Good, Path, Dim };

class Console {
 public:
  Console() = delete;

  // Decides once whether to colour; noColor is the --no-color switch.
  static void Configure(bool noColor);
  static bool Colored();
  // Standard output (resp. standard input) is a terminal.
  static bool OutputIsTerminal();
  static bool InputIsTerminal();

  // text wrapped in the tone's colour when colouring, else as it is.
  static std::string Paint(Tone tone, const std::string& text);
  // One line on standard output (errors too: they are part of the report the user reads).
  static void Line(const std::string& text);
  static void Line(Tone tone, const std::string& text);
  // A line on standard error, for the program's own failure.
  static void ErrorLine(const std::string& text);

  // The progress line, drawn in place on a terminal; empty removes it.
  static void SetProgressLine(const std::string& text);

 private:
  static std::mutex& Lock();
};

}  // namespace Halvex::Terminal
