// What a replacement killed inside ReplaceFileW leaves on Windows: the old file renamed to its
// backup name ("<name>.old-" and eight letters or digits) and the finished new one still under
// its temporary name. The sweep a later start makes puts the old file back under its own name;
// a backup beside its file is removed; names of other forms are left alone.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "halvex/os/FileSystem.h"
#include "sample/SampleInstallation.h"
#include "support/TempDir.h"

namespace Halvex::Testing {
namespace {

namespace fs = std::filesystem;

// Written two minutes ago: what a later start finds of a killed writer.
std::string Left(const TempDir& dir, const std::string& name, const std::string& contents) {
  const std::string path = dir.Write(name, contents);
  fs::last_write_time(Sample::FsPath(path), fs::file_time_type::clock::now() - std::chrono::minutes(2));
  return path;
}

TEST(KilledReplacement, TheSweepPutsTheOldFileBackUnderItsName) {
  TempDir dir;
  const std::string backup = Left(dir, "Settings.xml.old-k3x9q2mz", "old contents");
  const std::string replacement = Left(dir, "Settings.xml.tmp-p0a7c1vd", "new contents");
  OS::RemoveStaleTemporaries(dir.Path(), false);
  EXPECT_EQ(ReadFile(dir.Path() + "Settings.xml"), "old contents");
  EXPECT_FALSE(FileExists(backup));
  EXPECT_FALSE(FileExists(replacement));
}

TEST(KilledReplacement, TheNextSaveOfTheFileFindsItsOldFileAndReplacesIt) {
  TempDir dir;
  const std::string backup = Left(dir, "Settings.xml.old-k3x9q2mz", "old contents");
  OS::ReplaceFileContents(dir.Path() + "Settings.xml", "newer contents");
  EXPECT_EQ(ReadFile(dir.Path() + "Settings.xml"), "newer contents");
  EXPECT_FALSE(FileExists(backup));
  EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{"Settings.xml"});
}

TEST(KilledReplacement, ABackupBesideItsFileIsRemoved) {
  TempDir dir;
  dir.Write("Settings.xml", "new contents");
  const std::string backup = Left(dir, "Settings.xml.old-k3x9q2mz", "old contents");
  OS::RemoveStaleTemporaries(dir.Path(), false);
  EXPECT_EQ(ReadFile(dir.Path() + "Settings.xml"), "new contents");
  EXPECT_FALSE(FileExists(backup));
}

TEST(KilledReplacement, NamesOfOtherFormsAreLeftAlone) {
  // The short form names no target; the others are not the backup form at all.
  for (const std::string name : {".hx.old-k3x9q2mz", "Settings.xml.old-K3X9Q2MZ", "Settings.xml.old-k3x9q2m",
                                 "Settings.xml.old-k3x9q2mzz", "Settings.xml.old_k3x9q2mz", ".old-k3x9q2mz"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    Left(dir, name, "kept");
    OS::RemoveStaleTemporaries(dir.Path(), false);
    EXPECT_EQ(NamesIn(dir.Path()), std::vector<std::string>{name});
  }
}

}  // namespace
}  // namespace Halvex::Testing
