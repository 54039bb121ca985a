// The start-up that must restore the user's data folder, on a nearly full disk and in a
// read-only folder (the conditions of DiskFull.h). The user's Settings.xml is in the backup and
// damaged in the folder. Starved, the start may fail to put the backup back; then the backup
// must be untouched and complete, every user file its old or new version or a copy set aside,
// and the user told. The next start, with room, must end with the user's value, never the
// defaults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChildStep.h"
#include "DiskFull.h"
#include "RestoreStart.h"
#include "UserFolderRun.h"
#include "application/files/FolderReplace.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/os/WriteFaults.h"

namespace Halvex::Testing::Reliability {
namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Sample::SampleCopy;

std::vector<Condition> Conditions() {
  std::vector<Condition> conditions{
      {"LimitNoRoom", Starve::WriteLimit, 0},
      {"LimitEightKiB", Starve::WriteLimit, 8192},
      {"LimitSixtyFourKiB", Starve::WriteLimit, 65536},
  };
  for (const auto& condition : SystemConditions()) conditions.push_back(condition);
  return conditions;
}

// What the starved child saw: "restored" (the user's value came back) and "told" (a failed
// restore was reported), one per line.
std::string ReportFile(const CopyRoots& copy) { return copy.root + "report.txt"; }

bool Starved(const Condition& condition, const CopyRoots& copy) {
  if (!EnterStarved(condition)) return false;
  if (condition.starve == Starve::WriteLimit) OS::LimitWrites(condition.freeBytes);
  StartOn(copy);
  App::Initialize(nullptr);
  OS::UnlimitWrites();
  App::Detail::WaitForBackgroundRemovals();
  std::ofstream report(Sample::FsPath(ReportFile(copy)), std::ios::trunc);
  if (App::StaticSettings::UndoMaxCount == usersUndoCount) report << "restored\n";
  for (const auto& failure : App::FailedBackups())
    if (failure.Kind == App::FailedBackup::Operation::Restore && !failure.Reason.empty()) report << "told\n";
  return true;
}

StepWork Step(const std::string& step, const Condition& condition, const CopyRoots& copy) {
  if (step != "starved") return RestoreStep(step, copy);
  return [condition, copy](const std::function<void()>&) { return Starved(condition, copy); };
}

void EmptyFolder(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(Sample::FsPath(folder))) fs::remove_all(entry.path());
}

class RestoreDiskFullTest : public ::testing::TestWithParam<Condition> {};

TEST_P(RestoreDiskFullTest, KeepsTheBackupTellsTheUserAndTheNextStartBringsTheValuesBack) {
  const Condition& condition = GetParam();
  if (const auto asked = StepAskedOfThisProcess())
    RunAskedStepAndExit(Step(asked->step, condition, CopyRoots{asked->root}));
  if (const std::string why = Unavailable(condition); !why.empty()) GTEST_SKIP() << why;

  SampleCopy copy;
  const CopyRoots roots = RootsOf(copy);
  PrepareDamagedStart(copy);
  if (HasFatalFailure()) return;
  const std::string saved = roots.root + "user-before/";
  CopyTree(roots.User(), saved);
  const FolderFiles oldFiles = FilesBelow(roots.User() + "Files");
  const FolderFiles backup = FilesBelow(roots.User() + "Files_Backup");

  // The start with room: what it makes of the folder.
  ASSERT_EQ(RunStep("verify", roots.root, Step("verify", condition, roots)), 0) << "the start does not restore";
  const FolderFiles newFiles = FilesBelow(roots.User() + "Files");
  EmptyFolder(roots.User());

  // The same start starved.
  std::unique_ptr<StarvedFolder> starved;
  if (condition.starve == Starve::WriteLimit)
    CopyTree(saved, roots.User());
  else
    starved = StarveUserFolder(condition, roots, saved);
  const int status = RunStep("starved", roots.root, Step("starved", condition, roots));
  if (starved) starved->AfterSave();
  ASSERT_EQ(status, 0) << "the starved start raised or could not run";
  std::ifstream in(Sample::FsPath(ReportFile(roots)));
  bool restored = false, told = false;
  for (std::string line; std::getline(in, line);) {
    restored = restored || line == "restored";
    told = told || line == "told";
  }

  EXPECT_EQ(FilesBelow(roots.User() + "Files_Backup"), backup) << "the last good backup is not whole";
  const FolderFiles now = FilesBelow(roots.User() + "Files");
  for (const auto& [name, contents] : now) {
    const auto old = oldFiles.find(name);
    const auto next = newFiles.find(name);
    const bool whole = (old != oldFiles.end() && old->second == contents) ||
                       (next != newFiles.end() && next->second == contents) ||
                       (IsSetAside(name) && contents == damagedSettings);
    EXPECT_TRUE(whole) << name << " is neither old, new nor set aside (" << contents.size() << " bytes)";
  }
  if (!restored) EXPECT_TRUE(told) << "the restore failed and the user was not told";
  if (condition.freeBytes == 0) EXPECT_FALSE(restored) << "restored without room or rights";

  // The next start, with room again (off the small disk, which goes with `starved`).
  const std::string after = roots.root + "user-after/";
  CopyTree(roots.User(), after);
  starved.reset();
  EmptyFolder(roots.User());
  CopyTree(after, roots.User());
  EXPECT_EQ(RunStep("verify", roots.root, Step("verify", condition, roots)), 0)
      << "the next start has the defaults, not the user's value";
  EXPECT_EQ(FilesBelow(roots.User() + "Files_Backup").at("Settings.xml"), backup.at("Settings.xml"));
}

INSTANTIATE_TEST_SUITE_P(Restore, RestoreDiskFullTest, ::testing::ValuesIn(Conditions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halvex::Testing::Reliability
