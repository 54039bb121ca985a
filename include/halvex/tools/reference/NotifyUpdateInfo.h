#pragma once
// The update notification state of the machine, kept in the folder given to the constructor
// (the machine-wide "UpdateInfo" folder) in the settings file "NotifyUpdateSetting.xml" with
// the keys "NotifyUpdateInfo.Enabled" (bool, default true), "NotifyUpdateInfo.IntervalDays"
// (int, default 7), "NotifyUpdateInfo.LastCheck" (text, default "") and
// "NotifyUpdateInfo.LatestVersion" (text, default "").

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class NotifyUpdateInfo {
 public:
  // Holds the default values; nothing is read until LoadSetting.
  explicit NotifyUpdateInfo(const std::string& folder);

  static constexpr const char* SettingFileName = "NotifyUpdateSetting.xml";
  // The folder as given.
  const std::string& Folder() const { return folder_; }
  // The setting file's path: the folder, a separator when it has none at its end, the name.
  std::string SettingFilePath() const;

  // Reads the setting file; false when it is missing or unreadable (the values stay).
  bool LoadSetting();
  // Writes the setting file atomically, creating the folder when needed.
  bool SaveSetting() const;
  // The same, with the reason on failure (the OS's message, naming the path) in error;
  // error is cleared on success.
  bool SaveSetting(std::string& error) const;

  bool Enabled = true;
  int32_t IntervalDays = 7;
  std::string LastCheck;
  std::string LatestVersion;

 private:
  std::string folder_;
};

}  // namespace Halvex::Tools
