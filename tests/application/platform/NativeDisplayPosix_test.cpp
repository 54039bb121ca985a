// The Linux display as this machine has it: without a reachable screen there is no answer,
// and the resolution stays at 96 dots per inch.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "support/ScopedEnvironment.h"

namespace {

using Halvex::Testing::ScopedEnvironment;

struct DisplayCase {
  const char* name;
  const char* display;
  const char* wayland;
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class NativeDisplayWithoutScreen : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NativeDisplayWithoutScreen, AnswersNothingAndDpiStaysNinetySix) {
  const DisplayCase c = GetParam();
  const ScopedEnvironment display("DISPLAY", c.display);
  const ScopedEnvironment wayland("WAYLAND_DISPLAY", c.wayland);
  const auto native = Halvex::OS::CreateNativeDisplay();
  EXPECT_EQ(native->ScreenDpi(), std::nullopt);
  EXPECT_EQ(native->MonitorOfWindow(0), std::nullopt);

  Halvex::Application::DpiHelper::Initialize();
  EXPECT_EQ(Halvex::Application::DpiHelper::DeviceDpi(), 96u);
}

INSTANTIATE_TEST_SUITE_P(Table, NativeDisplayWithoutScreen,
                         ::testing::Values(DisplayCase{"NoDisplay", nullptr, nullptr},
                                           DisplayCase{"EmptyDisplay", "", nullptr},
                                           // No X server listens on this number.
                                           DisplayCase{"UnreachableServer", ":9873", nullptr},
                                           DisplayCase{"WaylandOnly", nullptr, "wayland-0"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
