#pragma once
// Guards the user's files against being replaced after a failed read: a file that exists
// but cannot be loaded is moved aside before any save can write over it.

#include <functional>
#include <string>

#include "halvex/application/settings/LocalSettingsData.h"

namespace Halvex::Application::Detail {

// Runs `load` for a file that a later save may write over and returns its result. When the
// load fails although the file exists, the file is renamed to
// "<path>.unreadable-<yyyyMMdd-HHmmss>" (a "-2", "-3", ... suffix when that is taken) and
// reported once. If it cannot be renamed it stays where it is and MayOverwrite answers
// false for it until the process ends, so it is still never replaced.
bool LoadGuarded(const std::string& path, const std::function<bool()>& load);

// False for a file that could be neither read nor moved aside.
bool MayOverwrite(const std::string& path);

// The name a file is moved to; `attempt` 1 gives the plain name, 2 and up the suffixed ones.
std::string UnreadableName(const std::string& path, const std::string& timestamp, int attempt);

// Tests replace the rename that moves a file aside, to see a refused one; null restores the
// file system's. Answers whether the file was moved.
using RenameFunction = std::function<bool(const std::string& from, const std::string& to)>;
void SetRenameForTesting(RenameFunction rename);

// The one place that tells about a file set aside. There is no message service yet, so the
// notice is kept in the list LocalSettingsData::UnreadableFiles hands out; once messages
// exist this is where the warning goes out.
void ReportUnreadableSettingsFile(const UnreadableSettingsFile& file);

}  // namespace Halvex::Application::Detail
