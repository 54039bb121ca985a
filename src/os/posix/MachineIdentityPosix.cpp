// The Linux machine identity: the host name, the NIS domain and the password database. The
// name service switch decides where password entries come from (local files, LDAP, a
// directory joined through sssd), so it stands in for the directory service.

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "halvex/os/MachineIdentity.h"
#include "os/posix/XdgUserDirs.h"

namespace Halvex::OS {
namespace {

#ifndef HOST_NAME_MAX
#define HOST_NAME_MAX 255
#endif

std::string HostName() {
  std::vector<char> buffer(HOST_NAME_MAX + 2, '\0');
  if (::gethostname(buffer.data(), buffer.size() - 1) == 0 && buffer[0] != '\0') return buffer.data();
  utsname names{};
  if (::uname(&names) == 0) return names.nodename;
  return {};
}

// The NIS domain; "(none)" is what the kernel reports when none is set.
std::string NisDomain() {
  std::vector<char> buffer(256, '\0');
  if (::getdomainname(buffer.data(), buffer.size() - 1) != 0) return {};
  std::string domain = buffer.data();
  return domain == "(none)" ? std::string() : domain;
}

std::optional<std::string> PasswdComment(const std::string& user) {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 1024);
  for (;;) {
    passwd entry{};
    passwd* result = nullptr;
    const int error = ::getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &result);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || result == nullptr) return std::nullopt;
    return std::string(entry.pw_gecos ? entry.pw_gecos : "");
  }
}

class PosixMachineIdentity final : public MachineIdentity {
 public:
  std::string MachineName() const override { return HostName(); }

  std::string UserDomainName() const override {
    std::string domain = NisDomain();
    return domain.empty() ? HostName() : domain;
  }

  // The domain is not part of the lookup: the name service resolves the user wherever the
  // account lives.
  std::optional<std::string> DirectoryFullName(const std::string&, const std::string& user) const override {
    if (user.empty()) return std::nullopt;
    const auto comment = PasswdComment(user);
    if (!comment) return std::nullopt;
    std::string fullName = Posix::GecosFullName(*comment);
    if (fullName.empty()) return std::nullopt;
    return fullName;
  }
};

}  // namespace

std::shared_ptr<MachineIdentity> CreateNativeMachineIdentity() { return std::make_shared<PosixMachineIdentity>(); }

}  // namespace Halvex::OS
