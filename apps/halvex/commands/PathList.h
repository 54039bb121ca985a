#pragma once
// Every directory getter of Directories, by name, as resolved now.

#include <string>
#include <utility>
#include <vector>

namespace Halvex::Cli {

std::vector<std::pair<std::string, std::string>> DirectoryTable();

}  // namespace Halvex::Cli
