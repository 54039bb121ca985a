// The Linux (POSIX) operating-system services: XDG folders, the password database and
// /proc.

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "halvex/os/System.h"
#include "os/posix/XdgUserDirs.h"

namespace Halvex::OS {
namespace {

// The password-database entry of the effective user; empty optional when there is none.
struct PasswdEntry {
  std::string name;
  std::string gecos;
  std::string home;
};

std::optional<PasswdEntry> CurrentPasswdEntry() {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
  for (;;) {
    passwd entry{};
    passwd* result = nullptr;
    const int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &result);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || result == nullptr) return std::nullopt;
    return PasswdEntry{entry.pw_name ? entry.pw_name : "", entry.pw_gecos ? entry.pw_gecos : "",
                       entry.pw_dir ? entry.pw_dir : ""};
  }
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty()) {
    if (auto entry = CurrentPasswdEntry()) home = entry->home;
  }
  return Posix::WithoutTrailingSeparator(home);
}

// $name when it holds an absolute path, else home + fallback (the XDG defaults).
std::string BaseDirectory(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  if (Posix::IsUsableBaseDirectory(value)) return Posix::WithoutTrailingSeparator(value);
  return Posix::WithoutTrailingSeparator(HomeFolder() + fallback);
}

std::string DocumentsFolder() {
  const std::string home = HomeFolder();
  const std::string config = BaseDirectory("XDG_CONFIG_HOME", "/.config");
  std::ifstream file(config + "/user-dirs.dirs", std::ios::binary);
  if (file) {
    std::ostringstream content;
    content << file.rdbuf();
    if (auto documents = Posix::UserDirsEntry(content.str(), "XDG_DOCUMENTS_DIR", home)) return *documents;
  }
  return Posix::WithoutTrailingSeparator(home + "/Documents");
}

class PosixSystem final : public System {
 public:
  std::string KnownFolderPath(KnownFolder folder) const override {
    switch (folder) {
      case KnownFolder::Documents:
        return DocumentsFolder();
      case KnownFolder::LocalApplicationData:
        return BaseDirectory("XDG_DATA_HOME", "/.local/share");
      case KnownFolder::CommonApplicationData:
        // Data shared by all users that programs change while they run (shared settings,
        // locks): the place for variable state that the administrator owns. The XDG data
        // dirs (/usr/local/share, /usr/share) are a read-only search path for installed
        // files, which does not fit.
        return "/var/lib";
    }
    return {};
  }

  std::string UserLogonName() const override {
    if (auto entry = CurrentPasswdEntry(); entry && !entry->name.empty()) return entry->name;
    if (auto user = Environment("USER"); !user.empty()) return user;
    return Environment("LOGNAME");
  }

  std::string UserFullName() const override {
    auto entry = CurrentPasswdEntry();
    return entry ? Posix::GecosFullName(entry->gecos) : std::string();
  }

  std::string ExecutablePath() const override {
    std::vector<char> buffer(256);
    for (;;) {
      const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
      if (length < 0) return {};
      if (static_cast<size_t>(length) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(length));
      if (buffer.size() >= (1u << 16)) return {};
      buffer.resize(buffer.size() * 2);
    }
  }
};

}  // namespace

std::shared_ptr<System> CreateNativeSystem() { return std::make_shared<PosixSystem>(); }

}  // namespace Halvex::OS
