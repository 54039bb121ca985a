// Saves on a full disk and into read-only folders. Each save runs in a child on a copy of the
// sample installation whose writes the OS seam cuts off after a few bytes, or (POSIX) whose user
// folder lies on a small file system filled to a few bytes short of what the save needs, or
// which is read-only to the (unprivileged) child. Afterwards every
// file must be its old or its new version in full, a file that is not new must have been
// reported as a failed save (the settings) or the operation must have raised an error (ZIP
// extraction, the verified copy), no temporary or half-built folder may be left, and the last
// good backup must still be there and complete.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "ChildStep.h"
#include "DiskFull.h"
#include "UserFolderRun.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/application/files/Zip.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/WriteFaults.h"

namespace Halvex::Testing::Reliability {

namespace fs = std::filesystem;

void CopyTree(const std::string& from, const std::string& to) {
  fs::create_directories(Sample::FsPath(to));
  // Entry by entry: the MinGW runtime's recursive copy finds no source ending in a separator.
  for (const auto& entry : fs::directory_iterator(Sample::FsPath(from)))
    fs::copy(entry.path(), Sample::FsPath(to) / entry.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

namespace {

namespace App = Halvex::Application;
using Sample::SampleCopy;

// What a child reports back: one line per failed save, or "raised" when the operation raised.
std::string ReportFile(const CopyRoots& copy) { return copy.root + "report.txt"; }
void Report(const CopyRoots& copy, const std::vector<std::string>& lines) {
  std::ofstream out(Sample::FsPath(ReportFile(copy)), std::ios::trunc);
  for (const auto& line : lines) out << line << "\n";
}
// A path in one form whatever separators built it (Windows reports "user/Files\\name").
std::string SamePath(const std::string& path) {
  return path == "raised" ? path : Sample::GenericUtf8(Sample::FsPath(path).lexically_normal());
}
std::set<std::string> ReadReport(const CopyRoots& copy) {
  std::set<std::string> lines;
  std::ifstream in(Sample::FsPath(ReportFile(copy)));
  for (std::string line; std::getline(in, line);) lines.insert(SamePath(line));
  return lines;
}

struct DiskCase {
  const char* name;
  std::function<void(const CopyRoots&)> childPrepare;  // with room, in a child of its own (may be empty)
  std::function<void(const CopyRoots&)> prepare;       // with room, here, after childPrepare
  std::function<void(const CopyRoots&)> save;          // in the child; reports what failed
  // How the operation reports that it could not do its job.
  enum class Reports { FailedSaves, Raising, Nothing } reports;
};

// By name in the test listings, not as bytes.
void PrintTo(const DiskCase& diskCase, std::ostream* out) { *out << diskCase.name; }

std::vector<std::string> FailedSavePaths() {
  std::vector<std::string> paths;
  for (const auto& failed : App::FailedSaves()) {
    EXPECT_FALSE(failed.Reason.empty()) << failed.Path;
    paths.push_back(failed.Path);
  }
  return paths;
}

void Raising(const CopyRoots& copy, const std::function<void()>& operation) {
  try {
    operation();
    Report(copy, {});
  } catch (const std::exception&) {
    Report(copy, {"raised"});
  }
}

// A megabyte that does not compress away.
std::string Incompressible() {
  std::string bytes;
  uint32_t x = 12345;
  while (bytes.size() < 1000000) {
    x = x * 1103515245 + 12345;
    bytes += static_cast<char>(x >> 16);
  }
  return bytes;
}

void Nothing(const CopyRoots&) {}

const std::vector<DiskCase>& Cases() {
  static const std::vector<DiskCase> cases{
      {"SettingsSave", nullptr, Nothing,
       [](const CopyRoots& copy) {
         StartAndLoad(copy);
         App::StaticSettings::UndoMaxCount = 66;
         App::Terminate();
         Report(copy, FailedSavePaths());
       },
       DiskCase::Reports::FailedSaves},
      {"StartUpBackup",
       [](const CopyRoots& copy) {
         StartOn(copy);
         App::Directories::BackupLocalDataFiles();
       },
       [](const CopyRoots& copy) {
         OS::ReplaceFileContents(copy.User() + "Files/Drawing.dat", Incompressible());
       },
       [](const CopyRoots& copy) {
         StartOn(copy);
         App::Directories::BackupLocalDataFiles();
         Report(copy, {});
       },
       DiskCase::Reports::Nothing},
      {"ZipExtraction", nullptr,
       [](const CopyRoots& copy) {
         fs::create_directories(Sample::FsPath(copy.Temp() + "source"));
         fs::create_directories(Sample::FsPath(copy.User() + "Files/Extracted"));
         OS::ReplaceFileContents(copy.Temp() + "source/Drawing.dat", Incompressible());
         OS::ReplaceFileContents(copy.Temp() + "source/Settings.xml", "new settings");
         App::Zip::Compress(copy.Temp() + "source/", copy.Temp() + "Drawing.zip", "", "");
         OS::ReplaceFileContents(copy.User() + "Files/Extracted/Settings.xml", "old settings");
       },
       [](const CopyRoots& copy) {
         Raising(copy, [&] { App::Zip::Decompress(copy.Temp() + "Drawing.zip", copy.User() + "Files/Extracted/"); });
       },
       DiskCase::Reports::Raising},
      {"VerifiedCopy", nullptr,
       [](const CopyRoots& copy) {
         OS::ReplaceFileContents(copy.Temp() + "Drawing.dat", Incompressible());
         OS::ReplaceFileContents(copy.User() + "Files/Drawing.dat", "the previous drawing");
       },
       [](const CopyRoots& copy) {
         Raising(copy, [&] {
           Tools::FileCopy(copy.Temp() + "Drawing.dat", copy.User() + "Files/Drawing.dat", std::nullopt, false, 0, 100);
         });
       },
       DiskCase::Reports::Raising},
  };
  return cases;
}

// The write limit starves a save on every system; the others are the system's own.
std::vector<Condition> Conditions() {
  std::vector<Condition> conditions{
      {"LimitNoRoom", Starve::WriteLimit, 0},
      {"LimitEightKiB", Starve::WriteLimit, 8192},
      {"LimitSixtyFourKiB", Starve::WriteLimit, 65536},
  };
  for (const auto& condition : SystemConditions()) conditions.push_back(condition);
  return conditions;
}

// The steps a child runs, by name: the case's preparation, its save with room, its save starved.
bool RunCaseStep(const std::string& step, const DiskCase& diskCase, const Condition& condition,
                 const CopyRoots& copy) {
  if (step == "prepare") {
    diskCase.childPrepare(copy);
  } else if (step == "save") {
    diskCase.save(copy);
  } else {
    if (!EnterStarved(condition)) return false;
    if (condition.starve == Starve::WriteLimit) OS::LimitWrites(condition.freeBytes);
    diskCase.save(copy);
    OS::UnlimitWrites();
  }
  return true;
}

StepWork Step(const std::string& step, const DiskCase& diskCase, const Condition& condition, const CopyRoots& copy) {
  return [step, &diskCase, condition, copy](const std::function<void()>&) {
    return RunCaseStep(step, diskCase, condition, copy);
  };
}

void EmptyFolder(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(Sample::FsPath(folder))) fs::remove_all(entry.path());
}

class DiskFullTest : public ::testing::TestWithParam<std::tuple<DiskCase, Condition>> {};

TEST_P(DiskFullTest, LeavesOldOrNewFilesReportsTheFailureAndKeepsTheBackup) {
  const auto& [diskCase, condition] = GetParam();
  // A child started on this test for one of its steps (Windows) does that step and ends.
  if (const auto asked = StepAskedOfThisProcess())
    RunAskedStepAndExit(Step(asked->step, diskCase, condition, CopyRoots{asked->root}));
  if (const std::string why = Unavailable(condition); !why.empty()) GTEST_SKIP() << why;

  SampleCopy copy;
  const CopyRoots roots = RootsOf(copy);
  if (diskCase.childPrepare) {
    ASSERT_EQ(RunStep("prepare", roots.root, Step("prepare", diskCase, condition, roots)), 0);
  }
  diskCase.prepare(roots);
  if (HasFatalFailure()) return;
  const std::string saved = roots.root + "user-before/";
  CopyTree(roots.User(), saved);
  const FolderFiles oldFiles = FilesBelow(roots.User() + "Files/");
  const FolderFiles oldBackup = FilesBelow(roots.User() + "Files_Backup/");

  // What the save writes when nothing stops it.
  ASSERT_EQ(RunStep("save", roots.root, Step("save", diskCase, condition, roots)), 0);
  ASSERT_EQ(ReadReport(roots), std::set<std::string>{}) << "the save fails with room and rights";
  const FolderFiles newFiles = FilesBelow(roots.User() + "Files/");
  const FolderFiles newBackup = FilesBelow(roots.User() + "Files_Backup/");
  EmptyFolder(roots.User());

  // The same save again from the old state, starved of room or of rights.
  std::unique_ptr<StarvedFolder> starved;
  if (condition.starve == Starve::WriteLimit)
    CopyTree(saved, roots.User());
  else
    starved = StarveUserFolder(condition, roots, saved);
  const int status = RunStep("starved", roots.root, Step("starved", diskCase, condition, roots));
  if (starved) starved->AfterSave();
  ASSERT_EQ(status, 0) << "the child could not run the save, or the save raised where it must not";
  const std::set<std::string> report = ReadReport(roots);

  const FolderFiles nowFiles = FilesBelow(roots.User() + "Files/");
  const FolderFiles nowBackup = FilesBelow(roots.User() + "Files_Backup/");
  const bool allNew = nowFiles == newFiles && nowBackup == newBackup;
  for (const auto& [name, contents] : nowFiles) {
    const auto old = oldFiles.find(name);
    const auto next = newFiles.find(name);
    const bool isOld = old != oldFiles.end() && old->second == contents;
    const bool isNew = next != newFiles.end() && next->second == contents;
    EXPECT_TRUE(isOld || isNew) << name << " is partial (" << contents.size() << " bytes)";
    if (!isNew && diskCase.reports == DiskCase::Reports::FailedSaves) {
      EXPECT_TRUE(report.count(SamePath(roots.User() + "Files/" + name)))
          << name << " was not saved and not reported; reported: " << ::testing::PrintToString(report);
    }
  }
  for (const auto& [name, contents] : oldFiles) EXPECT_TRUE(nowFiles.count(name)) << name << " was lost";
  for (const auto& path : report) {
    if (path == "raised") continue;
    const std::string name =
        Sample::GenericUtf8(fs::relative(Sample::FsPath(path), Sample::FsPath(roots.User() + "Files/")));
    EXPECT_EQ(nowFiles.count(name) ? nowFiles.at(name) : "", oldFiles.count(name) ? oldFiles.at(name) : "")
        << "a save reported as failed changed " << name;
  }
  if (diskCase.reports == DiskCase::Reports::Raising) {
    EXPECT_EQ(report.count("raised") == 1, !allNew) << "raised without a failure, or failed without raising";
  }
  if (condition.freeBytes == 0) {
    EXPECT_FALSE(allNew) << "the save succeeded without room or rights";
  }
  if (diskCase.reports == DiskCase::Reports::FailedSaves && !allNew) {
    EXPECT_FALSE(report.empty());
  }

  // The backup is the last good one or the new one, whole.
  EXPECT_TRUE(nowBackup == oldBackup || nowBackup == newBackup) << "the backup is incomplete";
  EXPECT_EQ(TemporariesBelow(roots.User()), std::vector<std::string>{}) << "a temporary was left";
  for (const auto& entry : fs::directory_iterator(Sample::FsPath(roots.User()))) {
    const std::string name = Sample::Utf8(entry.path().filename());
    EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name.rfind(".filler-", 0) == 0) << "left: " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, DiskFullTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::ValuesIn(Conditions())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace Halvex::Testing::Reliability
