#pragma once
// The two folders core reads (the user's data folder and the installation's default user
// files), from files/Directories, the service that knows every path. Directories sits above
// core and installs them, so core never calls up.

#include <string>

namespace Halvex::Application::Detail {

struct CoreFolders {
  std::string (*localData)() = nullptr;
  std::string (*defaultLocalDataFiles)() = nullptr;
};
void InstallCoreFolders(CoreFolders folders);

// Each ends in the separator, as Directories' paths do. Throws std::logic_error when
// nothing installed them (Directories is not linked in).
std::string LocalDataFolder();
std::string DefaultLocalDataFilesFolder();

}  // namespace Halvex::Application::Detail
