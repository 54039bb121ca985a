// Saves killed at random moments. A child process performs one save on a copy of the sample
// installation and is killed (SIGKILL; TerminateProcess on Windows) at a random moment of it; then every file the save writes
// must hold either its old or its new contents in full, the leftovers of the killed writer
// must be swept, the backup must be the previous complete one or the new complete one, and a
// fresh start must read every user file. HALVEX_SAVE_KILLS sets the kills per save (the long
// run uses hundreds).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ChildStep.h"
#include "UserFolderRun.h"
#include "application/platform/FolderTime.h"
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
  // Run on the fresh copy before the save's child starts: first in a child of its own, for
  // what needs the library's state (may be empty), then here.
  std::function<void(const CopyRoots&)> childPrepare;
  std::function<void(const CopyRoots&)> prepare;
  // Run in the child: what comes before the save (untimed), then the save itself.
  std::function<void(const CopyRoots&)> before;
  std::function<void(const CopyRoots&)> save;
  // Folders (relative to the copy) whose files must each be old or new in full.
  std::vector<std::string> fileByFile;
  // Folders (relative to the copy) that must be old or new as a whole.
  std::vector<std::string> whole;
};

void Nothing(const CopyRoots&) {}

void MakeBackup(const CopyRoots& copy) {
  StartOn(copy);
  App::Directories::BackupLocalDataFiles();
}

// The user's folder moves on after the backup, so the next backup differs from it.
void ChangeAfterBackup(const CopyRoots& copy) {
  const std::string settings = copy.User() + "Files/Settings.xml";
  std::string text = ReadFile(settings);
  text.insert(text.rfind("</"), "<!-- changed since the last backup -->");
  OS::ReplaceFileContents(settings, text);
  OS::ReplaceFileContents(copy.User() + "Files/Added.dat", std::string(300000, 'a'));
}

void MakeArchive(const CopyRoots& copy) {
  App::Zip::Compress(copy.Install() + "Files/", copy.Temp() + "Files.zip", "", "");
}

// Settings to copy over the user's, large enough to take many chunks to write.
void MakeLargeSettings(const CopyRoots& copy) {
  Tools::SettingsProvider settings;
  ASSERT_TRUE(settings.Load(copy.User() + "Files/Settings.xml"));
  for (int i = 0; i < 40000; ++i) settings.SetValue("Reliability.Filler." + std::to_string(i), i);
  ASSERT_TRUE(settings.Save(copy.Temp() + "Large.xml"));
}

const std::vector<SaveCase>& Cases() {
  static const std::vector<SaveCase> cases{
      {"Terminate", nullptr, Nothing,
       [](const CopyRoots& copy) {
         StartAndLoad(copy);
         App::StaticSettings::UndoMaxCount = 77;
       },
       [](const CopyRoots&) { App::Terminate(); },
       {"user/Files"},
       {}},
      {"SetData", nullptr, Nothing,
       [](const CopyRoots& copy) { StartAndLoad(copy); },
       [](const CopyRoots&) {
         const auto snapshot = App::LocalSettingsData::GetData(false);
         snapshot->LocalSettings->SetValue("StaticSettings.UndoMaxCount", "81");
         App::LocalSettingsData::SetData(*snapshot, false, false);
       },
       {"user/Files"},
       {}},
      {"ZipCompress", MakeArchive, Nothing, Nothing,
       [](const CopyRoots& copy) {
         App::Zip::Compress(copy.User() + "Files/", copy.Temp() + "Files.zip", "", "");
       },
       {"temp"},
       {}},
      {"FileCopy", nullptr, MakeLargeSettings, Nothing,
       [](const CopyRoots& copy) {
         Tools::FileCopy(copy.Temp() + "Large.xml", copy.User() + "Files/Settings.xml", std::nullopt, false, 0, 100);
       },
       {"user/Files"},
       {}},
      {"BackupLocalDataFiles", MakeBackup, ChangeAfterBackup, [](const CopyRoots& copy) { StartOn(copy); },
       [](const CopyRoots&) { App::Directories::BackupLocalDataFiles(); },
       {"user/Files"},
       {"user/Files_Backup"}},
  };
  return cases;
}

// The steps a child runs, by name.
bool RunCaseStep(const std::string& step, const SaveCase& saveCase, const CopyRoots& copy,
                 const std::function<void()>& ready) {
  if (step == "prepare") {
    saveCase.childPrepare(copy);
    return true;
  }
  if (step == "save") {
    saveCase.before(copy);
    ready();
    saveCase.save(copy);
    return true;
  }
  // "verify": a fresh start reads every user file.
  StartAndLoad(copy);
  return App::UnreadableFiles().empty();
}

StepWork Step(const std::string& step, const SaveCase& saveCase, const CopyRoots& copy) {
  return [step, &saveCase, copy](const std::function<void()>& ready) {
    return RunCaseStep(step, saveCase, copy, ready);
  };
}

// The copy back to the sample's state, at the same paths (saved files may name them).
void Reset(const SampleCopy& copy, const SaveCase& saveCase) {
  const fs::path root = Sample::FsPath(copy.Root().Path());
  for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
  // Entry by entry: the MinGW runtime's recursive copy finds no source ending in a separator.
  std::string source = Sample::Folder();
  source.pop_back();
  for (const auto& entry : fs::directory_iterator(Sample::FsPath(source)))
    fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
  // One time on every file and folder, so that an archive of them comes out the same byte for byte.
  const auto time = fs::last_write_time(Sample::FsPath(Sample::Path("README.md")));
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory())
      SetFolderWriteTime(Sample::Utf8(entry.path()), time);
    else
      fs::last_write_time(entry.path(), time);
  }
  if (saveCase.childPrepare) {
    ASSERT_EQ(RunStep("prepare", copy.Root().Path(), Step("prepare", saveCase, RootsOf(copy))), 0);
  }
  saveCase.prepare(RootsOf(copy));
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

class SaveKillsTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveKillsTest, EveryKillLeavesOldOrNewFilesThatTheNextStartReads) {
  const SaveCase& saveCase = GetParam();
  // A child started on this test for one of its steps (Windows) does that step and ends.
  if (const auto asked = StepAskedOfThisProcess())
    RunAskedStepAndExit(Step(asked->step, saveCase, CopyRoots{asked->root}));
  SampleCopy copy;
  const CopyRoots roots = RootsOf(copy);

  // The old and the new state, and how long the save takes when it runs to its end.
  Reset(copy, saveCase);
  const Snapshot before = Take(copy, saveCase);
  std::chrono::steady_clock::duration saveTime{};
  {
    ChildStep child("save", roots.root, Step("save", saveCase, roots));
    ASSERT_TRUE(child.WaitUntilReady());
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(child.Wait(), 0) << "the save fails without a kill";
    saveTime = std::chrono::steady_clock::now() - started;
  }
  const Snapshot after = Take(copy, saveCase);
  ASSERT_TRUE(before.fileByFile != after.fileByFile || before.whole != after.whole) << "the save changes nothing";

  std::mt19937 random(std::random_device{}());
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() * 11 / 10 + 1;
  int killedMidway = 0;
  for (int round = 0; round < KillsPerSave(); ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    Reset(copy, saveCase);
    {
      ChildStep child("save", roots.root, Step("save", saveCase, roots));
      ASSERT_TRUE(child.WaitUntilReady());
      std::this_thread::sleep_for(std::chrono::microseconds(random() % longest));
      child.Kill();
      if (child.Wait() == kKilled) ++killedMidway;
    }

    // The next start comes later (Windows sweeps a leftover only once it is a minute old:
    // nothing else tells a killed writer's file from one whose writer is just starting).
    for (const std::string& leftover : TemporariesBelow(copy.Root().Path())) {
      const fs::path path = Sample::FsPath(copy.Root().Path() + leftover);
      const auto earlier = fs::file_time_type::clock::now() - std::chrono::minutes(2);
      if (fs::is_directory(path))
        SetFolderWriteTime(Sample::Utf8(path), earlier);
      else
        fs::last_write_time(path, earlier);
    }
    // What the next start does first: sweep the killed writers' leftovers and finish or undo
    // an interrupted folder swap.
    for (const auto& folder : saveCase.whole) App::Detail::RecoverFolder(copy.Root().Path() + folder);
    OS::RemoveStaleTemporaries(copy.User(), true);
    OS::RemoveStaleTemporaries(copy.Temp(), true);
    App::Detail::WaitForBackgroundRemovals();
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
    for (const auto& entry : fs::directory_iterator(Sample::FsPath(copy.User()))) {
      const std::string name = Sample::Utf8(entry.path().filename());
      EXPECT_TRUE(name == "Files" || name == "Files_Backup" || name == "Files_ErrorBackup") << "left over: " << name;
    }
    EXPECT_EQ(RunStep("verify", roots.root, Step("verify", saveCase, roots)), 0) << "the next start cannot read everything";
    if (HasFailure()) break;
  }
  RecordProperty("kills", killedMidway);
  std::printf("%s: %d of %d kills landed before the save ended\n", saveCase.name, killedMidway, KillsPerSave());
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKillsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halvex::Testing::Reliability
