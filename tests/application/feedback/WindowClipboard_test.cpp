// Suspended redrawing, the system menu, the raw window functions and the clipboard tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "fakes/FakeClipboardHost.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeWindowSystemHost.h"
#include "halvex/application/feedback/Clipboard.h"
#include "halvex/application/feedback/WinAPI.h"
#include "halvex/application/feedback/WindowDrawing.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Fakes::RecordedMessage;
using Messages = std::vector<RecordedMessage>;

// The two messages differ only in their second value, 0 for off and 1 for on. The final false sets
// them apart from the posted menu command further down, which carries true.
const RecordedMessage RedrawOff{0x000B, 0, 0, false};
const RecordedMessage RedrawOn{0x000B, 1, 0, false};

class SuspendDrawingTest : public ::testing::Test {
 protected:
  // A handle other than zero is needed, because a control without one is neither switched nor
  // counted.
  void SetUp() override { control.handle = 0x1234; }
  Fakes::FakeForm control;
};

// The count runs 1, 2, 1, 0. Off is sent when it leaves 0, on and the refresh when it returns
// there. The refresh asked for by the inner resume is left out, so the control is drawn once.
TEST_F(SuspendDrawingTest, OnlyTheOutermostPairSwitchesRedrawing) {
  Windows::SuspendDrawing(control);
  Windows::SuspendDrawing(control);
  EXPECT_EQ(control.messages, (Messages{RedrawOff}));
  EXPECT_EQ(Windows::SuspendCount(control), 2);
  Windows::ResumeDrawing(control, true);
  EXPECT_EQ(control.messages, (Messages{RedrawOff}));
  EXPECT_EQ(control.refreshCalls, 0);
  Windows::ResumeDrawing(control, true);
  EXPECT_EQ(control.messages, (Messages{RedrawOff, RedrawOn}));
  EXPECT_EQ(control.refreshCalls, 1);
  EXPECT_TRUE(control.invalidateCalls.empty());
  EXPECT_EQ(Windows::SuspendCount(control), 0);
  Windows::ResumeDrawing(control, true);  // never suspended now: nothing
  EXPECT_EQ(control.messages.size(), 2u);
}

TEST_F(SuspendDrawingTest, WithoutRefreshTheControlAndItsChildrenAreMarked) {
  Windows::SuspendDrawing(control);
  Windows::ResumeDrawing(control, false);
  EXPECT_EQ(control.refreshCalls, 0);
  // The true asks for the children to be marked too. Without a refresh, nothing is redrawn at
  // once; the area is only marked for drawing.
  EXPECT_EQ(control.invalidateCalls, (std::vector<bool>{true}));
}

TEST_F(SuspendDrawingTest, CountsArePerWindow) {
  Fakes::FakeForm other;
  other.handle = 0x99;
  Windows::SuspendDrawing(control);
  Windows::SuspendDrawing(other);
  Windows::SuspendDrawing(other);
  // Takes control from 1 to 0, so it gets both messages, while other stays at 2 with only its
  // first.
  Windows::ResumeDrawing(control, true);
  EXPECT_EQ(control.messages, (Messages{RedrawOff, RedrawOn}));
  EXPECT_EQ(other.messages, (Messages{RedrawOff}));
  EXPECT_EQ(Windows::SuspendCount(other), 2);
}

TEST_F(SuspendDrawingTest, AHiddenControlOrOneWithoutHandleIsNeitherSwitchedNorCounted) {
  control.visible = false;
  // The hidden control is skipped without being counted. When it is visible again, the resume
  // finds no count and does nothing, so no "on" is sent without an "off" before it.
  Windows::SuspendDrawing(control);
  control.visible = true;
  Windows::ResumeDrawing(control, true);
  Fakes::FakeForm noHandle;
  Windows::SuspendDrawing(noHandle);
  Windows::ResumeDrawing(noHandle, true);
  EXPECT_TRUE(control.messages.empty());
  EXPECT_EQ(control.refreshCalls, 0);
  EXPECT_TRUE(noHandle.messages.empty());
}

TEST_F(SuspendDrawingTest, AHandleLostWhileSuspendedEndsTheSuspensionSilently) {
  Windows::SuspendDrawing(control);
  // With the handle gone there is nothing to send to, so the resume sends no message and asks for
  // no refresh. It still takes the count to 0, or the control would stay suspended for good.
  control.handle = 0;
  Windows::ResumeDrawing(control, true);
  EXPECT_EQ(control.messages, (Messages{RedrawOff}));
  EXPECT_EQ(control.refreshCalls, 0);
  EXPECT_EQ(Windows::SuspendCount(control), 0);
}

TEST_F(SuspendDrawingTest, AControlDestroyedWhileSuspendedLeavesNoCountBehind) {
  // A new control at the same address must start undrawn-count free.
  alignas(Fakes::FakeForm) unsigned char storage[sizeof(Fakes::FakeForm)];
  // Placement new puts both controls at the same address, one after the other. Two suspensions are
  // left open on the first, so a count that outlived it would make the second control's first
  // suspension look like an inner one and no message would be sent.
  auto* first = new (storage) Fakes::FakeForm();
  first->handle = 1;
  Windows::SuspendDrawing(*first);
  Windows::SuspendDrawing(*first);
  // The buffer never runs destructors itself, so both controls are ended by hand. This is the
  // moment at which the first control's count has to go.
  std::destroy_at(first);
  auto* second = new (storage) Fakes::FakeForm();
  second->handle = 2;
  EXPECT_EQ(Windows::SuspendCount(*second), 0);
  Windows::SuspendDrawing(*second);
  EXPECT_EQ(second->messages, (Messages{RedrawOff}));
  Windows::ResumeDrawing(*second, false);
  EXPECT_EQ(second->messages, (Messages{RedrawOff, RedrawOn}));
  std::destroy_at(second);
}

TEST(ShowSystemMenu, PostsTheChosenCommandAndNothingWithoutAChoice) {
  auto windows = std::make_shared<Fakes::FakeWindowSystemHost>();
  Fakes::FakeForm form;
  form.handle = 0x42;
  Windows::ShowSystemMenu(form, {10, 20});  // no window system: nothing
  Tools::HostServices::SetWindowSystem(windows);
  // The menu is shown, but the fake has no choice set yet, so nothing is posted. Only the second
  // showing adds a message, with the chosen command as its second value.
  Windows::ShowSystemMenu(form, {10, 20});
  windows->systemMenuChoice = 0xF020;
  Windows::ShowSystemMenu(form, {30, 40});
  ASSERT_EQ(windows->calls.size(), 2u);
  EXPECT_EQ(windows->calls[0].what, "TrackSystemMenu");
  EXPECT_EQ(windows->calls[0].window, 0x42);
  EXPECT_EQ(windows->calls[1].position, (Tools::Point{30, 40}));
  EXPECT_EQ(form.messages, (Messages{{0x0112, 0xF020, 0, true}}));
}

TEST(WinAPITest, WidensWParamWithoutSignAndLParamWithSignAndCutsTheAnswer) {
  // These three calls come before a window system is installed and must give the neutral answers.
  EXPECT_EQ(WinAPI::SendMessage(1, 2, 3, 4), 0);  // no window system
  EXPECT_FALSE(WinAPI::SetForegroundWindow(1));
  EXPECT_FALSE(WinAPI::SetWindowPos(1, -1));
  auto windows = std::make_shared<Fakes::FakeWindowSystemHost>();
  Tools::HostServices::SetWindowSystem(windows);
  // The answer is cut to its lower 32 bits: 0x123456789 becomes 0x23456789, and 0xFFFFFFFF read as
  // a signed int is -1.
  windows->sendMessageResult = static_cast<std::intptr_t>(0x1'2345'6789LL);
  EXPECT_EQ(WinAPI::SendMessage(0x10, 0x0400, 0xFFFFFFFFu, -1), 0x2345'6789);
  windows->sendMessageResult = static_cast<std::intptr_t>(0xFFFF'FFFFLL);
  // The smallest int is written as a subtraction because 2147483648 alone does not fit an int. In
  // 64 bits the lParam must remain this negative number, while the wParam 0x80000000 must remain
  // positive.
  EXPECT_EQ(WinAPI::SendMessage(0x10, 0x0400, 0x80000000u, -2147483647 - 1), -1);
  ASSERT_EQ(windows->calls.size(), 2u);
  EXPECT_EQ(windows->calls[0].window, 0x10);
  EXPECT_EQ(windows->calls[0].message, 0x0400u);
  EXPECT_EQ(windows->calls[0].wParam, std::uintptr_t{0xFFFFFFFFu});
  EXPECT_EQ(windows->calls[0].lParam, std::intptr_t{-1});
  EXPECT_EQ(windows->calls[1].wParam, std::uintptr_t{0x80000000u});
  EXPECT_EQ(windows->calls[1].lParam, std::intptr_t{-2147483647 - 1});
}

TEST(WinAPITest, ForegroundAndZOrder) {
  auto windows = std::make_shared<Fakes::FakeWindowSystemHost>();
  Tools::HostServices::SetWindowSystem(windows);
  EXPECT_TRUE(WinAPI::SetForegroundWindow(7));
  // The host's answer is passed through, and true would not tell it from a fixed result.
  windows->setWindowPosResult = false;
  EXPECT_FALSE(WinAPI::SetWindowPos(7, -2));
  ASSERT_EQ(windows->calls.size(), 2u);
  EXPECT_EQ(windows->calls[0].what, "SetForegroundWindow");
  EXPECT_EQ(windows->calls[1].what, "SetWindowPos");
  EXPECT_EQ(windows->calls[1].insertAfter, -2);
  // Callers give only the window and its place in the order; the flags and the zero position are
  // filled in by the function itself.
  EXPECT_EQ(windows->calls[1].flags, 0x0053u);
  EXPECT_EQ(windows->calls[1].position, (Tools::Point{0, 0}));
}

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { Tools::HostServices::SetClipboard(clipboard); }
  std::shared_ptr<Fakes::FakeClipboardHost> clipboard = std::make_shared<Fakes::FakeClipboardHost>();
};

TEST_F(ClipboardTest, TheProgramsFormatIsRegisteredOnceByName) {
  const uint32_t format = Clipboard::VanduCopyDataFormat();
  // The second call must return the remembered number, hence a single registration for both.
  EXPECT_EQ(Clipboard::VanduCopyDataFormat(), format);
  EXPECT_NE(format, 0u);
  EXPECT_EQ(clipboard->registerCalls, 1);
  EXPECT_EQ(clipboard->registered.count("Vandu CopyData Stream Ver3.0"), 1u);
}

TEST_F(ClipboardTest, AFailedRegistrationIsTriedAgain) {
  clipboard->failRegistration = true;
  // Zero stands for a failed registration and must not be remembered. The failed try and the next
  // one make two registrations; the third call uses the stored number.
  EXPECT_EQ(Clipboard::VanduCopyDataFormat(), 0u);
  clipboard->failRegistration = false;
  EXPECT_NE(Clipboard::VanduCopyDataFormat(), 0u);
  Clipboard::VanduCopyDataFormat();
  EXPECT_EQ(clipboard->registerCalls, 2);
}

TEST_F(ClipboardTest, ThePasteTestsByClipboardContents) {
  const uint32_t own = 0xC000;  // the number the fake gives the first registered name
  // Paste accepts text, a bitmap or the program's own format, while the text question accepts only
  // text. The last row puts text behind two formats that do not count, so the walk may not stop at
  // the first entry.
  const struct {
    const char* name;
    std::vector<uint32_t> formats;
    bool paste;
    bool text;
  } cases[] = {
      {"empty", {}, false, false},
      {"text", {1}, true, true},
      {"bitmap only", {2}, true, false},
      {"own format only", {own}, true, false},
      {"another program's format", {0xC123}, false, false},
      {"text after others", {0xC123, 13, 1}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clipboard->formats = c.formats;
    EXPECT_EQ(Clipboard::IsEnablePasteCommand(), c.paste);
    EXPECT_EQ(Clipboard::IsEnableText(), c.text);
    EXPECT_FALSE(clipboard->isOpen);
    // Checked after both questions, as a clipboard left open would block other programs.
    EXPECT_EQ(clipboard->openCalls, clipboard->closeCalls);
  }
}

TEST_F(ClipboardTest, TheOwnFormatIsRegisteredOnlyWhenTheWalkGetsToIt) {
  // Text answers the question before the own format is needed, so nothing is registered. With only
  // an unknown format the walk has to compare it with the own number, which takes one
  // registration.
  clipboard->formats = {1};
  EXPECT_TRUE(Clipboard::IsEnablePasteCommand());
  EXPECT_EQ(clipboard->registerCalls, 0);
  clipboard->formats = {0xC123};
  EXPECT_FALSE(Clipboard::IsEnablePasteCommand());
  EXPECT_EQ(clipboard->registerCalls, 1);
}

TEST_F(ClipboardTest, AClipboardHeldElsewhereOrMissingAnswersFalse) {
  clipboard->formats = {1};
  clipboard->canOpen = false;
  EXPECT_FALSE(Clipboard::IsEnablePasteCommand());
  EXPECT_FALSE(Clipboard::IsEnableText());
  // An open that failed must not be followed by a close.
  EXPECT_EQ(clipboard->closeCalls, 0);
  Tools::HostServices::SetClipboard(nullptr);
  EXPECT_FALSE(Clipboard::IsEnablePasteCommand());
  EXPECT_FALSE(Clipboard::IsEnableText());
  EXPECT_EQ(Clipboard::VanduCopyDataFormat(), 0u);
}

TEST_F(ClipboardTest, AnErrorInsideTheWalkAnswersFalseAndClosesTheClipboard) {
  // Breaks the walk after the clipboard was opened. Both questions must turn the exception into
  // false and still close, which gives two opens and two closes.
  struct Throwing : Fakes::FakeClipboardHost {
    uint32_t EnumFormats(uint32_t) override { throw std::runtime_error("clipboard broke"); }
  };
  auto throwing = std::make_shared<Throwing>();
  throwing->formats = {1};
  Tools::HostServices::SetClipboard(throwing);
  EXPECT_FALSE(Clipboard::IsEnablePasteCommand());
  EXPECT_FALSE(Clipboard::IsEnableText());
  EXPECT_EQ(throwing->openCalls, 2);
  EXPECT_EQ(throwing->closeCalls, 2);
}

TEST_F(ClipboardTest, AWalkThatNeverEndsIsCutShort) {
  // The answers alternate between 0xC500 and 0xC501 and never give the zero that ends a walk.
  // Neither is text, so only a limit inside the walk itself can end it.
  struct Endless : Fakes::FakeClipboardHost {
    uint32_t EnumFormats(uint32_t previous) override { return previous == 0xC500 ? 0xC501 : 0xC500; }
  };
  auto endless = std::make_shared<Endless>();
  Tools::HostServices::SetClipboard(endless);
  EXPECT_FALSE(Clipboard::IsEnableText());
  EXPECT_EQ(endless->closeCalls, 1);
}

}  // namespace
}  // namespace Halvex::Application
