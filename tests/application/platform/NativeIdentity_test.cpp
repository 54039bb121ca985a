// The machine identity as this machine has it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "halvex/os/MachineIdentity.h"
#include "halvex/os/System.h"

namespace {

TEST(NativeMachineIdentity, NamesTheMachineAndADomain) {
  const auto identity = Halvex::OS::CreateNativeMachineIdentity();
  EXPECT_FALSE(identity->MachineName().empty());
  EXPECT_FALSE(identity->UserDomainName().empty());
  // "(none)" is what Linux reports when no domain name is set; it must not be passed on as a
  // domain.
  EXPECT_NE(identity->UserDomainName(), "(none)");
}

// Either an unknown logon name or an empty one must give no value, not an empty string.
TEST(NativeMachineIdentity, UnknownUsersHaveNoFullName) {
  const auto identity = Halvex::OS::CreateNativeMachineIdentity();
  EXPECT_EQ(identity->DirectoryFullName("", "no-such-user-7f3a9c"), std::nullopt);
  EXPECT_EQ(identity->DirectoryFullName(identity->UserDomainName(), ""), std::nullopt);
}

TEST(NativeMachineIdentity, CurrentUserAgreesWithThePasswordEntry) {
  const auto identity = Halvex::OS::CreateNativeMachineIdentity();
  const auto system = Halvex::OS::CreateNativeSystem();
  const std::string fullName = system->UserFullName();
  const auto found = identity->DirectoryFullName(identity->UserDomainName(), system->UserLogonName());
  // An account may have no full name. The system service reports that as an empty string, the
  // directory lookup as an absent value, so the two cases are compared separately.
  if (fullName.empty())
    EXPECT_EQ(found, std::nullopt);
  else
    EXPECT_EQ(found, fullName);
}

}  // namespace
