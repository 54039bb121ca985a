#include "UserFolderRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>

#include "halvex/application/application/Application.h"
#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/FileSystem.h"
#include "support/TempDir.h"

namespace Halvex::Testing::Reliability {

namespace App = Halvex::Application;
namespace fs = std::filesystem;

FolderFiles FilesBelow(const std::string& folder) {
  FolderFiles files;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
  return files;
}

std::vector<std::string> TemporariesBelow(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (OS::IsTemporaryName(entry.path().filename().string()))
      found.push_back(fs::relative(entry.path(), folder).string());
  return found;
}

void StartOn(const Sample::SampleCopy& copy) {
  App::Directories::Initialize(copy.Install(), copy.User(), copy.Common(), copy.Temp());
  App::Info::Initialize(App::RunModeFlags::Normal, "Ortelia", "Building services CAD", "Halvex Building Services",
                        "Halvex", "1.6.1", 0x01060100, "2024.04", "64", "Desktop", "EN", 0);
  App::DpiHelper::Initialize();
  App::SetCommandInfosResource(copy.Install() + "CommandInfos_EN.xml");
}

void StartAndLoad(const Sample::SampleCopy& copy) {
  StartOn(copy);
  App::Load();
}

pid_t Spawn(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  int status = 2;
  try {
    status = work() ? 0 : 1;
  } catch (...) {
  }
  ::_exit(status);
}

int Wait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
  }
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

int RunInChild(const std::function<bool()>& work) { return Wait(Spawn(work)); }

bool NextStartReadsEverything(const Sample::SampleCopy& copy) {
  return RunInChild([&] {
           StartAndLoad(copy);
           return App::UnreadableFiles().empty();
         }) == 0;
}

}  // namespace Halvex::Testing::Reliability
