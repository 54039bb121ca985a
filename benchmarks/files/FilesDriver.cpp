// A command-line driver for bench/backup.sh and bench/filecopy.sh, which time whole runs of it
// against the tools a user would otherwise run:
//   files_driver backup <local data directory>     the start-up backup of <dir>/Files; the old
//                                                  backup's removal is left running when it ends,
//                                                  as a host goes on working after its start
//   files_driver sweep <local data directory>      finishes what earlier backups left to remove
//   files_driver filecopy <source> <destination>   the verified file copy
// Exit status 0 on success, 1 on failure (with the reason on standard error).

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "application/files/FolderReplace.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/os/PathSeparator.h"

namespace {

std::string AsFolder(std::string path) {
  if (path.empty() || !Halvex::OS::IsPathSeparator(path.back())) path.push_back(Halvex::OS::PathSeparator);
  return path;
}

int Usage() {
  std::cerr << "usage: files_driver backup <local data directory>\n"
               "       files_driver sweep <local data directory>\n"
               "       files_driver filecopy <source> <destination>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using Halvex::Application::Directories;
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  try {
    if (command == "backup" && argc == 3) {
      const std::string local = AsFolder(argv[2]);
      const std::string scratch = AsFolder(local + "driver-scratch");
      Directories::Initialize(scratch, local, scratch, scratch);
      Directories::BackupLocalDataFiles();
      // The backup swallows its errors; the folder tells whether it was made.
      if (!std::filesystem::is_directory(local + "Files_Backup")) {
        std::cerr << "files_driver: no backup was made\n";
        return 1;
      }
      return 0;
    }
    if (command == "sweep" && argc == 3) {
      const std::string local = AsFolder(argv[2]);
      Halvex::Application::Detail::RecoverFolder(local + "Files_Backup");
      Directories::WaitForBackgroundRemovals();
      return 0;
    }
    if (command == "filecopy" && argc == 4) {
      return Halvex::Tools::FileCopy(argv[2], argv[3], std::nullopt, false, 0, 0) ? 0 : 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "files_driver: " << error.what() << "\n";
    return 1;
  }
  return Usage();
}
