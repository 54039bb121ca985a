// Start-ups killed while they restore the user's data folder. The user's Settings.xml (with a
// value of their own) is in the backup and damaged in the folder; a child runs
// Application::Initialize, which sets the damaged file aside and puts the backup back, and is
// killed (SIGKILL; TerminateProcess on Windows) at a random moment of it. Afterwards the last
// good backup must be complete, every user file must be its old or its new version or a copy
// set aside, and the next start must bring the user's value back, never the defaults.
// HALVEX_SAVE_KILLS sets the number of kills (the long run uses hundreds).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "ChildStep.h"
#include "RestoreStart.h"
#include "UserFolderRun.h"
#include "application/files/FolderReplace.h"
#include "application/platform/FolderTime.h"

namespace Halvex::Testing::Reliability {
namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Sample::SampleCopy;

int Kills() {
  const char* text = std::getenv("HALVEX_SAVE_KILLS");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 4;
}

// The next start sweeps what killed writers left only once it is old enough (Windows: a
// minute; nothing else tells a killed writer's file from one whose writer is just starting).
void AgeLeftovers(const std::string& root) {
  for (const std::string& leftover : TemporariesBelow(root)) {
    const fs::path path = Sample::FsPath(root + leftover);
    const auto earlier = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    if (fs::is_directory(path))
      SetFolderWriteTime(Sample::Utf8(path), earlier);
    else
      fs::last_write_time(path, earlier);
  }
}

TEST(RestoreKills, EveryKillKeepsTheBackupAndTheNextStartBringsTheUsersValuesBack) {
  if (const auto asked = StepAskedOfThisProcess()) RunAskedStepAndExit(RestoreStep(asked->step, CopyRoots{asked->root}));
  SampleCopy copy;
  const CopyRoots roots = RootsOf(copy);

  PrepareDamagedStart(copy);
  if (HasFatalFailure()) return;
  const FolderFiles oldFiles = FilesBelow(roots.User() + "Files");
  const FolderFiles backup = FilesBelow(roots.User() + "Files_Backup");
  ASSERT_TRUE(backup.count("Settings.xml"));
  std::chrono::steady_clock::duration startTime{};
  {
    ChildStep child("start", roots.root, RestoreStep("start", roots));
    ASSERT_TRUE(child.WaitUntilReady());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(child.Wait(), 0) << "the start fails without a kill";
    startTime = std::chrono::steady_clock::now() - started;
  }
  const FolderFiles newFiles = FilesBelow(roots.User() + "Files");
  ASSERT_EQ(newFiles.at("Settings.xml"), backup.at("Settings.xml")) << "the start does not restore";

  std::mt19937 random(std::random_device{}());
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(startTime).count() * 11 / 10 + 1;
  int killedMidway = 0;
  int lostSettings = 0;
  for (int round = 0; round < Kills(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    PrepareDamagedStart(copy);
    if (HasFatalFailure()) return;
    {
      ChildStep child("start", roots.root, RestoreStep("start", roots));
      ASSERT_TRUE(child.WaitUntilReady());
      std::this_thread::sleep_for(std::chrono::microseconds(random() % longest));
      child.Kill();
      if (child.Wait() == kKilled) ++killedMidway;
    }

    // What the kill left, before the next start: the last good backup whole (once its
    // interrupted swap, if any, is finished), and each user file old, new or set aside.
    App::Detail::RecoverFolder(roots.User() + "Files_Backup");
    App::Detail::RecoverFolder(roots.User() + "Files");
    App::Detail::WaitForBackgroundRemovals();
    EXPECT_EQ(FilesBelow(roots.User() + "Files_Backup"), backup) << "the last good backup is not whole";
    const FolderFiles now = FilesBelow(roots.User() + "Files");
    for (const auto& [name, contents] : now) {
      const auto old = oldFiles.find(name);
      const auto next = newFiles.find(name);
      const bool whole = (old != oldFiles.end() && old->second == contents) ||
                         (next != newFiles.end() && next->second == contents) || (IsSetAside(name) && contents == damagedSettings);
      EXPECT_TRUE(whole) << name << " is neither old, new nor set aside (" << contents.size() << " bytes)";
    }
    for (const auto& [name, contents] : oldFiles) {
      bool kept = now.count(name) > 0;
      for (const auto& [other, otherContents] : now) kept = kept || other.rfind(name + ".unreadable-", 0) == 0;
      EXPECT_TRUE(kept) << name << " vanished";
    }

    // The next start: the user's value, from the restored folder.
    AgeLeftovers(roots.root);
    const int verified = RunStep("verify", roots.root, RestoreStep("verify", roots));
    EXPECT_EQ(verified, 0) << "the next start has the defaults, not the user's value";
    if (verified != 0) ++lostSettings;
    EXPECT_EQ(FilesBelow(roots.User() + "Files_Backup").at("Settings.xml"), backup.at("Settings.xml"));
    EXPECT_EQ(TemporariesBelow(roots.root), std::vector<std::string>{}) << "leftovers stay after the next start";
    for (const auto& entry : fs::directory_iterator(Sample::FsPath(roots.User()))) {
      const std::string name = Sample::Utf8(entry.path().filename());
      EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name == "Files_ErrorBackup") << "left over: " << name;
    }
    if (HasFailure()) break;
  }
  RecordProperty("kills", killedMidway);
  RecordProperty("lost_settings", lostSettings);
  std::printf("restore: %d of %d kills landed before the start ended; settings lost %d times\n", killedMidway, Kills(),
              lostSettings);
}

}  // namespace
}  // namespace Halvex::Testing::Reliability
