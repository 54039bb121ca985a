#include "sample/SampleInstallation.h"
#include "halvex/os/Utf8Path.h"

#include <filesystem>

namespace Halvex::Testing::Sample {

std::string Folder() { return HALVEX_SAMPLE_DIR; }

std::string Path(const std::string& relative) { return Folder() + relative; }

std::string Utf8(const std::filesystem::path& path) { return OS::Utf8FromPath(path); }
std::string GenericUtf8(const std::filesystem::path& path) { return OS::GenericUtf8FromPath(path); }
std::filesystem::path FsPath(const std::string& utf8) { return OS::PathFromUtf8(utf8); }

SampleCopy::SampleCopy() {
  // Entry by entry into names that do not exist yet: the MinGW runtime's recursive copy finds
  // no source that ends in a separator, and copies nothing into a folder that already exists.
  std::string source = Folder();
  source.pop_back();
  for (const auto& entry : std::filesystem::directory_iterator(FsPath(source)))
    std::filesystem::copy(entry.path(), FsPath(temp_.Path()) / entry.path().filename(),
                          std::filesystem::copy_options::recursive);
}

}  // namespace Halvex::Testing::Sample
