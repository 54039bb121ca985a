// The Windows display as this machine has it: the screen's resolution from its device context
// and the primary monitor's size, the same whether a window or no window is asked about.
// (Under Wine without a display the screen is the null driver's.)

#include <gtest/gtest.h>

#include "os/windows/Win32.h"

#include <optional>

#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "halvex/testing/ResetRegistry.h"

namespace {

TEST(NativeDisplay, ScreenResolutionIsTheOneDpiHelperUses) {
  Halvex::Testing::ResetAllForTesting();
  const auto display = Halvex::OS::CreateNativeDisplay();
  const std::optional<uint32_t> dpi = display->ScreenDpi();
  ASSERT_TRUE(dpi);
  EXPECT_GE(*dpi, 96u);
  Halvex::Application::DpiHelper::Initialize();
  EXPECT_EQ(Halvex::Application::DpiHelper::DeviceDpi(), *dpi);
  Halvex::Testing::ResetAllForTesting();
}

TEST(NativeDisplay, ThePrimaryMonitorHasTheScreenSize) {
  const auto monitor = Halvex::OS::CreateNativeDisplay()->MonitorOfWindow(0);
  ASSERT_TRUE(monitor);
  EXPECT_EQ(monitor->LogicalWidth, ::GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(monitor->LogicalHeight, ::GetSystemMetrics(SM_CYSCREEN));
  // A program that is not DPI-aware sees the monitor scaled down, never up.
  EXPECT_GE(monitor->PhysicalWidth, monitor->LogicalWidth);
  EXPECT_GE(monitor->PhysicalHeight, monitor->LogicalHeight);
}

TEST(NativeDisplay, AWindowIsOnItsNearestMonitor) {
  const HWND window = ::CreateWindowExW(0, L"STATIC", L"display test", WS_POPUP, 10, 10, 100, 100, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr);
  if (window == nullptr) GTEST_SKIP() << "no window can be made here (error " << ::GetLastError() << ")";
  const auto display = Halvex::OS::CreateNativeDisplay();
  const auto ofWindow = display->MonitorOfWindow(reinterpret_cast<Halvex::Tools::WindowHandle>(window));
  const auto primary = display->MonitorOfWindow(0);
  ::DestroyWindow(window);
  ASSERT_TRUE(ofWindow);
  ASSERT_TRUE(primary);
  EXPECT_EQ(ofWindow->LogicalWidth, primary->LogicalWidth);
  EXPECT_EQ(ofWindow->PhysicalHeight, primary->PhysicalHeight);
}

}  // namespace
