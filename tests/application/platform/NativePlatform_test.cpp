// The Linux display and machine identity as this machine has them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "halvex/os/MachineIdentity.h"
#include "halvex/os/System.h"
#include "support/ScopedEnvironment.h"

namespace {

using Halvex::Testing::ScopedEnvironment;

// A null pointer and an empty string are different inputs here, and the table has a row for each.
struct DisplayCase {
  const char* name;
  const char* display;
  const char* wayland;
};

class NativeDisplayWithoutScreen : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NativeDisplayWithoutScreen, AnswersNothingAndDpiStaysNinetySix) {
  const DisplayCase c = GetParam();
  // Both variables are set before the display is created and stay in place until the test ends, so
  // the DpiHelper calls below run under the same environment.
  const ScopedEnvironment display("DISPLAY", c.display);
  const ScopedEnvironment wayland("WAYLAND_DISPLAY", c.wayland);
  const auto native = Halvex::OS::CreateNativeDisplay();
  EXPECT_EQ(native->ScreenDpi(), std::nullopt);
  EXPECT_EQ(native->MonitorOfWindow(0), std::nullopt);

  Halvex::Application::DpiHelper::Initialize();
  EXPECT_EQ(Halvex::Application::DpiHelper::DeviceDpi(), 96u);
}

// The last argument turns each row's name into the test's suffix, so names must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, NativeDisplayWithoutScreen,
                         ::testing::Values(DisplayCase{"NoDisplay", nullptr, nullptr},
                                           DisplayCase{"EmptyDisplay", "", nullptr},
                                           // No X server listens on this number.
                                           DisplayCase{"UnreachableServer", ":9873", nullptr},
                                           DisplayCase{"WaylandOnly", nullptr, "wayland-0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NativeMachineIdentity, NamesTheMachineAndADomain) {
  const auto identity = Halvex::OS::CreateNativeMachineIdentity();
  EXPECT_FALSE(identity->MachineName().empty());
  EXPECT_FALSE(identity->UserDomainName().empty());
  // Linux reports "(none)" as the domain name when none has been set; it must not come through as
  // if it were a real domain.
  EXPECT_NE(identity->UserDomainName(), "(none)");
}

TEST(NativeMachineIdentity, UnknownUsersHaveNoFullName) {
  const auto identity = Halvex::OS::CreateNativeMachineIdentity();
  // The two lookups fail for different reasons: first a user that does not exist, with no domain
  // given, then a valid domain with an empty user name.
  EXPECT_EQ(identity->DirectoryFullName("", "no-such-user-7f3a9c"), std::nullopt);
  EXPECT_EQ(identity->DirectoryFullName(identity->UserDomainName(), ""), std::nullopt);
}

TEST(NativeMachineIdentity, CurrentUserAgreesWithThePasswordEntry) {
  const auto identity = Halvex::OS::CreateNativeMachineIdentity();
  const auto system = Halvex::OS::CreateNativeSystem();
  const std::string fullName = system->UserFullName();
  // The expected value is read from the same machine, so the test holds for accounts with and
  // without a full name. An empty name must come back as no value, not as an empty string.
  const auto found = identity->DirectoryFullName(identity->UserDomainName(), system->UserLogonName());
  if (fullName.empty())
    EXPECT_EQ(found, std::nullopt);
  else
    EXPECT_EQ(found, fullName);
}

}  // namespace
