/*
 * Checks a set of host services reached through static calls. A service starts as null, comes back
 * as the same shared object that was installed, and goes away when null is set, when Clear runs or
 * when the test-wide reset runs. Because the slots are shared by the whole process, what one test
 * installs can be seen by the next unless something clears it. The cursor test also follows a
 * cursor value through the installed service and, separately, through a form's own callback.
 */
#include "halvex/tools/host/HostServices.h"

#include <gtest/gtest.h>

#include "fakes/FakeClipboardHost.h"
#include "fakes/FakeCursorHost.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeGestureHost.h"
#include "fakes/FakeKeyboardHost.h"
#include "fakes/FakeMessageBoxHost.h"
#include "fakes/FakeWindowSystemHost.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Tools {
namespace {

// Holds only while no earlier test in the same process has left a service installed.
TEST(HostServicesTest, NothingIsInstalledAtStart) {
  EXPECT_EQ(HostServices::MessageBox(), nullptr);
  EXPECT_EQ(HostServices::Cursor(), nullptr);
  EXPECT_EQ(HostServices::Keyboard(), nullptr);
  EXPECT_EQ(HostServices::WindowSystem(), nullptr);
  EXPECT_EQ(HostServices::Clipboard(), nullptr);
  EXPECT_EQ(HostServices::Gesture(), nullptr);
}

TEST(HostServicesTest, InstalledServicesAreHandedOutUntilReplacedOrRemoved) {
  auto box = std::make_shared<Fakes::FakeMessageBoxHost>();
  auto keyboard = std::make_shared<Fakes::FakeKeyboardHost>();
  HostServices::SetMessageBox(box);
  HostServices::SetKeyboard(keyboard);
  EXPECT_EQ(HostServices::MessageBox(), box);
  EXPECT_EQ(HostServices::Keyboard(), keyboard);

  auto other = std::make_shared<Fakes::FakeMessageBoxHost>();
  HostServices::SetMessageBox(other);
  EXPECT_EQ(HostServices::MessageBox(), other);
  EXPECT_EQ(HostServices::Keyboard(), keyboard);  // the others stay

  // Null is a valid argument and empties this one slot.
  HostServices::SetMessageBox(nullptr);
  EXPECT_EQ(HostServices::MessageBox(), nullptr);
}

TEST(HostServicesTest, ClearAndTheTestResetRemoveEverything) {
  HostServices::SetClipboard(std::make_shared<Fakes::FakeClipboardHost>());
  HostServices::SetWindowSystem(std::make_shared<Fakes::FakeWindowSystemHost>());
  HostServices::SetGesture(std::make_shared<Fakes::FakeGestureHost>());
  HostServices::Clear();
  EXPECT_EQ(HostServices::Clipboard(), nullptr);
  EXPECT_EQ(HostServices::WindowSystem(), nullptr);
  EXPECT_EQ(HostServices::Gesture(), nullptr);

  // Installed after Clear, so the reset has something of its own to remove.
  HostServices::SetKeyboard(std::make_shared<Fakes::FakeKeyboardHost>());
  Testing::ResetAllForTesting();
  EXPECT_EQ(HostServices::Keyboard(), nullptr);
}

// A service whose destructor asks for services again must not deadlock Clear.
struct ReentrantKeyboard : Fakes::FakeKeyboardHost {
  // Only the call back into HostServices matters, so its result is dropped.
  ~ReentrantKeyboard() override { (void)HostServices::Keyboard(); }
};

TEST(HostServicesTest, ClearReleasesServicesOutsideItsLock) {
  // No local pointer is kept, so the slot holds the last reference and the destructor runs during
  // Clear.
  HostServices::SetKeyboard(std::make_shared<ReentrantKeyboard>());
  HostServices::Clear();
  EXPECT_EQ(HostServices::Keyboard(), nullptr);
}

}  // namespace
}  // namespace Halvex::Tools


namespace Halvex::Tools {
namespace {

TEST(HostServicesTest, CursorServiceAndControlCursorCarryTheCursorValue) {
  auto cursors = std::make_shared<Fakes::FakeCursorHost>();
  HostServices::SetCursor(cursors);
  HostServices::Cursor()->SetCurrent(Tools::Cursor{"WaitCursor", ""});
  EXPECT_EQ(HostServices::Cursor()->Current().Name, "WaitCursor");
  // Reading Current must not be recorded as a change, so one SetCurrent leaves one entry.
  ASSERT_EQ(cursors->changes.size(), 1u);

  Fakes::FakeForm form;
  std::string seen;
  form.onSetCursor = [&](const Tools::Cursor& c) { seen = c.Name; };
  form.SetCursor(Tools::Cursor{"SizeNWSE", ""});
  EXPECT_EQ(seen, "SizeNWSE");
  EXPECT_EQ(form.setCursorCalls, 1);
}

}  // namespace
}  // namespace Halvex::Tools
