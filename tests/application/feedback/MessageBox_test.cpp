// Message boxes: the buttons, icons and captions of each operation, the Show overloads, the
// registry's flag while a box is open, batch runs and a missing host box.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "FeedbackFixture.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeMessageBoxHost.h"
#include "halvex/application/feedback/MessageBox.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Tools::DialogResult;
using Tools::MessageBoxButtons;
using Tools::MessageBoxDefaultButton;
using Tools::MessageBoxIcon;
using Tools::MessageBoxOptions;

// Adds a recording message box to the feedback fixture. Run mode and host box are shared by the
// whole process, so SetUp sets both again for each test: one test switches to Batch and another
// removes the host box.
class MessageBoxTest : public Testing::FeedbackTest {
 protected:
  void SetUp() override {
    // The base SetUp stores the main window and the form registry; without it the registry's flag
    // would not follow the boxes.
    FeedbackTest::SetUp();
    Testing::SetRunMode(RunModeFlags::Normal);
    Tools::HostServices::SetMessageBox(box);
  }
  // Kept by the fixture as well as by HostServices, so that a test can choose the answer, hook
  // into an open box and read the recorded calls.
  std::shared_ptr<Fakes::FakeMessageBoxHost> box = std::make_shared<Fakes::FakeMessageBoxHost>();
};

// One operation with a fixed set of buttons and icon. The call is stored as a function, so nothing
// is shown until a test's loop runs the row, after SetUp has installed the fake box.
struct FixedCase {
  const char* name;
  std::function<DialogResult()> call;  // answers the result, or None for the one-button operations
  const char* caption;
  MessageBoxButtons buttons;
  MessageBoxIcon icon;
  // False where the operation returns nothing; the None supplied by NoResult is then not compared.
  bool hasResult;
};

// Gives the operations without a result the same signature as the others, so that one table can
// hold both kinds.
DialogResult NoResult(const std::function<void()>& f) {
  f();
  return DialogResult::None;
}

// Rows without a caption argument expect "Halvex", which is the short product name that SetRunMode
// passes to Info, and not the full name "Halvex Product".
const FixedCase fixedCases[] = {
    {"ShowError(text)", [] { return NoResult([] { MessageBox::ShowError("t"); }); }, "Halvex", MessageBoxButtons::OK,
     MessageBoxIcon::Error, false},
    {"ShowError(text, caption)", [] { return NoResult([] { MessageBox::ShowError("t", "c"); }); }, "c",
     MessageBoxButtons::OK, MessageBoxIcon::Error, false},
    {"ShowWarning(text)", [] { return NoResult([] { MessageBox::ShowWarning("t"); }); }, "Halvex",
     MessageBoxButtons::OK, MessageBoxIcon::Warning, false},
    {"ShowWarning(text, caption)", [] { return NoResult([] { MessageBox::ShowWarning("t", "c"); }); }, "c",
     MessageBoxButtons::OK, MessageBoxIcon::Warning, false},
    {"ShowWarningYesNo", [] { return MessageBox::ShowWarningYesNo("t", "c"); }, "c", MessageBoxButtons::YesNo,
     MessageBoxIcon::Warning, true},
    {"ShowWarningRetryCancel", [] { return MessageBox::ShowWarningRetryCancel("t", "c"); }, "c",
     MessageBoxButtons::RetryCancel, MessageBoxIcon::Warning, true},
    {"ShowInformation(text)", [] { return NoResult([] { MessageBox::ShowInformation("t"); }); }, "Halvex",
     MessageBoxButtons::OK, MessageBoxIcon::Information, false},
    {"ShowInformation(text, caption)", [] { return NoResult([] { MessageBox::ShowInformation("t", "c"); }); }, "c",
     MessageBoxButtons::OK, MessageBoxIcon::Information, false},
    {"ShowInformationYesNo", [] { return MessageBox::ShowInformationYesNo("t", "c"); }, "c", MessageBoxButtons::YesNo,
     MessageBoxIcon::Information, true},
    {"ShowInformationYesNoCancel", [] { return MessageBox::ShowInformationYesNoCancel("t", "c"); }, "c",
     MessageBoxButtons::YesNoCancel, MessageBoxIcon::Information, true},
    {"ShowQuestionYesNo", [] { return MessageBox::ShowQuestionYesNo("t", "c"); }, "c", MessageBoxButtons::YesNo,
     MessageBoxIcon::Question, true},
    {"ShowQuestionYesNoCancel", [] { return MessageBox::ShowQuestionYesNoCancel("t", "c"); }, "c",
     MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question, true},
};

TEST_F(MessageBoxTest, FixedOperationsUseTheirButtonsIconsAndCaptions) {
  // No differs from both the None of NoResult and the Cancel given when no box is shown, so it can
  // only have come from the fake box.
  box->result = DialogResult::No;
  for (const FixedCase& c : fixedCases) {
    SCOPED_TRACE(c.name);
    // Clears the record so that the size check below counts this row's box alone.
    box->calls.clear();
    const DialogResult result = c.call();
    ASSERT_EQ(box->calls.size(), 1u);
    const Fakes::MessageBoxCall& call = box->calls[0];
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.text, "t");
    EXPECT_EQ(call.caption, c.caption);
    EXPECT_EQ(call.buttons, c.buttons);
    EXPECT_EQ(call.icon, c.icon);
    EXPECT_EQ(call.defaultButton, MessageBoxDefaultButton::Button1);
    EXPECT_EQ(call.options, MessageBoxOptions::None);
    if (c.hasResult) {
      EXPECT_EQ(result, DialogResult::No);
    }
  }
}

// In batch mode Cancel comes back even from boxes that offer no Cancel button, such as the Yes/No
// ones, so callers have to be ready for it.
TEST_F(MessageBoxTest, BatchModeShowsNothingAndAnswersCancel) {
  Testing::SetRunMode(RunModeFlags::Batch);
  // Set to Yes so that an answer taken from the box could not pass for the expected Cancel.
  box->result = DialogResult::Yes;
  for (const FixedCase& c : fixedCases) {
    SCOPED_TRACE(c.name);
    const DialogResult result = c.call();
    if (c.hasResult) {
      EXPECT_EQ(result, DialogResult::Cancel);
    }
  }
  // The general Show follows the same rule as the fixed operations.
  EXPECT_EQ(MessageBox::Show("t", "c", MessageBoxButtons::YesNo), DialogResult::Cancel);
  EXPECT_TRUE(box->calls.empty());
}

// The rows add one argument at a time, first without an owner and then with one, so each
// overload's defaults are visible: empty caption, OK, no icon, first button, no options. Unlike
// ShowError("t"), which falls back to "Halvex", Show("t") leaves the caption empty.
TEST_F(MessageBoxTest, ShowPassesItsArgumentsUnchanged) {
  Fakes::FakeForm owner;
  // Two options joined into one value check that a combination arrives whole.
  const auto all = MessageBoxOptions::RightAlign | MessageBoxOptions::RtlReading;
  // Retry is not among the buttons of most rows; getting it back shows that the host's answer is
  // returned as it is, without being matched to the buttons.
  box->result = DialogResult::Retry;
  const struct {
    std::function<DialogResult()> call;
    Tools::IWin32Window* owner;
    const char* caption;
    MessageBoxButtons buttons;
    MessageBoxIcon icon;
    MessageBoxDefaultButton defaultButton;
    MessageBoxOptions options;
  } cases[] = {
      {[] { return MessageBox::Show("t"); }, nullptr, "", MessageBoxButtons::OK, MessageBoxIcon::None,
       MessageBoxDefaultButton::Button1, MessageBoxOptions::None},
      {[] { return MessageBox::Show("t", "c"); }, nullptr, "c", MessageBoxButtons::OK, MessageBoxIcon::None,
       MessageBoxDefaultButton::Button1, MessageBoxOptions::None},
      {[] { return MessageBox::Show("t", "c", MessageBoxButtons::AbortRetryIgnore); }, nullptr, "c",
       MessageBoxButtons::AbortRetryIgnore, MessageBoxIcon::None, MessageBoxDefaultButton::Button1,
       MessageBoxOptions::None},
      {[] { return MessageBox::Show("t", "c", MessageBoxButtons::OKCancel, MessageBoxIcon::Question); }, nullptr, "c",
       MessageBoxButtons::OKCancel, MessageBoxIcon::Question, MessageBoxDefaultButton::Button1,
       MessageBoxOptions::None},
      {[] {
         return MessageBox::Show("t", "c", MessageBoxButtons::YesNo, MessageBoxIcon::Error,
                                 MessageBoxDefaultButton::Button2);
       },
       nullptr, "c", MessageBoxButtons::YesNo, MessageBoxIcon::Error, MessageBoxDefaultButton::Button2,
       MessageBoxOptions::None},
      {[all] {
         return MessageBox::Show("t", "c", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Warning,
                                 MessageBoxDefaultButton::Button3, all);
       },
       nullptr, "c", MessageBoxButtons::YesNoCancel, MessageBoxIcon::Warning, MessageBoxDefaultButton::Button3, all},
      {[&owner] { return MessageBox::Show(&owner, "t"); }, &owner, "", MessageBoxButtons::OK, MessageBoxIcon::None,
       MessageBoxDefaultButton::Button1, MessageBoxOptions::None},
      {[&owner] { return MessageBox::Show(&owner, "t", "c"); }, &owner, "c", MessageBoxButtons::OK,
       MessageBoxIcon::None, MessageBoxDefaultButton::Button1, MessageBoxOptions::None},
      {[&owner] { return MessageBox::Show(&owner, "t", "c", MessageBoxButtons::RetryCancel); }, &owner, "c",
       MessageBoxButtons::RetryCancel, MessageBoxIcon::None, MessageBoxDefaultButton::Button1,
       MessageBoxOptions::None},
      {[&owner] { return MessageBox::Show(&owner, "t", "c", MessageBoxButtons::OK, MessageBoxIcon::Information); },
       &owner, "c", MessageBoxButtons::OK, MessageBoxIcon::Information, MessageBoxDefaultButton::Button1,
       MessageBoxOptions::None},
      {[&owner] {
         return MessageBox::Show(&owner, "t", "c", MessageBoxButtons::YesNo, MessageBoxIcon::Question,
                                 MessageBoxDefaultButton::Button2);
       },
       &owner, "c", MessageBoxButtons::YesNo, MessageBoxIcon::Question, MessageBoxDefaultButton::Button2,
       MessageBoxOptions::None},
      {[&owner] {
         return MessageBox::Show(&owner, "t", "c", MessageBoxButtons::YesNo, MessageBoxIcon::Question,
                                 MessageBoxDefaultButton::Button2, MessageBoxOptions::DefaultDesktopOnly);
       },
       &owner, "c", MessageBoxButtons::YesNo, MessageBoxIcon::Question, MessageBoxDefaultButton::Button2,
       MessageBoxOptions::DefaultDesktopOnly},
  };
  // The rows have no names, so a failure is identified by its index, counted from 0.
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(index++);
    box->calls.clear();
    EXPECT_EQ(c.call(), DialogResult::Retry);
    ASSERT_EQ(box->calls.size(), 1u);
    // Compares addresses: the box must receive the very owner object that was passed, or null for
    // the overloads without one.
    EXPECT_EQ(box->calls[0].owner, c.owner);
    EXPECT_EQ(box->calls[0].text, "t");
    EXPECT_EQ(box->calls[0].caption, c.caption);
    EXPECT_EQ(box->calls[0].buttons, c.buttons);
    EXPECT_EQ(box->calls[0].icon, c.icon);
    EXPECT_EQ(box->calls[0].defaultButton, c.defaultButton);
    EXPECT_EQ(box->calls[0].options, c.options);
  }
}

TEST_F(MessageBoxTest, TheRegistryFlagIsUpExactlyWhileTheBoxIsOpen) {
  std::vector<bool> seen;
  // The fake runs this callback during its show call, so it samples the flag at the one moment
  // when it should be up. The checks around the calls cover the time before and after.
  box->whileOpen = [&](const Fakes::MessageBoxCall&) { seen.push_back(formManager->ShowMessageBox); };
  EXPECT_FALSE(formManager->ShowMessageBox);
  MessageBox::ShowError("a");
  EXPECT_FALSE(formManager->ShowMessageBox);
  MessageBox::ShowQuestionYesNo("b", "c");
  EXPECT_FALSE(formManager->ShowMessageBox);
  // Two entries, one for each box; a box that was not shown would leave the list short.
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(MessageBoxTest, TheFlagComesDownAlsoWhenTheBoxThrows) {
  box->whileOpen = [](const Fakes::MessageBoxCall&) { throw std::runtime_error("host failure"); };
  // The host's exception must reach the caller, and the flag must come down on that way out too,
  // or the registry would go on reporting an open box.
  EXPECT_THROW(MessageBox::ShowWarning("a"), std::runtime_error);
  EXPECT_FALSE(formManager->ShowMessageBox);
}

TEST_F(MessageBoxTest, ABoxOpenedWhileAnotherIsOpenLeavesTheFlagUpForTheOuterOne) {
  std::vector<bool> afterInner;
  // The inner box runs this callback again. Returning for any text but "outer" ends the recursion
  // after one level and records a single sample.
  box->whileOpen = [&](const Fakes::MessageBoxCall& call) {
    if (call.text != "outer") return;
    MessageBox::ShowInformation("inner");
    // Taken after the inner box has closed and while the outer one is still open. The flag must
    // still be true, so closing a box has to restore the value found on opening and not simply
    // write false.
    afterInner.push_back(formManager->ShowMessageBox);
  };
  MessageBox::ShowInformation("outer");
  EXPECT_EQ(afterInner, (std::vector<bool>{true}));
  EXPECT_FALSE(formManager->ShowMessageBox);
}

TEST_F(MessageBoxTest, WithoutTheRegistryTheBoxIsStillShown) {
  // Takes away both the main window and the registry. Avaliable then answers false, but this does
  // not stop a question from being shown and answered, as may be needed during start-up.
  ForgetWindow();
  EXPECT_FALSE(MessageBox::Avaliable());
  box->result = DialogResult::Yes;
  EXPECT_EQ(MessageBox::ShowQuestionYesNo("start-up question", "c"), DialogResult::Yes);
  StoreWindow();
  EXPECT_TRUE(MessageBox::Avaliable());
}

TEST_F(MessageBoxTest, WithoutAHostBoxTheTextGoesToStandardErrorAndTheAnswerIsCancel) {
  // With no host box, each message is written as caption, colon, text and line break. ShowError
  // still falls back to the short product name, which gives "Halvex: Broken".
  Tools::HostServices::SetMessageBox(nullptr);
  ::testing::internal::CaptureStderr();
  const DialogResult result = MessageBox::ShowQuestionYesNo("Delete all?", "Parts");
  MessageBox::ShowError("Broken");
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(result, DialogResult::Cancel);
  EXPECT_EQ(written, "Parts: Delete all?\nHalvex: Broken\n");
  // The route without a box must not leave the flag up either.
  EXPECT_FALSE(formManager->ShowMessageBox);
}

}  // namespace
}  // namespace Halvex::Application
