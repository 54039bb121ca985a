// Saves on a full disk and into read-only folders. Each save runs in a child on a copy of the
// sample installation whose user folder lies on a small file system filled to a few bytes
// short of what the save needs, or whose writes the OS seam cuts off after as many bytes, or
// which is read-only to the (unprivileged) child. Afterwards every
// file must be its old or its new version in full, a file that is not new must have been
// reported as a failed save (the settings) or the operation must have raised an error (ZIP
// extraction, the verified copy), no temporary or half-built folder may be left, and the last
// good backup must still be there and complete.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "SmallDisk.h"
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
namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Sample::SampleCopy;

constexpr uid_t Nobody = 65534;

// What a child reports back: one line per failed save, or "raised" when the operation raised.
std::string ReportFile(const SampleCopy& copy) { return copy.Root().Path() + "report.txt"; }
void Report(const SampleCopy& copy, const std::vector<std::string>& lines) {
  std::ofstream out(ReportFile(copy), std::ios::trunc);
  for (const auto& line : lines) out << line << "\n";
}
std::set<std::string> ReadReport(const SampleCopy& copy) {
  std::set<std::string> lines;
  std::ifstream in(ReportFile(copy));
  for (std::string line; std::getline(in, line);) lines.insert(line);
  return lines;
}

struct DiskCase {
  const char* name;
  std::function<void(const SampleCopy&)> prepare;  // as root, with room
  std::function<void(const SampleCopy&)> save;     // in the child; reports what failed
  // How the operation reports that it could not do its job.
  enum class Reports { FailedSaves, Raising, Nothing } reports;
};

std::vector<std::string> FailedSavePaths() {
  std::vector<std::string> paths;
  for (const auto& failed : App::FailedSaves()) {
    EXPECT_FALSE(failed.Reason.empty()) << failed.Path;
    paths.push_back(failed.Path);
  }
  return paths;
}

void Raising(const SampleCopy& copy, const std::function<void()>& operation) {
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

const std::vector<DiskCase>& Cases() {
  static const std::vector<DiskCase> cases{
      {"SettingsSave", [](const SampleCopy&) {},
       [](const SampleCopy& copy) {
         StartAndLoad(copy);
         App::StaticSettings::UndoMaxCount = 66;
         App::Terminate();
         Report(copy, FailedSavePaths());
       },
       DiskCase::Reports::FailedSaves},
      {"StartUpBackup",
       [](const SampleCopy& copy) {
         ASSERT_EQ(RunInChild([&] {
                     StartOn(copy);
                     App::Directories::BackupLocalDataFiles();
                     return true;
                   }),
                   0);
         OS::ReplaceFileContents(copy.User() + "Files/Drawing.dat", Incompressible());
       },
       [](const SampleCopy& copy) {
         StartOn(copy);
         App::Directories::BackupLocalDataFiles();
         Report(copy, {});
       },
       DiskCase::Reports::Nothing},
      {"ZipExtraction",
       [](const SampleCopy& copy) {
         fs::create_directories(copy.Temp() + "source");
         fs::create_directories(copy.User() + "Files/Extracted");
         OS::ReplaceFileContents(copy.Temp() + "source/Drawing.dat", Incompressible());
         OS::ReplaceFileContents(copy.Temp() + "source/Settings.xml", "new settings");
         App::Zip::Compress(copy.Temp() + "source/", copy.Temp() + "Drawing.zip", "", "");
         OS::ReplaceFileContents(copy.User() + "Files/Extracted/Settings.xml", "old settings");
       },
       [](const SampleCopy& copy) {
         Raising(copy, [&] { App::Zip::Decompress(copy.Temp() + "Drawing.zip", copy.User() + "Files/Extracted/"); });
       },
       DiskCase::Reports::Raising},
      {"VerifiedCopy",
       [](const SampleCopy& copy) {
         OS::ReplaceFileContents(copy.Temp() + "Drawing.dat", Incompressible());
         OS::ReplaceFileContents(copy.User() + "Files/Drawing.dat", "the previous drawing");
       },
       [](const SampleCopy& copy) {
         Raising(copy, [&] {
           Tools::FileCopy(copy.Temp() + "Drawing.dat", copy.User() + "Files/Drawing.dat", std::nullopt, false, 0, 100);
         });
       },
       DiskCase::Reports::Raising},
  };
  return cases;
}

// How the save is starved: a small file system filled to `freeBytes` short, the OS seam's write
// limit at `freeBytes` (where nothing can be mounted, this is the disk that fills up), or a
// read-only folder.
enum class Starve { SmallFileSystem, WriteLimit, ReadOnly };

struct Condition {
  const char* name;
  Starve starve;
  int64_t freeBytes;
};

const Condition Conditions[] = {
    {"NoRoom", Starve::SmallFileSystem, 0},       {"EightKiB", Starve::SmallFileSystem, 8192},
    {"SixtyFourKiB", Starve::SmallFileSystem, 65536}, {"LimitNoRoom", Starve::WriteLimit, 0},
    {"LimitEightKiB", Starve::WriteLimit, 8192},  {"LimitSixtyFourKiB", Starve::WriteLimit, 65536},
    {"ReadOnly", Starve::ReadOnly, 0},
};

void ChownTree(const std::string& root, uid_t user) {
  ASSERT_EQ(::chown(root.c_str(), user, user), 0);
  for (const auto& entry : fs::recursive_directory_iterator(root))
    ASSERT_EQ(::lchown(entry.path().c_str(), user, user), 0) << entry.path();
}

void SetFoldersWritable(const std::string& root, bool writable) {
  const auto perms = writable ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec
                              : fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(root, perms);
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_directory()) fs::permissions(entry.path(), perms);
}

void CopyTree(const std::string& from, const std::string& to) {
  fs::create_directories(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void EmptyFolder(const std::string& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

class DiskFullTest : public ::testing::TestWithParam<std::tuple<DiskCase, Condition>> {};

TEST_P(DiskFullTest, LeavesOldOrNewFilesReportsTheFailureAndKeepsTheBackup) {
  const auto& [diskCase, condition] = GetParam();
  const bool readOnly = condition.starve == Starve::ReadOnly;
  if (condition.starve == Starve::SmallFileSystem && !SmallDisk::Available())
    GTEST_SKIP() << "this machine does not allow a small file system; the write-limit cases stand in";
  if (readOnly && ::geteuid() != 0) GTEST_SKIP() << "needs root to hand the folder to an unprivileged user";

  SampleCopy copy;
  diskCase.prepare(copy);
  if (HasFatalFailure()) return;
  const std::string saved = copy.Root().Path() + "user-before/";
  CopyTree(copy.User(), saved);
  const FolderFiles oldFiles = FilesBelow(copy.User() + "Files/");
  const FolderFiles oldBackup = FilesBelow(copy.User() + "Files_Backup/");

  // What the save writes when nothing stops it.
  ASSERT_EQ(RunInChild([&] {
              diskCase.save(copy);
              return true;
            }),
            0);
  ASSERT_EQ(ReadReport(copy), std::set<std::string>{}) << "the save fails with room and rights";
  const FolderFiles newFiles = FilesBelow(copy.User() + "Files/");
  const FolderFiles newBackup = FilesBelow(copy.User() + "Files_Backup/");
  EmptyFolder(copy.User());

  // The same save again from the old state, starved of room or of rights.
  std::unique_ptr<SmallDisk> disk;
  if (readOnly) {
    CopyTree(saved, copy.User());
    ChownTree(copy.Root().Path(), Nobody);
    SetFoldersWritable(copy.User(), false);
  } else if (condition.starve == Starve::WriteLimit) {
    CopyTree(saved, copy.User());
  } else {
    disk = std::make_unique<SmallDisk>(copy.User(), 16 << 20);
    CopyTree(saved, copy.User());
    disk->FillLeaving(condition.freeBytes);
  }
  const int status = RunInChild([&] {
    if (readOnly && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) return false;
    if (condition.starve == Starve::WriteLimit) OS::LimitWrites(condition.freeBytes);
    diskCase.save(copy);
    return true;
  });
  if (readOnly) SetFoldersWritable(copy.User(), true);
  ASSERT_EQ(status, 0) << "the child could not run the save, or the save raised where it must not";
  const std::set<std::string> report = ReadReport(copy);

  const FolderFiles nowFiles = FilesBelow(copy.User() + "Files/");
  const FolderFiles nowBackup = FilesBelow(copy.User() + "Files_Backup/");
  const bool allNew = nowFiles == newFiles && nowBackup == newBackup;
  for (const auto& [name, contents] : nowFiles) {
    const auto old = oldFiles.find(name);
    const auto next = newFiles.find(name);
    const bool isOld = old != oldFiles.end() && old->second == contents;
    const bool isNew = next != newFiles.end() && next->second == contents;
    EXPECT_TRUE(isOld || isNew) << name << " is partial (" << contents.size() << " bytes)";
    if (!isNew && diskCase.reports == DiskCase::Reports::FailedSaves)
      EXPECT_TRUE(report.count(copy.User() + "Files/" + name)) << name << " was not saved and not reported";
  }
  for (const auto& [name, contents] : oldFiles) EXPECT_TRUE(nowFiles.count(name)) << name << " was lost";
  for (const auto& path : report) {
    if (path == "raised") continue;
    const std::string name = fs::relative(path, copy.User() + "Files/").string();
    EXPECT_EQ(nowFiles.count(name) ? nowFiles.at(name) : "", oldFiles.count(name) ? oldFiles.at(name) : "")
        << "a save reported as failed changed " << name;
  }
  if (diskCase.reports == DiskCase::Reports::Raising)
    EXPECT_EQ(report.count("raised") == 1, !allNew) << "raised without a failure, or failed without raising";
  if (condition.freeBytes == 0) EXPECT_FALSE(allNew) << "the save succeeded without room or rights";
  if (diskCase.reports == DiskCase::Reports::FailedSaves && !allNew) EXPECT_FALSE(report.empty());

  // The backup is the last good one or the new one, whole.
  EXPECT_TRUE(nowBackup == oldBackup || nowBackup == newBackup) << "the backup is incomplete";
  EXPECT_EQ(TemporariesBelow(copy.User()), std::vector<std::string>{}) << "a temporary was left";
  for (const auto& entry : fs::directory_iterator(copy.User())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name.rfind(".filler-", 0) == 0) << "left: " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Saves, DiskFullTest,
                         ::testing::Combine(::testing::ValuesIn(Cases()), ::testing::ValuesIn(Conditions)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace Halvex::Testing::Reliability
