// Saves killed at random moments. A child process performs one save on a copy of the sample
// installation and is sent SIGKILL at a random moment of it; then every file the save writes
// must hold either its old or its new contents in full, the leftovers of the killed writer
// must be swept, the backup must be the previous complete one or the new complete one, and a
// fresh start must read every user file. HALVEX_SAVE_KILLS sets the kills per save (the long
// run uses hundreds).

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "UserFolderRun.h"
#include "application/files/FolderReplace.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/application/files/Zip.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/documentdata/LocalSettingsData.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Testing::Reliability {
namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Sample::SampleCopy;

int KillsPerSave() {
  const char* text = std::getenv("HALVEX_SAVE_KILLS");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 8;
}

struct SaveCase {
  const char* name;
  // Run in the parent on the fresh copy before the child starts (in a child of its own when
  // it needs the library's state).
  std::function<void(const SampleCopy&)> prepare;
  // Run in the child: what comes before the save (untimed), then the save itself.
  std::function<void(const SampleCopy&)> before;
  std::function<void(const SampleCopy&)> save;
  // Folders (relative to the copy) whose files must each be old or new in full.
  std::vector<std::string> fileByFile;
  // Folders (relative to the copy) that must be old or new as a whole.
  std::vector<std::string> whole;
};

void Nothing(const SampleCopy&) {}

void MakeBackup(const SampleCopy& copy) {
  ASSERT_EQ(RunInChild([&] {
              StartOn(copy);
              App::Directories::BackupLocalDataFiles();
              return true;
            }),
            0);
  // The user's folder moves on after the backup, so the next backup differs from it.
  const std::string settings = copy.User() + "Files/Settings.xml";
  std::string text = ReadFile(settings);
  text.insert(text.rfind("</"), "<!-- changed since the last backup -->");
  OS::ReplaceFileContents(settings, text);
  OS::ReplaceFileContents(copy.User() + "Files/Added.dat", std::string(300000, 'a'));
}

void MakeArchive(const SampleCopy& copy) {
  ASSERT_EQ(RunInChild([&] {
              App::Zip::Compress(copy.Install() + "Files/", copy.Temp() + "Files.zip", "", "");
              return true;
            }),
            0);
}

// Settings to copy over the user's, large enough to take many chunks to write.
void MakeLargeSettings(const SampleCopy& copy) {
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(copy.User() + "Files/Settings.xml"));
  for (int i = 0; i < 40000; ++i) settings.SetValue("Reliability.Filler." + std::to_string(i), i);
  ASSERT_TRUE(settings.Save(copy.Temp() + "Large.xml"));
}

const std::vector<SaveCase>& Cases() {
  static const std::vector<SaveCase> cases{
      {"Terminate", Nothing,
       [](const SampleCopy& copy) {
         StartAndLoad(copy);
         App::StaticSettings::UndoMaxCount = 77;
       },
       [](const SampleCopy&) { App::Terminate(); },
       {"user/Files"},
       {}},
      {"SetData", Nothing,
       [](const SampleCopy& copy) { StartAndLoad(copy); },
       [](const SampleCopy&) {
         const auto snapshot = App::LocalSettingsData::GetData(false);
         snapshot->LocalSettings->SetValue("StaticSettings.UndoMaxCount", "81");
         App::LocalSettingsData::SetData(*snapshot, false, false);
       },
       {"user/Files"},
       {}},
      {"ZipCompress", MakeArchive, Nothing,
       [](const SampleCopy& copy) {
         App::Zip::Compress(copy.User() + "Files/", copy.Temp() + "Files.zip", "", "");
       },
       {"temp"},
       {}},
      {"FileCopy", MakeLargeSettings, Nothing,
       [](const SampleCopy& copy) {
         Tools::FileCopy(copy.Temp() + "Large.xml", copy.User() + "Files/Settings.xml", std::nullopt, false, 0, 100);
       },
       {"user/Files"},
       {}},
      {"BackupLocalDataFiles", MakeBackup, [](const SampleCopy& copy) { StartOn(copy); },
       [](const SampleCopy&) { App::Directories::BackupLocalDataFiles(); },
       {"user/Files"},
       {"user/Files_Backup"}},
  };
  return cases;
}

// The copy back to the sample's state, at the same paths (saved files may name them).
void Reset(const SampleCopy& copy, const SaveCase& saveCase) {
  for (const auto& entry : fs::directory_iterator(copy.Root().Path())) fs::remove_all(entry.path());
  fs::copy(fs::path(Sample::Folder()), fs::path(copy.Root().Path()), fs::copy_options::recursive);
  // One time on every file, so that an archive of them comes out the same byte for byte.
  const auto time = fs::last_write_time(Sample::Path("README.md"));
  for (const auto& entry : fs::recursive_directory_iterator(copy.Root().Path()))
    fs::last_write_time(entry.path(), time);
  saveCase.prepare(copy);
}

struct Snapshot {
  std::vector<FolderFiles> fileByFile;
  std::vector<FolderFiles> whole;
};

Snapshot Take(const SampleCopy& copy, const SaveCase& saveCase) {
  Snapshot snapshot;
  for (const auto& folder : saveCase.fileByFile)
    snapshot.fileByFile.push_back(FilesBelow(copy.Root().Path() + folder));
  for (const auto& folder : saveCase.whole) snapshot.whole.push_back(FilesBelow(copy.Root().Path() + folder));
  return snapshot;
}

// Starts the save in a child and returns once the child is about to save.
pid_t StartSave(const SampleCopy& copy, const SaveCase& saveCase) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = Spawn([&] {
    ::close(ready[0]);
    saveCase.before(copy);
    const char go = 'g';
    if (::write(ready[1], &go, 1) != 1) return false;
    saveCase.save(copy);
    return true;
  });
  ::close(ready[1]);
  char go = 0;
  const bool started = ::read(ready[0], &go, 1) == 1;
  ::close(ready[0]);
  return started ? child : -child;
}

class SaveKillsTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveKillsTest, EveryKillLeavesOldOrNewFilesThatTheNextStartReads) {
  const SaveCase& saveCase = GetParam();
  SampleCopy copy;

  // The old and the new state, and how long the save takes when it runs to its end.
  Reset(copy, saveCase);
  const Snapshot before = Take(copy, saveCase);
  pid_t child = StartSave(copy, saveCase);
  ASSERT_GT(child, 0);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(Wait(child), 0) << "the save fails without a kill";
  const auto saveTime = std::chrono::steady_clock::now() - started;
  const Snapshot after = Take(copy, saveCase);
  ASSERT_TRUE(before.fileByFile != after.fileByFile || before.whole != after.whole) << "the save changes nothing";

  std::mt19937 random(std::random_device{}());
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 11 / 10 + 1;
  int killedMidway = 0;
  for (int round = 0; round < KillsPerSave(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    Reset(copy, saveCase);
    child = StartSave(copy, saveCase);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % longest));
    ::kill(child, SIGKILL);
    if (Wait(child) == -SIGKILL) ++killedMidway;

    // What the next start does first: sweep the killed writers' leftovers and finish or undo
    // an interrupted folder swap.
    for (const auto& folder : saveCase.whole) App::Detail::RecoverFolder(copy.Root().Path() + folder);
    OS::RemoveStaleTemporaries(copy.User(), true);
    OS::RemoveStaleTemporaries(copy.Temp(), true);
    EXPECT_EQ(TemporariesBelow(copy.Root().Path()), std::vector<std::string>{}) << "leftovers stay after the sweep";

    const Snapshot now = Take(copy, saveCase);
    for (size_t f = 0; f < now.fileByFile.size(); ++f) {
      for (const auto& [name, contents] : now.fileByFile[f]) {
        const auto old = before.fileByFile[f].find(name);
        const auto next = after.fileByFile[f].find(name);
        const bool whole = (old != before.fileByFile[f].end() && old->second == contents) ||
                           (next != after.fileByFile[f].end() && next->second == contents);
        EXPECT_TRUE(whole) << saveCase.fileByFile[f] << "/" << name << " is torn (" << contents.size() << " bytes)";
      }
      for (const auto& [name, contents] : before.fileByFile[f])
        EXPECT_TRUE(now.fileByFile[f].count(name) || !after.fileByFile[f].count(name)) << name << " vanished";
    }
    for (size_t w = 0; w < now.whole.size(); ++w)
      EXPECT_TRUE(now.whole[w] == before.whole[w] || now.whole[w] == after.whole[w])
          << saveCase.whole[w] << " is neither the previous nor the new complete folder";
    for (const auto& entry : fs::directory_iterator(copy.User())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name == "Files_ErrorBackup") << "left over: " << name;
    }
    EXPECT_TRUE(NextStartReadsEverything(copy));
    if (HasFailure()) break;
  }
  RecordProperty("kills", killedMidway);
  std::printf("%s: %d of %d kills landed before the save ended\n", saveCase.name, killedMidway, KillsPerSave());
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKillsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halvex::Testing::Reliability
