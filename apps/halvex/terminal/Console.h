#pragma once
// The terminal the program writes to. Standard output holds only a command's results;
// notes on what a command did, progress and errors go to standard error, so a script can
// read the results alone. Each stream is coloured only when it is a terminal and neither
// --no-color nor NO_COLOR asks otherwise. One progress line, on standard error, that other
// output steps around (cleared before a line is written, drawn again after it).

#include <mutex>
#include <string>

namespace Halvex::Terminal {

enum class Tone { Plain, Error, Warning, Information, Debug, Heading, Good, Path, Dim };

class Console {
 public:
  Console() = delete;

  // Decides once whether to colour; noColor is the --no-color switch, quiet --quiet (no
  // notes and no progress; results and errors still appear).
  static void Configure(bool noColor, bool quiet = false);
  static bool Quiet();
  // Standard output, standard error (resp. standard input) is a terminal.
  static bool OutputIsTerminal();
  static bool ErrorIsTerminal();
  static bool InputIsTerminal();

  // text wrapped in the tone's colour when either stream is coloured, else as it is; each
  // stream drops the colours it does not show.
  static std::string Paint(Tone tone, const std::string& text);
  // One line of results on standard output.
  static void Line(const std::string& text);
  static void Line(Tone tone, const std::string& text);
  // One note on standard error, left out with --quiet.
  static void Note(const std::string& text);
  static void Note(Tone tone, const std::string& text);
  // A line on standard error, for the program's own failure; never left out.
  static void ErrorLine(const std::string& text);

  // The progress line, drawn in place when standard error is a terminal; empty removes it.
  static void SetProgressLine(const std::string& text);

  // text without its colour sequences.
  static std::string Uncoloured(const std::string& text);

 private:
  static std::mutex& Lock();
};

}  // namespace Halvex::Terminal
