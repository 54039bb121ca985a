#include "application/platform/AccountNameLookup.h"

#include "halvex/os/MachineIdentity.h"
#include "halvex/os/System.h"

namespace Halvex::Application::Detail {

std::string LookUpAccountName() {
  std::string result;
  // Nothing escapes: the name is a courtesy, never a reason for start-up to fail.
  try {
    const std::string user = OS::CurrentSystem().UserLogonName();
    result = user;
    auto& identity = OS::CurrentMachineIdentity();
    if (auto fullName = identity.DirectoryFullName(identity.UserDomainName(), user)) result = *fullName;
  } catch (...) {
  }
  return result;
}

}  // namespace Halvex::Application::Detail
