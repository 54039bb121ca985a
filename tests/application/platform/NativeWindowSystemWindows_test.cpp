// The Win32 window functions as the host's window-system service, against a message-only
// window of the test's own (it needs no display): messages sent come back with the window
// procedure's answer, posted ones arrive in the queue, and handles that name no window are
// refused rather than answered.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <vector>

#include "halvex/os/NativeWindowSystem.h"

namespace {

using Halvex::Tools::WindowHandle;

struct Received {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Received> received;

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_APP) {
    received.push_back({message, wParam, lParam});
    return static_cast<LRESULT>(wParam) * 2 + 1;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

class NativeWindowSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    received.clear();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = RecordingProcedure;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"HalvexWindowSystemTest";
    ::RegisterClassW(&windowClass);  // already registered by an earlier test: fine
    window_ = ::CreateWindowExW(0, L"HalvexWindowSystemTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
    ASSERT_NE(window_, nullptr) << "CreateWindowExW: " << ::GetLastError();
    system_ = Halvex::OS::CreateNativeWindowSystem();
    ASSERT_NE(system_, nullptr);
  }
  void TearDown() override {
    if (window_ != nullptr) ::DestroyWindow(window_);
  }
  WindowHandle Handle() const { return reinterpret_cast<WindowHandle>(window_); }

  HWND window_ = nullptr;
  std::shared_ptr<Halvex::Tools::WindowSystemHost> system_;
};

TEST_F(NativeWindowSystemTest, SentMessagesGiveTheWindowProceduresAnswer) {
  // A wParam above 32 bits and a negative lParam arrive unchanged.
  const std::uintptr_t wide = (std::uintptr_t{1} << 40) + 7;
  EXPECT_EQ(system_->SendMessageW(Handle(), WM_APP + 1, wide, -5), static_cast<std::intptr_t>(wide * 2 + 1));
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].message, static_cast<UINT>(WM_APP + 1));
  EXPECT_EQ(received[0].wParam, static_cast<WPARAM>(wide));
  EXPECT_EQ(received[0].lParam, -5);
}

TEST_F(NativeWindowSystemTest, PostedMessagesWaitInTheQueue) {
  ASSERT_TRUE(system_->PostMessageW(Handle(), WM_APP + 2, 3, 4));
  EXPECT_TRUE(received.empty()) << "a posted message is not delivered at once";
  MSG message{};
  ASSERT_TRUE(::PeekMessageW(&message, window_, WM_APP + 2, WM_APP + 2, PM_REMOVE));
  EXPECT_EQ(message.wParam, 3u);
  EXPECT_EQ(message.lParam, 4);
  ::DispatchMessageW(&message);
  ASSERT_EQ(received.size(), 1u);
  // Outside a message, there is no extra information to read.
  EXPECT_EQ(system_->MessageExtraInfo(), static_cast<std::intptr_t>(::GetMessageExtraInfo()));
}

TEST_F(NativeWindowSystemTest, HandlesThatNameNoWindowAreRefused) {
  HWND gone = ::CreateWindowExW(0, L"HalvexWindowSystemTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(gone, nullptr);
  ::DestroyWindow(gone);
  const auto handle = reinterpret_cast<WindowHandle>(gone);
  EXPECT_FALSE(system_->PostMessageW(handle, WM_APP + 3, 0, 0));
  EXPECT_EQ(system_->SendMessageW(handle, WM_APP + 3, 1, 0), 0);
  EXPECT_FALSE(system_->SetForegroundWindow(handle));
  EXPECT_FALSE(system_->SetWindowPos(handle, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE));
  // No window, no window menu: nothing is shown and no command chosen.
  EXPECT_EQ(system_->TrackSystemMenu(handle, {10, 20}), 0u);
  EXPECT_TRUE(received.empty());
}

}  // namespace
