#pragma once
// Developer and test switches, most of them turned on by a marker file in the user's
// local data folder (Directories::LocalData()). Only the presence of a file counts.

#include <string>

namespace Halvex::Application {

class EasterEggs {
 public:
  EasterEggs() = delete;

  // Reads the "Benchmark.dat" and "VanduLinkRvTest.dat" markers once; later changes to
  // those files count from the next call.
  static void Initialize();

  // Whether "Benchmark.dat" existed at Initialize; false before it.
  static bool Benchmark();
  // Whether "VanduLinkRvTest.dat" existed at Initialize; false before it.
  static bool VanduLinkRvTest();
  // LocalData + "VanduCloud.dat".
  static std::string VanduCloudModeJudgeFile();
  // Whether the cloud marker file exists now.
  static bool VanduCloudMode();
  // In memory only, false at start.
  static bool VanduCloudLogin();
  // Sets what VanduCloudLogin returns until the process ends.
  static void SetVanduCloudLogin(bool value);
  // Nothing turns these on.
  static bool VanduToGoSetting();
  // Always false.
  static bool CheckTheVanduDrawings();
  // Always false.
  static bool VanduBetaCmd();
};

}  // namespace Halvex::Application
