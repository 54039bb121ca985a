// The user's files that the facade reads and later writes back: a damaged one is set aside
// and reported before anything can replace it, and a save that fails is reported with its
// path and reason while the other files are still written.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FacadeInstallation.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/settings/PrintPens.h"
#include "halvex/application/application/UserInformation.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/RecentFiles.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Testing::FacadeInstallation;

constexpr const char* damaged = "<?xml version=\"1.0\"?><Settings format=\"1\"><Item key=";

using Testing::BeyondAsciiFolder;

// The files beside `path` that it was set aside as.
std::vector<std::string> SetAsideCopies(const std::string& path) {
  std::vector<std::string> copies;
  const std::filesystem::path file = OS::PathFromUtf8(path);
  const std::string prefix = OS::Utf8FromPath(file.filename()) + ".unreadable-";
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    if (OS::Utf8FromPath(entry.path().filename()).rfind(prefix, 0) == 0) copies.push_back(OS::Utf8FromPath(entry.path()));
  }
  return copies;
}

// The file, and the folder the whole installation lies in ("" for the test's own folder).
class UserFileProtectionTest : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {
 protected:
  std::string UserFile(const std::string& name) const { return install.LocalDataFiles() + name; }
  FacadeInstallation install{RunModeFlags::Normal, std::get<1>(GetParam())};
};

// Each file is read by Load and written by Terminate (the language pack already by Load,
// when a destination it names is missing).
TEST_P(UserFileProtectionTest, ADamagedFileIsSetAsideAndReportedBeforeItIsWrittenAgain) {
  const std::string path = UserFile(std::get<0>(GetParam()));
  FacadeInstallation::Write(path, damaged);
  Load();
  Terminate();

  const std::vector<std::string> copies = SetAsideCopies(path);
  ASSERT_EQ(copies.size(), 1u) << "the damaged file was replaced without a copy";
  EXPECT_EQ(ReadFile(copies[0]), damaged);
  const std::vector<UnreadableSettingsFile> reported = UnreadableFiles();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], (UnreadableSettingsFile{path, copies[0]}));
  EXPECT_EQ(LocalSettingsData::UnreadableFiles(), reported);
  EXPECT_TRUE(FailedSaves().empty());
}

INSTANTIATE_TEST_SUITE_P(FacadeFiles, UserFileProtectionTest,
                         ::testing::Combine(::testing::Values("Parameters.xml", "DebugFlags.xml",
                                                              "SpotPartsTreeLanguagePack.xml"),
                                            ::testing::Values("", BeyondAsciiFolder)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param);
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name + (*std::get<1>(info.param) ? "_BeyondAscii" : "");
                         });

// Files read and written back outside Load and Terminate.
class OtherUserFilesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OtherUserFilesTest, AreProtectedTheSameWay) {
  struct Case {
    std::string path;
    std::function<void()> readAndWrite;
  };
  FacadeInstallation install(RunModeFlags::Normal, GetParam());
  const std::vector<Case> cases = {
      {install.LocalDataFiles() + "Infomation.xml",
       [&] {
         Directories::Initialize(Directories::Startup(), Directories::LocalData(), Directories::CommonData(),
                                 Directories::Temporary());
         Directories::SetAutoBackupDirectory("/backups/");
       }},
      {install.LocalDataFiles() + "PrintPenWidths.dat",
       [] {
         std::shared_ptr<Tools::PrintPenWidths> widths;
         std::shared_ptr<Tools::PrintPenColors> colors;
         CreatePrintPenSetings(widths, colors);
         SavePrintPenSetings(widths, colors);
       }},
      {UserUpdateDataFolder() + "/UserInfo.dat", [] { SetUserInfo(GetUserInfo()); }},
  };
  for (const Case& c : cases) {
    FacadeInstallation::Write(c.path, damaged);
    c.readAndWrite();
    const std::vector<std::string> copies = SetAsideCopies(c.path);
    ASSERT_EQ(copies.size(), 1u) << c.path;
    EXPECT_EQ(ReadFile(copies[0]), damaged) << c.path;
    EXPECT_TRUE(FileExists(c.path)) << "written anew: " << c.path;
  }
  EXPECT_EQ(UnreadableFiles().size(), cases.size());
}

INSTANTIATE_TEST_SUITE_P(Folders, OtherUserFilesTest, ::testing::Values("", BeyondAsciiFolder),
                         [](const auto& info) { return std::string(*info.param ? "BeyondAscii" : "Ascii"); });

TEST(UserFileProtection, ADamagedParametersFileKeepsNothingOfTheDefaultsOverTheUsersCopy) {
  FacadeInstallation install;
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"Default.Key", "1"}}));
  const std::string user = install.LocalDataFiles() + "Parameters.xml";
  FacadeInstallation::Write(user, damaged);
  Load();
  // The defaults still apply for this run.
  EXPECT_EQ(Parameters()->Item("Default.Key"), "1");
  SaveParameters();
  ASSERT_EQ(SetAsideCopies(user).size(), 1u);
  EXPECT_EQ(ReadFile(SetAsideCopies(user)[0]), damaged);
}

// A folder standing where a file is to be written makes its save fail for every user,
// root included.
TEST(FailedSaves, ATerminateThatCannotWriteOneFileWritesTheOthersAndReportsIt) {
  FacadeInstallation install;
  const std::string parameters = install.LocalDataFiles() + "Parameters.xml";
  std::filesystem::create_directories(parameters);
  Load();
  DebugFlags()->SetEnabled(true);
  Terminate();

  const std::vector<FailedSave> failed = FailedSaves();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Path, parameters);
  EXPECT_NE(failed[0].Reason.find(parameters), std::string::npos) << failed[0].Reason;
  EXPECT_EQ(LocalSettingsData::FailedSaves(), failed);
  EXPECT_TRUE(FileExists(install.LocalDataFiles() + "DebugFlags.xml"));
  EXPECT_TRUE(FileExists(install.LocalDataFiles() + "Settings.xml"));
}

TEST(FailedSaves, EveryLocalSettingsFileThatFailsIsReportedOnce) {
  FacadeInstallation install;
  const std::vector<std::string> blocked = {install.LocalDataFiles() + "Settings.xml",
                                            install.LocalDataFiles() + "DebugFlags.xml"};
  for (const std::string& path : blocked) std::filesystem::create_directories(path);
  Load();
  Terminate();
  std::vector<std::string> paths;
  for (const FailedSave& save : FailedSaves()) paths.push_back(save.Path);
  EXPECT_EQ(paths, blocked);
  EXPECT_TRUE(FileExists(install.LocalDataFiles() + "Parameters.xml"));
}

TEST(StaleTemporaries, LoadRemovesTheLeftoversOfSavesKilledInAnEarlierRun) {
  FacadeInstallation install;
  const std::string leftover =
      FacadeInstallation::Write(install.LocalDataFiles() + "Parameters.xml.tmp-k1lled00", "half a file");
  const std::string nested = FacadeInstallation::Write(install.LocalDataFiles() + "Sub/Weight.xml.tmp-k1lled01", "x");
  const std::string usersOwn = FacadeInstallation::Write(install.LocalDataFiles() + "Notes.tmp-mine", "kept");
  // Killed in an earlier run, so written a while ago: on Windows the sweep also leaves alone a
  // temporary written within the last minute.
  for (const std::string& path : {leftover, nested, usersOwn}) {
    std::filesystem::last_write_time(Halvex::OS::PathFromUtf8(path),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10));
  }
  Load();
  EXPECT_FALSE(FileExists(leftover));
  EXPECT_FALSE(FileExists(nested));
  EXPECT_TRUE(FileExists(usersOwn));
}

// A host that never loads the recent lists must not have them emptied in the user's file.
TEST(RecentListsAtShutDown, AListThatWasNeverLoadedIsNotWrittenOverTheUsersOwn) {
  FacadeInstallation install;
  FacadeInstallation::Write(install.LocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"RecentFile.0", "/drawings/kept.vdd"},
                                                             {"RecentCommand.0", "Cmd.Kept"}}));
  Load();
  Terminate();
  Tools::SettingsProvider saved;
  ASSERT_TRUE(saved.Load(install.LocalDataFiles() + "Parameters.xml"));
  EXPECT_EQ(saved.Item("RecentFile.0"), "/drawings/kept.vdd");
  EXPECT_EQ(saved.Item("RecentCommand.0"), "Cmd.Kept");

  // Once loaded, the lists are written back as they are.
  RecentFiles::Load();
  RecentFiles::Add("/drawings/new.vdd");
  SaveParameters();
  ASSERT_TRUE(saved.Load(install.LocalDataFiles() + "Parameters.xml"));
  EXPECT_EQ(saved.Item("RecentFile.0"), "/drawings/new.vdd");
  EXPECT_EQ(saved.Item("RecentFile.1"), "/drawings/kept.vdd");
}

// A restore killed after it moved the user's folder aside and before the complete new one
// took its name: the next start finds the user's data where it belongs.
TEST(InterruptedRestore, LoadPutsTheCompleteNewFolderInPlaceFirst) {
  FacadeInstallation install;
  std::string folder = install.LocalDataFiles();
  folder.pop_back();
  std::filesystem::remove_all(folder);
  FacadeInstallation::Write(folder + ".ready/Parameters.xml",
                            FacadeInstallation::SettingsXml({{"Restored.Key", "1"}}));
  FacadeInstallation::Write(folder + ".old/Parameters.xml", FacadeInstallation::SettingsXml({{"Old.Key", "1"}}));
  Load();
  EXPECT_EQ(Parameters()->Item("Restored.Key"), "1");
  EXPECT_FALSE(std::filesystem::exists(folder + ".ready"));
  EXPECT_FALSE(std::filesystem::exists(folder + ".old"));
}

TEST(FailedSaves, NoneBeforeAnythingWasWritten) {
  FacadeInstallation install;
  Load();
  Terminate();
  EXPECT_TRUE(FailedSaves().empty());
  EXPECT_TRUE(UnreadableFiles().empty());
}

}  // namespace
}  // namespace Halvex::Application
