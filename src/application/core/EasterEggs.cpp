/*
 * Answers feature switches from three sources: marker files in the local data folder, a flag kept
 * in memory, and fixed false values. Initialize looks for two of the markers and stores the
 * outcome, so their getters return false until it has run and miss later changes on disk.
 * VanduCloudMode looks at the disk on each call instead.
 */
#include "halvex/application/core/EasterEggs.h"

#include <filesystem>
#include <system_error>

#include "application/core/CoreFolders.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

struct EasterEggData {
  bool benchmark = false;
  bool vanduLinkRvTest = false;
  bool vanduCloudLogin = false;
};

EasterEggData& State() {
  static EasterEggData data;
  return data;
}

// A reset clears the stored flags without reading the markers again.
const bool registered = Testing::RegisterReset([] { State() = EasterEggData{}; });

// A marker counts when something other than a folder sits at the name; errors count as absent.
bool MarkerExists(const std::string& path) {
  std::error_code error;
  // Links are followed: one that points to a folder does not count, nor does one whose target is
  // gone.
  const auto status = std::filesystem::status(OS::PathFromUtf8(path), error);
  return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

void EasterEggs::Initialize() {
  State().benchmark = MarkerExists(Detail::LocalDataFolder() + "Benchmark.dat");
  State().vanduLinkRvTest = MarkerExists(Detail::LocalDataFolder() + "VanduLinkRvTest.dat");
}

bool EasterEggs::Benchmark() { return State().benchmark; }
bool EasterEggs::VanduLinkRvTest() { return State().vanduLinkRvTest; }
std::string EasterEggs::VanduCloudModeJudgeFile() { return Detail::LocalDataFolder() + "VanduCloud.dat"; }
bool EasterEggs::VanduCloudMode() { return MarkerExists(VanduCloudModeJudgeFile()); }
bool EasterEggs::VanduCloudLogin() { return State().vanduCloudLogin; }
void EasterEggs::SetVanduCloudLogin(bool value) { State().vanduCloudLogin = value; }
bool EasterEggs::VanduToGoSetting() { return false; }
bool EasterEggs::CheckTheVanduDrawings() { return false; }
bool EasterEggs::VanduBetaCmd() { return false; }

}  // namespace Halvex::Application
