// Application::Load over the sample user folder with one file damaged: the first byte picks
// the file, the rest is its new content. Load must neither crash nor raise for a user file;
// when the damaged file was accepted (not set aside as unreadable), the shut-down saves
// well-formed XML files (expat reads them), and a second start on what was saved saves the
// same bytes again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

#include "FuzzScratch.h"
#include "StrictXml.h"
#include "XmlMutator.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/FileSystem.h"
#include "halvex/testing/ResetRegistry.h"

using namespace Halvex;
namespace fs = std::filesystem;

namespace {

const std::string Sample = HALVEX_SAMPLE_DIR;

struct Installation {
  std::string root = Fuzzing::ScratchFolder() + "user-folder/";
  std::vector<std::string> userFiles;  // names in the sample's user folder
  Installation() {
    Fuzzing::EmptyFolder(root);
    fs::copy(Sample, root, fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(Sample + "user/Files"))
      if (entry.is_regular_file()) userFiles.push_back(entry.path().filename().string());
    std::sort(userFiles.begin(), userFiles.end());
  }
  std::string Files() const { return root + "user/Files/"; }
};

const Installation& Folder() {
  static const Installation installation;
  return installation;
}

void Start() {
  Testing::ResetAllForTesting();
  const Installation& f = Folder();
  Application::Directories::Initialize(f.root + "install/", f.root + "user/", f.root + "common/", f.root + "temp/");
  Application::Info::Initialize(Application::RunModeFlags::Normal, "Ortelia", "Building services CAD",
                                "Halvex Building Services", "Halvex", "1.6.1", 0x01060100, "2024.04", "64", "Desktop",
                                "EN", 0);
  Application::DpiHelper::Initialize();
  Application::SetCommandInfosResource(f.root + "install/CommandInfos_EN.xml");
  Application::Load();
}

std::vector<std::string> UserFileContents() {
  std::vector<std::string> contents;
  for (const auto& entry : fs::directory_iterator(Folder().Files()))
    if (entry.is_regular_file())
      contents.push_back(entry.path().filename().string() + "\n" + OS::ReadFileContents(entry.path()));
  std::sort(contents.begin(), contents.end());
  return contents;
}

ino_t InodeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Installation& f = Folder();
  // The previous input may have stopped short of Terminate: its state goes, and whatever the
  // library still does in the background ends, before its folder is replaced. A folder that
  // cannot be emptied is said to be the harness's trouble, not this input's.
  Testing::ResetAllForTesting();
  Fuzzing::EmptyFolder(f.root + "user");
  fs::copy(Sample + "user", f.root + "user", fs::copy_options::recursive);
  const std::string& damaged = f.userFiles[data[0] % f.userFiles.size()];
  Fuzzing::WriteBytes(f.Files() + damaged, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const ino_t damagedInode = InodeOf(f.Files() + damaged);

  Start();
  if (!Application::UnreadableFiles().empty()) return 0;
  Application::Terminate();
  Fuzzing::Check(Application::FailedSaves().empty(), "a save failed");
  const auto first = UserFileContents();
  // Every XML file the library wrote; the damaged file counts only when it was replaced (a
  // save renames a new file over it), as the start may not read it at all.
  const bool damagedWritten = InodeOf(f.Files() + damaged) != damagedInode;
  for (const std::string& file : first) {
    const std::string_view contents = std::string_view(file).substr(file.find('\n') + 1);
    if (!damagedWritten && std::string_view(file).substr(0, file.find('\n')) == damaged) continue;
    if (contents.starts_with("<?xml") && !Fuzzing::IsWellFormedXml(contents)) {
      std::fprintf(stderr, "%s\n", file.c_str());
      Fuzzing::Check(false, "a saved user file is not well-formed XML");
    }
  }
  Start();
  Fuzzing::Check(Application::UnreadableFiles().empty(), "a saved file cannot be read again");
  Application::Terminate();
  Fuzzing::Check(UserFileContents() == first, "a second start saves other contents");
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  // The first byte names the file; the XML after it is mutated as a tree.
  if (size < 2) return size == 0 ? 0 : 1;
  if (seed % 16 == 0) data[0] = static_cast<uint8_t>(seed >> 8);
  return 1 + Fuzzing::MutateXml(data + 1, size - 1, maxSize - 1, seed);
}
