#pragma once
// The description of one host command: its display name, help text and image.

#include <string>
#include <vector>

namespace Halvex::Tools {

struct CommandInfo {
  std::string Command;      // the command id ("Cmd.Draw.Line")
  std::string Name;         // display name
  std::string Description;  // help text
  std::string ImageKey;     // icon key; empty for the command id itself
  // The option words that select this entry; empty for an entry that always applies.
  std::vector<std::string> Options;

  friend bool operator==(const CommandInfo&, const CommandInfo&) = default;
};

}  // namespace Halvex::Tools
