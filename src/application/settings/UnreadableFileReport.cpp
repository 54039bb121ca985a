/*
 * Collects reports of unreadable settings files in one process-wide list, in call order and with
 * duplicates kept. Callers receive a copy, so later reports don't change what they hold.
 */
#include <vector>

#include "application/settings/UnreadableFiles.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {

namespace {

std::vector<UnreadableSettingsFile>& Notices() {
  static std::vector<UnreadableSettingsFile> notices;
  return notices;
}

const bool registered = Testing::RegisterReset([] { Notices().clear(); });

}  // namespace

void Detail::ReportUnreadableSettingsFile(const UnreadableSettingsFile& file) { Notices().push_back(file); }

std::vector<UnreadableSettingsFile> LocalSettingsData::UnreadableFiles() { return Notices(); }

}  // namespace Halvex::Application
