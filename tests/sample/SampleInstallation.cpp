#include "sample/SampleInstallation.h"

#include <filesystem>

namespace Halvex::Testing::Sample {

std::string Folder() { return HALVEX_SAMPLE_DIR; }

std::string Path(const std::string& relative) { return Folder() + relative; }

namespace {
std::string FromU8(const std::u8string& text) { return std::string(text.begin(), text.end()); }
}  // namespace

std::string Utf8(const std::filesystem::path& path) { return FromU8(path.u8string()); }
std::string GenericUtf8(const std::filesystem::path& path) { return FromU8(path.generic_u8string()); }
std::filesystem::path FsPath(const std::string& utf8) { return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())); }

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
