/*
 * Turns a folder tree into values a test can compare, and carries out a host's start on a sample
 * copy. Both listing functions walk the tree recursively and name what they find by its path
 * relative to the folder, so listings of different copies can be compared directly. The start
 * functions all end in one set-up sequence that needs nothing but the copy's root paths, and
 * loading follows only after that set-up.
 */
#include "UserFolderRun.h"

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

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
  // The error_code overload lets a missing folder give an empty map; the iterator below would
  // throw on it.
  if (!fs::is_directory(Sample::FsPath(folder), error)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(Sample::FsPath(folder)))
    if (entry.is_regular_file()) files[Sample::GenericUtf8(fs::relative(entry.path(), Sample::FsPath(folder)))] = ReadFile(Sample::Utf8(entry.path()));
  return files;
}

// The old file a Windows replacement moves aside while it swaps the new one in
// ("<name>.old-" and eight letters or digits), which it deletes right after the swap: a kill
// in between leaves it, and the next start's sweep takes it like a temporary.
namespace {
bool IsReplacementBackupName(const std::string& name) {
  constexpr std::string_view marker = ".old-";
  constexpr size_t randomLength = 8;
  if (name.size() <= marker.size() + randomLength) return false;
  // For "Settings.xml.old-1a2b3c4d", 25 characters long, this is 25 - 8 - 5 = 12, where the marker
  // begins. The size check above keeps the unsigned subtraction from wrapping and demands at least
  // one character before the marker.
  const size_t markerAt = name.size() - randomLength - marker.size();
  if (name.compare(markerAt, marker.size(), marker) != 0) return false;
  for (size_t i = markerAt + marker.size(); i < name.size(); ++i)
    if (!((name[i] >= 'a' && name[i] <= 'z') || (name[i] >= '0' && name[i] <= '9'))) return false;
  return true;
}
}  // namespace

std::vector<std::string> TemporariesBelow(const std::string& folder) {
  std::vector<std::string> found;
  std::error_code error;
  if (!fs::is_directory(Sample::FsPath(folder), error)) return found;
  // Folders are not filtered out here, so one with a matching name is listed too. The order is the
  // iterator's, which is unspecified.
  for (const auto& entry : fs::recursive_directory_iterator(Sample::FsPath(folder)))
    if (const std::string name = Sample::Utf8(entry.path().filename());
        OS::IsTemporaryName(name) || IsReplacementBackupName(name))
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
  App::SetCommandInfosResource(copy.Install() + "CommandInfos_EN.xml");
}

void StartAndLoad(const CopyRoots& copy) {
  StartOn(copy);
  App::Load();
}

}  // namespace Halvex::Testing::Reliability
