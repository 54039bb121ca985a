// The gesture functions of User32.dll as the host's gesture service: bound at run time where
// the system exports them, refusing what they cannot do (no window, no gesture message), and
// the touch window's set-up over them.

#include <gtest/gtest.h>

#include "fakes/FakeForm.h"
#include "halvex/application/platform/TouchWindow.h"
#include "halvex/os/NativeGestures.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"

// Last: the fake form's member names are ones <windows.h> makes macros of.
#include "os/windows/Win32.h"

namespace {

bool User32Exports(const char* name) {
  const HMODULE user32 = ::GetModuleHandleW(L"User32.dll");
  return user32 != nullptr && ::GetProcAddress(user32, name) != nullptr;
}

TEST(NativeGestures, TheCapabilitiesAreWhatUser32ExportsAndTheDigitizerSays) {
  const auto gestures = Halvex::OS::CreateNativeGestures();
  ASSERT_TRUE(gestures);
  EXPECT_EQ(gestures->HasGestureConfig(), User32Exports("SetGestureConfig"));
  EXPECT_EQ(gestures->HasGestureInfo(), User32Exports("GetGestureInfo") && User32Exports("CloseGestureInfoHandle"));
  EXPECT_EQ(gestures->HasTouchSupport(), (::GetSystemMetrics(SM_DIGITIZER) & NID_READY) != 0);
}

TEST(NativeGestures, NoWindowAndNoGestureMessageAreRefused) {
  const auto gestures = Halvex::OS::CreateNativeGestures();
  EXPECT_FALSE(gestures->SetGestureConfig(0, {{0, 0, 1}}));
  EXPECT_FALSE(gestures->SetGestureConfig(0, {}));
  Halvex::Tools::GestureInfo info{};
  info.Id = 77;
  EXPECT_FALSE(gestures->GetGestureInfo(0, info));
  EXPECT_EQ(info.Id, 77u) << "a refused decode leaves the information as it was";
  EXPECT_FALSE(gestures->CloseGestureInfoHandle(0));
}

// Over the system's functions the touch window decodes no gesture from a handle the system
// never gave out, and still closes it.
TEST(NativeGestures, TheTouchWindowDecodesNothingFromAHandleTheSystemNeverGave) {
  Halvex::Testing::ResetAllForTesting();
  Halvex::Tools::HostServices::SetGesture(Halvex::OS::CreateNativeGestures());
  Halvex::Application::TouchWindow::Initialize();
  Halvex::Fakes::FakeForm control;
  EXPECT_EQ(Halvex::Application::TouchWindow::CreateGestureEventArgs(control, 0), std::nullopt);
  EXPECT_EQ(Halvex::Application::TouchWindow::CreateGestureEventArgs(control, 0x12345), std::nullopt);
  Halvex::Testing::ResetAllForTesting();
}

}  // namespace
