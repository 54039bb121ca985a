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

  static bool Benchmark();
  static bool VanduLinkRvTest();
  // LocalData + "VanduCloud.dat".
  static std::string VanduCloudModeJudgeFile();
  // Whether the cloud marker file exists now.
  static bool VanduCloudMode();
  // In memory only, false at start.
  static bool VanduCloudLogin();
  static void SetVanduCloudLogin(bool value);
  // Nothing turns these on.
  static bool VanduToGoSetting();
  static bool CheckTheVanduDrawings();
  static bool VanduBetaCmd();
};

}  // namespace Halvex::Application
