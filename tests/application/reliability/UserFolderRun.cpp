/*
 * Captures folder trees in a form that tests can compare, and starts the application on a copy of
 * the sample installation. The SampleCopy overloads only convert to CopyRoots and forward;
 * StartAndLoad() runs the whole of StartOn() before it loads.
 */
#include "UserFolderRun.h"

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
  // A folder that does not exist gives an empty map instead of an exception, so it compares equal
  // to an empty one.
  if (!fs::is_directory(Sample::FsPath(folder), error)) return files;
  // Keys are paths relative to the folder, so nested files stay distinct. Empty subfolders leave
  // no trace in the result.
  for (const auto& entry : fs::recursive_directory_iterator(Sample::FsPath(folder)))
    if (entry.is_regular_file()) files[Sample::GenericUtf8(fs::relative(entry.path(), Sample::FsPath(folder)))] = ReadFile(Sample::Utf8(entry.path()));
  return files;
}

std::vector<std::string> TemporariesBelow(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  if (!fs::is_directory(Sample::FsPath(folder), error)) return found;
  // Folders are matched as well as files, by their last name alone, and the walk still descends
  // into a folder that matched.
  for (const auto& entry : fs::recursive_directory_iterator(Sample::FsPath(folder)))
    if (OS::IsTemporaryName(Sample::Utf8(entry.path().filename())))
      found.push_back(Sample::GenericUtf8(fs::relative(entry.path(), Sample::FsPath(folder))));
  return found;
}

void StartOn(const Sample::SampleCopy& copy) { StartOn(RootsOf(copy)); }
void StartAndLoad(const Sample::SampleCopy& copy) { StartAndLoad(RootsOf(copy)); }

void StartOn(const CopyRoots& copy) {
  App::Directories::Initialize(copy.Install(), copy.User(), copy.Common(), copy.Temp());
  App::Info::Initialize(App::RunModeFlags::Normal, "Ortelia", "Building services CAD", "Halvex Building Services",
                        "Halvex", "1.6.1", 0x01060100, "2024.04", "64", "Desktop", "EN", 0);
  App::DpiHelper::Initialize();
  // The file name is appended directly, so Install() has to end in a separator.
  App::SetCommandInfosResource(copy.Install() + "CommandInfos_EN.xml");
}

void StartAndLoad(const CopyRoots& copy) {
  StartOn(copy);
  App::Load();
}

}  // namespace Halvex::Testing::Reliability
