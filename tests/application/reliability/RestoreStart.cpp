/*
 * Builds the damaged data folder for the restore tests and runs the steps their child processes
 * perform on it. PrepareDamagedStart resets the copy and runs the backup step through RestoreStep;
 * the tests then run "start" or "verify" on the same folder, so state passes between steps on
 * disk.
 */
#include "RestoreStart.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "application/files/FolderReplace.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/os/FileSystem.h"

namespace Halvex::Testing::Reliability {

namespace App = Halvex::Application;
namespace fs = std::filesystem;

bool IsSetAside(const std::string& name) { return name.find(".unreadable-") != std::string::npos; }

bool RunRestoreStep(const std::string& step, const CopyRoots& copy, const std::function<void()>& ready) {
  StartOn(copy);
  if (step == "backup") {
    App::Directories::BackupLocalDataFiles();
    return true;
  }
  // Callers time their kill from this signal, so StartOn stays before it and Initialize after.
  ready();
  App::Initialize(nullptr);
  App::Detail::WaitForBackgroundRemovals();
  // "start" succeeds whatever value was loaded; any other name succeeds only if UndoMaxCount came
  // back as 77.
  return step == "start" || App::StaticSettings::UndoMaxCount == usersUndoCount;
}

StepWork RestoreStep(const std::string& step, const CopyRoots& copy) {
  // Captured by value, since callers pass temporaries such as RootsOf(copy).
  return [step, copy](const std::function<void()>& ready) { return RunRestoreStep(step, copy, ready); };
}

void PrepareDamagedStart(const Sample::SampleCopy& copy) {
  const fs::path root = Sample::FsPath(copy.Root().Path());
  for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
  // Entry by entry: the MinGW runtime's recursive copy finds no source ending in a separator.
  std::string source = Sample::Folder();
  source.pop_back();
  for (const auto& entry : fs::directory_iterator(Sample::FsPath(source)))
    fs::copy(entry.path(), root / entry.path().filename(), fs::copy_options::recursive);
  const std::string settings = copy.User() + "Files/Settings.xml";
  std::string text = ReadFile(settings);
  const std::string from = "key=\"StaticSettings.UndoMaxCount\" value=\"100\"";
  // A failed assertion leaves only this function, so callers check HasFatalFailure.
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(),
               "key=\"StaticSettings.UndoMaxCount\" value=\"" + std::to_string(usersUndoCount) + "\"");
  OS::ReplaceFileContents(settings, text);
  // Must run between the two writes: earlier it would save 100, later the damaged text.
  ASSERT_EQ(RunStep("backup", copy.Root().Path(), RestoreStep("backup", RootsOf(copy))), 0);
  OS::ReplaceFileContents(settings, damagedSettings);
}

}  // namespace Halvex::Testing::Reliability
