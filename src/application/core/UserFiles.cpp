#include "application/core/UserFiles.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "halvex/os/TimeOfDay.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Application {

namespace {

struct Reports {
  std::vector<UnreadableSettingsFile> unreadable;
  std::vector<FailedSave> failed;
  // Files left in place because they could not be renamed; never written in this process.
  std::set<std::string> protectedPaths;
  Detail::RenameFunction rename;
};

Reports& State() {
  static Reports reports;
  return reports;
}

const bool registered = Testing::RegisterReset([] { State() = Reports{}; });

bool Rename(const std::string& from, const std::string& to) {
  if (State().rename) return State().rename(from, to);
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec;
}

std::string LocalTimestamp() {
  const OS::LocalDateTime now = OS::LocalNow();
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year, now.Month, now.Day, now.Hour, now.Minute,
                     now.Second);
}

bool NameTaken(const std::string& path) {
  std::error_code ec;
  // A dangling link still holds the name; a name that cannot be checked counts as taken.
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, ec).type();
  return type != std::filesystem::file_type::not_found;
}

void SetAside(const std::string& path) {
  const std::string stamp = LocalTimestamp();
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::string target = Detail::UnreadableName(path, stamp, attempt);
    if (NameTaken(target)) continue;
    if (Rename(path, target)) {
      State().unreadable.push_back({path, target});
      return;
    }
    break;
  }
  State().protectedPaths.insert(path);
  State().unreadable.push_back({path, std::string()});
}

}  // namespace

std::vector<UnreadableSettingsFile> UnreadableFiles() { return State().unreadable; }

std::vector<FailedSave> FailedSaves() { return State().failed; }

namespace Detail {

std::string UnreadableName(const std::string& path, const std::string& timestamp, int attempt) {
  std::string name = path + ".unreadable-" + timestamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

bool LoadGuarded(const std::string& path, const std::function<bool()>& load) {
  if (load()) return true;
  if (Tools::LongPathUtils::File::Exists(path) && !State().protectedPaths.count(path)) SetAside(path);
  return false;
}

bool MayOverwrite(const std::string& path) { return State().protectedPaths.count(path) == 0; }

bool SaveGuarded(const std::string& path, const std::function<bool(std::string& reason)>& save) {
  if (!MayOverwrite(path)) return false;
  std::string reason;
  bool written = false;
  try {
    written = save(reason);
  } catch (const std::exception& error) {
    reason = error.what();
  }
  if (written) return true;
  ReportFailedSave(path, reason.empty() ? "Cannot write '" + path + "'" : reason);
  return false;
}

void ReportFailedSave(const std::string& path, const std::string& reason) { State().failed.push_back({path, reason}); }

void SetRenameForTesting(RenameFunction rename) { State().rename = std::move(rename); }

}  // namespace Detail

}  // namespace Halvex::Application
