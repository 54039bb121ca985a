/*
 * Keeps the settings of the update notice in a file inside a given folder. Loading and saving each
 * work through a temporary settings store, so the fields of this object are all that lasts between
 * calls.
 */
#include "halvex/tools/reference/NotifyUpdateInfo.h"

#include <filesystem>
#include <system_error>

#include "PathsAndWords.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Tools {

namespace {
const std::string enabledKey = "NotifyUpdateInfo.Enabled";
const std::string intervalKey = "NotifyUpdateInfo.IntervalDays";
const std::string lastCheckKey = "NotifyUpdateInfo.LastCheck";
const std::string latestVersionKey = "NotifyUpdateInfo.LatestVersion";
}  // namespace

NotifyUpdateInfo::NotifyUpdateInfo(const std::string& folder) : folder_(folder) {}

std::string NotifyUpdateInfo::SettingFilePath() const {
  // With an empty folder no separator is added and the path is the bare file name, relative to the
  // working directory.
  return ReferenceText::WithTrailingSeparator(folder_) + SettingFileName;
}

bool NotifyUpdateInfo::LoadSetting() {
  SettingsProvider store;
  if (!store.Load(SettingFilePath())) return false;
  // The present values serve as fallbacks: a file that holds just an interval of 7 changes
  // IntervalDays and leaves the other three fields alone.
  Enabled = store.GetBoolean(enabledKey, Enabled);
  IntervalDays = store.GetInt32(intervalKey, IntervalDays);
  LastCheck = store.GetString(lastCheckKey, LastCheck);
  LatestVersion = store.GetString(latestVersionKey, LatestVersion);
  return true;
}

bool NotifyUpdateInfo::SaveSetting() const {
  std::string error;
  return SaveSetting(error);
}

bool NotifyUpdateInfo::SaveSetting(std::string& error) const {
  // A folder that cannot be made shows in the save's own error, which names the file.
  std::error_code ignored;
  // The folder has to exist before the file can be written into it; for an existing folder this
  // call does nothing.
  std::filesystem::create_directories(OS::PathFromUtf8(folder_), ignored);
  // The store starts empty and the old file is not loaded into it, so these four keys are all it
  // hands to the save.
  SettingsProvider store;
  store.SetValue(enabledKey, Enabled);
  store.SetValue(intervalKey, IntervalDays);
  store.SetValue(lastCheckKey, LastCheck);
  store.SetValue(latestVersionKey, LatestVersion);
  return store.Save(SettingFilePath(), error);
}

}  // namespace Halvex::Tools
