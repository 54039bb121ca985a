/*
 * Checks the switches of EasterEggs, most of which depend on marker files in the local data
 * folder. The fixture points Directories at temporary folders, which has to happen before
 * EasterEggs looks for a marker. Two switches are read from disk by Initialize and kept in static
 * state, the cloud mode looks at its file on each call, and the cloud login is a plain flag in
 * memory.
 */
#include "halvex/application/core/EasterEggs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "halvex/application/files/Directories.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace {

using Halvex::Application::Directories;
using Halvex::Application::EasterEggs;

class EasterEggsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    local_ = temp_.Folder("local");
    // Directories is static too, so each test redirects it to its own folders. The code below
    // appends file names directly to local_, which therefore has to end with a separator.
    Directories::Initialize(temp_.Folder("app"), local_, temp_.Folder("common"),
                            temp_.Folder("tmp"));
  }
  // Whether the folder's file system finds a name written in another case (Windows, macOS):
  // a marker is a file name, so its case matters only where the file system says so.
  bool IgnoresCase() const {
    temp_.Write("local/CaseProbe.tmp", "");
    const bool found = std::filesystem::exists(local_ + "CASEPROBE.TMP");
    // The probe is removed again so that the folder is as empty as before.
    std::filesystem::remove(local_ + "CaseProbe.tmp");
    return found;
  }
  Halvex::Testing::TempDir temp_;
  std::string local_;
};

TEST_F(EasterEggsTest, AllSwitchesAreFalseAtStart) {
  EXPECT_FALSE(EasterEggs::Benchmark());
  EXPECT_FALSE(EasterEggs::VanduLinkRvTest());
  EXPECT_FALSE(EasterEggs::VanduCloudMode());
  EXPECT_FALSE(EasterEggs::VanduCloudLogin());
  EXPECT_FALSE(EasterEggs::VanduToGoSetting());
  EXPECT_FALSE(EasterEggs::CheckTheVanduDrawings());
  EXPECT_FALSE(EasterEggs::VanduBetaCmd());
}

TEST_F(EasterEggsTest, InitializeReadsEachMarkerInTheLocalDataFolder) {
  struct Case {
    const char* name;
    const char* markerFile;  // relative to the local data folder; null for none
    bool marksFolder;        // a folder of that name instead of a file
    bool benchmark;
    bool linkTest;
  };
  // Asked before the loop, because each round deletes the local folder and builds it anew.
  const bool ignoresCase = IgnoresCase();
  const Case cases[] = {
      {"no markers", nullptr, false, false, false},
      {"benchmark", "Benchmark.dat", false, true, false},
      {"link test", "VanduLinkRvTest.dat", false, false, true},
      {"marker in Files is not looked at", "Files/Benchmark.dat", false, false, false},
      {"folder named like a marker", "Benchmark.dat", true, false, false},
      {"name differs in case", "benchmark.dat", false, ignoresCase, false},
  };
  for (const Case& c : cases) {
    // Clears the marker of the round before. The static switches are not cleared here: after the
    // "link test" round, Initialize itself has to set that switch back to false.
    std::filesystem::remove_all(local_);
    std::filesystem::create_directories(local_);
    if (c.markerFile) {
      if (c.marksFolder)
        temp_.Folder(std::string("local/") + c.markerFile);
      else
        temp_.Write(std::string("local/") + c.markerFile, "");
    }
    EasterEggs::Initialize();
    EXPECT_EQ(EasterEggs::Benchmark(), c.benchmark) << c.name;
    EXPECT_EQ(EasterEggs::VanduLinkRvTest(), c.linkTest) << c.name;
  }
}

// The folder's path is UTF-8, also where the system's narrow code page is not (Windows).
TEST_F(EasterEggsTest, MarkersAreFoundInAFolderWithANonAsciiName) {
  // Written as bytes, so the name is UTF-8 whatever encoding the compiler assumes for the source.
  // The closing slash is needed because marker names are appended to this text.
  const std::string local = local_ + "L\xc3\xb6kal \xe6\x97\xa5\xe6\x9c\xac/";
  std::filesystem::create_directories(Halvex::OS::PathFromUtf8(local));
  std::ofstream(Halvex::OS::PathFromUtf8(local) / "Benchmark.dat").put('1');
  // Moves only the local folder, and must come before Initialize, which looks for the markers
  // where Directories points at that moment.
  Directories::Initialize(temp_.Folder("app"), local, temp_.Folder("common"), temp_.Folder("tmp"));
  std::ofstream(Halvex::OS::PathFromUtf8(local) / "VanduCloud.dat").put('1');

  EasterEggs::Initialize();
  EXPECT_TRUE(EasterEggs::Benchmark());
  EXPECT_FALSE(EasterEggs::VanduLinkRvTest());
  EXPECT_TRUE(EasterEggs::VanduCloudMode());
}

TEST_F(EasterEggsTest, InitializeSwitchesKeepTheirValueUntilTheNextInitialize) {
  temp_.Write("local/Benchmark.dat", "any contents");
  EasterEggs::Initialize();
  ASSERT_TRUE(EasterEggs::Benchmark());

  // Changes on disk after Initialize must not show in the two switches until it runs again. It
  // then has to clear one as well as set the other.
  std::filesystem::remove(local_ + "Benchmark.dat");
  temp_.Write("local/VanduLinkRvTest.dat", "");
  EXPECT_TRUE(EasterEggs::Benchmark());
  EXPECT_FALSE(EasterEggs::VanduLinkRvTest());

  EasterEggs::Initialize();
  EXPECT_FALSE(EasterEggs::Benchmark());
  EXPECT_TRUE(EasterEggs::VanduLinkRvTest());
}

// Initialize is not called here at all: the file's presence alone decides, and deleting it turns
// the mode off with the next call.
TEST_F(EasterEggsTest, CloudModeFollowsItsMarkerFileAtOnce) {
  EXPECT_EQ(EasterEggs::VanduCloudModeJudgeFile(), local_ + "VanduCloud.dat");
  EXPECT_FALSE(EasterEggs::VanduCloudMode());
  temp_.Write("local/VanduCloud.dat", "");
  EXPECT_TRUE(EasterEggs::VanduCloudMode());
  std::filesystem::remove(local_ + "VanduCloud.dat");
  EXPECT_FALSE(EasterEggs::VanduCloudMode());
}

TEST_F(EasterEggsTest, CloudLoginIsAnInMemoryFlagThatInitializeLeavesAlone) {
  EasterEggs::SetVanduCloudLogin(true);
  EXPECT_TRUE(EasterEggs::VanduCloudLogin());
  EasterEggs::Initialize();
  EXPECT_TRUE(EasterEggs::VanduCloudLogin());
  // Also puts the static flag back, so that a later test in the same process finds it false.
  EasterEggs::SetVanduCloudLogin(false);
  EXPECT_FALSE(EasterEggs::VanduCloudLogin());
}

// These three have no marker behind them, so files named after them change nothing.
TEST_F(EasterEggsTest, UnsetSwitchesStayFalseWhateverMarkersExist) {
  for (const char* name : {"VanduToGo.dat", "CheckTheVanduDrawings.dat", "VanduBetaCmd.dat"})
    temp_.Write(std::string("local/") + name, "");
  EasterEggs::Initialize();
  EXPECT_FALSE(EasterEggs::VanduToGoSetting());
  EXPECT_FALSE(EasterEggs::CheckTheVanduDrawings());
  EXPECT_FALSE(EasterEggs::VanduBetaCmd());
}

}  // namespace
