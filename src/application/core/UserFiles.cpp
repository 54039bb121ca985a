#include "application/settings/UnreadableFiles.h"

#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Application::Detail {

namespace {

// Files left in place because they could not be renamed; never written in this process.
std::set<std::string>& Protected() {
  static std::set<std::string> paths;
  return paths;
}

RenameFunction& RenameOverride() {
  static RenameFunction rename;
  return rename;
}

const bool registered = Testing::RegisterReset([] {
  Protected().clear();
  RenameOverride() = nullptr;
});

bool Rename(const std::string& from, const std::string& to) {
  if (RenameOverride()) return RenameOverride()(from, to);
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  return !ec;
}

std::string LocalTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0) return "00000000-000000";
  return text;
}

bool NameTaken(const std::string& path) {
  std::error_code ec;
  // A dangling link still holds the name; a name that cannot be checked counts as taken.
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, ec).type();
  if (type == std::filesystem::file_type::not_found) return false;
  return true;
}

void SetAside(const std::string& path) {
  const std::string stamp = LocalTimestamp();
  for (int attempt = 1; attempt <= 1000; ++attempt) {
    const std::string target = UnreadableName(path, stamp, attempt);
    if (NameTaken(target)) continue;
    if (Rename(path, target)) {
      ReportUnreadableSettingsFile({path, target});
      return;
    }
    break;
  }
  Protected().insert(path);
  ReportUnreadableSettingsFile({path, std::string()});
}

}  // namespace

std::string UnreadableName(const std::string& path, const std::string& timestamp, int attempt) {
  std::string name = path + ".unreadable-" + timestamp;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name;
}

bool LoadGuarded(const std::string& path, const std::function<bool()>& load) {
  if (load()) return true;
  if (Tools::LongPathUtils::File::Exists(path) && !Protected().count(path)) SetAside(path);
  return false;
}

bool MayOverwrite(const std::string& path) { return Protected().count(path) == 0; }

void SetRenameForTesting(RenameFunction rename) { RenameOverride() = std::move(rename); }

}  // namespace Halvex::Application::Detail
