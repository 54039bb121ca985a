// Application::Load over the sample user folder with one file damaged: the first byte picks
// the file, the rest is its new content. Load must neither crash nor raise for a user file;
// when the damaged file was accepted (not set aside as unreadable), the shut-down saves,
// and a second start on what was saved saves the same bytes again.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzScratch.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Installation& f = Folder();
  fs::remove_all(f.root + "user");
  fs::copy(Sample + "user", f.root + "user", fs::copy_options::recursive);
  const std::string& damaged = f.userFiles[data[0] % f.userFiles.size()];
  Fuzzing::WriteBytes(f.Files() + damaged, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  Start();
  if (!Application::UnreadableFiles().empty()) return 0;
  Application::Terminate();
  Fuzzing::Check(Application::FailedSaves().empty(), "a save failed");
  const auto first = UserFileContents();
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
