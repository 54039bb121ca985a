// Start-up on the bundled sample installation: Application::Load reading every reference
// data file, the user's parameters and the local settings document; and the shut-down that
// writes the user's files. Runs on a copy of the sample in a temporary folder, so the
// committed files are never written.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"
#include "halvex/tools/reference/Colors.h"

namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;

// A copy of the sample installation, removed when the program ends.
class SampleCopy {
 public:
  SampleCopy() {
    std::string pattern = (fs::temp_directory_path() / "halvex-startup-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    root_ = pattern + "/";
    fs::copy(fs::path(HALVEX_SAMPLE_DIR), fs::path(root_), fs::copy_options::recursive);
  }
  ~SampleCopy() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  SampleCopy(const SampleCopy&) = delete;
  SampleCopy& operator=(const SampleCopy&) = delete;

  const std::string& Root() const { return root_; }

 private:
  std::string root_;
};

const SampleCopy& Sample() {
  static const SampleCopy copy;
  return copy;
}

void Prepare() {
  const std::string root = Sample().Root();
  App::Directories::Initialize(root + "install/", root + "user/", root + "common/", root + "temp/");
  App::Info::Initialize(App::RunModeFlags::Normal, "Ortelia", "Building services CAD", "Halvex Building Services",
                        "Halvex", "1.6.1", 0x01060100, "2024.04", "64", "Desktop", "EN", 0);
  App::SetCommandInfosResource(root + "install/CommandInfos_EN.xml");
}

void BM_ApplicationLoad(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    App::Load();
    benchmark::DoNotOptimize(App::Colors());
  }
  if (!App::Colors() || App::Colors()->Count() == 0) state.SkipWithError("the sample's colours were not loaded");
}
BENCHMARK(BM_ApplicationLoad)->Unit(benchmark::kMillisecond);

void BM_ApplicationTerminate(benchmark::State& state) {
  Prepare();
  App::Load();
  for (auto _ : state) App::Terminate();
}
BENCHMARK(BM_ApplicationTerminate)->Unit(benchmark::kMillisecond);

}  // namespace
