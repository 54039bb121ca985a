// Reference files in folders whose names are not ASCII, as a user's profile folder often is:
// the UTF-8 names must reach the file system as the same characters (on Windows a plain
// std::string given to std::filesystem is read in the ANSI code page).
#include <gtest/gtest.h>

#include <string>

#include "halvex/os/PathSeparator.h"
#include "halvex/tools/reference/Cursors.h"
#include "halvex/tools/reference/NotifyUpdateInfo.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::FileExists;
using Halvex::Testing::TempDir;

// "Tanaka Ü" with the family name in kanji.
const std::string Profile = "\xE7\x94\xB0\xE4\xB8\xAD \xC3\x9C";

TEST(NonAsciiFolders, CursorsAreFoundByTheirOwnNames) {
  TempDir dir;
  const std::string folder = dir.Folder(Profile + "/Cursors");
  const std::string pen = dir.Write(Profile + "/Cursors/\xE3\x83\x9A\xE3\x83\xB3.cur", "cursor");  // ペン
  Cursors cursors;
  cursors.Load(folder);
  const Cursor found = cursors.Item("\xE3\x83\x9A\xE3\x83\xB3");
  EXPECT_EQ(found.Name, "\xE3\x83\x9A\xE3\x83\xB3");
  EXPECT_EQ(found.FilePath, pen);
}

TEST(NonAsciiFolders, TheUpdateSettingIsSavedInItsFolder) {
  TempDir dir;
  NotifyUpdateInfo info(dir.Path() + Profile + Halvex::OS::PathSeparator + "UpdateInfo");
  info.LatestVersion = "7.1.3.120";
  ASSERT_TRUE(info.SaveSetting());  // creates the folder
  NotifyUpdateInfo reloaded(dir.Path() + Profile + Halvex::OS::PathSeparator + "UpdateInfo");
  ASSERT_TRUE(reloaded.LoadSetting());
  EXPECT_EQ(reloaded.LatestVersion, "7.1.3.120");
  EXPECT_TRUE(FileExists(reloaded.SettingFilePath()));
}

TEST(NonAsciiFolders, ASharingLockIsTakenAndReleased) {
  TempDir dir;
  const std::string shared = dir.Folder(Profile + "/shared");
  SharingSettings settings(false);
  settings.SetSharingModeLibrary(true);
  settings.SetLibraryDirectory(shared);
  ASSERT_TRUE(settings.LockLibrary());
  EXPECT_TRUE(FileExists(shared + SharingSettings::LibraryLockFileName));
  settings.UnlockLibrary();
  EXPECT_FALSE(FileExists(shared + SharingSettings::LibraryLockFileName));
}

}  // namespace
