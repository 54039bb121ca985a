#include "sample/SampleInstallation.h"

#include <filesystem>

namespace Halvex::Testing::Sample {

std::string Folder() { return HALVEX_SAMPLE_DIR; }

std::string Path(const std::string& relative) { return Folder() + relative; }

SampleCopy::SampleCopy() {
  std::filesystem::copy(std::filesystem::path(Folder()), std::filesystem::path(temp_.Path()),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace Halvex::Testing::Sample
