// Modal dialogs: the order of the host calls, the two placement keys, the default owner,
// batch runs, the Shown nudge and what a throwing form leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FeedbackFixture.h"
#include "fakes/FakeCommonDialog.h"
#include "fakes/FakeForm.h"
#include "halvex/application/feedback/ModalDialog.h"

namespace Halvex::Application {
namespace {

using Tools::DialogResult;
using Tools::Rectangle;

// Shows fake forms and dialogs through ModalDialog and checks the traces left in the form
// registry, the help topic, the settings and the owners. While the form is shown, a callback takes
// a snapshot of the state that is undone again once the dialog closes. A test that installs its
// own callback gets no new snapshot.
class ModalDialogTest : public Testing::FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    // The facade and the fixture share one settings object, so a test can prepare what is restored
    // and read what was saved.
    Detail::FacadeState().parameters = parameters;
    form.name = "Dialog";
    form.showDialogResult = DialogResult::OK;
    // What the registry and the help topic hold while the form is shown.
    form.onShowDialog = [this](Fakes::FakeForm& shown) {
      registeredWhileShown = formManager->Contains(shown);
      helpTopicWhileShown = mainForm->helpTopicControl;
      boundsWhileShown = shown.bounds;
    };
  }

  std::shared_ptr<Tools::SettingsProvider> parameters = std::make_shared<Tools::SettingsProvider>(96);
  Fakes::FakeForm form;
  bool registeredWhileShown = false;
  Tools::Control* helpTopicWhileShown = nullptr;
  Rectangle boundsWhileShown;
};

// With the last argument true, position and size are kept together under the key with the prefix
// "ResetableWindowBounds$". The first showing checks restoring: the form goes from 100 by 100 to
// 400 by 300 at (10, 20). The second moves the form while it is shown and checks saving.
TEST_F(ModalDialogTest, BoundsAreRestoredAndSavedUnderTheirOwnKey) {
  parameters->SetWindowBounds("ResetableWindowBounds$Pens", 96, Rectangle{10, 20, 400, 300});
  form.bounds = {0, 0, 100, 100};
  Fakes::FakeForm owner;
  EXPECT_EQ(ModalDialog::Show(form, &owner, "Pens", true), DialogResult::OK);
  EXPECT_EQ(boundsWhileShown, (Rectangle{10, 20, 400, 300}));
  EXPECT_TRUE(registeredWhileShown);
  EXPECT_EQ(helpTopicWhileShown, &form);
  EXPECT_EQ(form.showDialogOwners, (std::vector<Tools::IWin32Window*>{&owner}));
  // The user moved it: the new bounds are saved under the same key, the size key untouched.
  form.onShowDialog = [](Fakes::FakeForm& shown) { shown.SetBounds({50, 60, 500, 350}); };
  ModalDialog::Show(form, &owner, "Pens", true);
  EXPECT_EQ(parameters->GetWindowBounds("ResetableWindowBounds$Pens", 96), (Rectangle{50, 60, 500, 350}));
  EXPECT_FALSE(parameters->ContainsKey("Pens"));
  EXPECT_FALSE(formManager->HasModal());
  EXPECT_EQ(mainForm->helpTopicControl, nullptr);
}

TEST_F(ModalDialogTest, SizesAreRestoredAndSavedUnderTheBareKey) {
  parameters->SetWindowSize("Pens", 96, Tools::Size{640, 480});
  form.bounds = {30, 40, 100, 100};
  // The cast marks the null as an owner, not as a key. Only the size is restored: the form keeps
  // its place at (30, 40) and grows to 640 by 480.
  ModalDialog::Show(form, static_cast<Tools::IWin32Window*>(nullptr), "Pens");
  EXPECT_EQ(boundsWhileShown, (Rectangle{30, 40, 640, 480}));
  form.onShowDialog = [](Fakes::FakeForm& shown) { shown.SetBounds({1, 2, 700, 500}); };
  ModalDialog::Show(form, "Pens", false);
  EXPECT_EQ(parameters->GetWindowSize("Pens", 96), (Tools::Size{700, 500}));
  // The form was also moved to (1, 2), but in this mode only 700 by 500 is kept, and nothing
  // appears under the prefixed key.
  EXPECT_FALSE(parameters->ContainsKey("ResetableWindowBounds$Pens"));
}

// With nothing stored for the key, the form is shown exactly as its caller set it up, not with
// empty bounds.
TEST_F(ModalDialogTest, AMissingKeyLeavesTheFormAsPrepared) {
  form.bounds = {5, 6, 70, 80};
  ModalDialog::Show(form, "Unknown", true);
  EXPECT_EQ(boundsWhileShown, (Rectangle{5, 6, 70, 80}));
}

TEST_F(ModalDialogTest, TheOrderOfTheHostCalls) {
  std::vector<std::string> order;
  // The same event fires on entering and on leaving the registry, so the handler asks whether a
  // modal is present to tell the two apart.
  formManager->ModalsChanged.Add([&](Tools::FormManager& registry) {
    order.push_back(registry.HasModal() ? "registered" : "unregistered");
  });
  form.onShowDialog = [&](Fakes::FakeForm&) { order.push_back("shown"); };
  ModalDialog::Show(form, "Key");
  EXPECT_EQ(mainForm->calls, (Testing::Lines{"SetHelpTopicControl(Dialog)", "SetHelpTopicControl(null)"}));
  EXPECT_EQ(order, (std::vector<std::string>{"registered", "shown", "unregistered"}));
}

// Four showings, four owners: the main window twice while no form is active, then the active form
// although the main window exists, and at last null, when there is neither.
TEST_F(ModalDialogTest, TheDefaultOwnerIsTheActiveFormElseTheMainWindow) {
  ModalDialog::Show(form);
  ModalDialog::Show(form, "Key");
  auto active = std::make_shared<Fakes::FakeForm>();
  Tools::Form::SetActiveForm(active);
  ModalDialog::Show(form, "Key", true);
  ForgetWindow();
  // Both must go before the last showing; an active form left in place would still be taken as the
  // owner.
  Tools::Form::SetActiveForm(nullptr);
  ModalDialog::Show(form);
  EXPECT_EQ(form.showDialogOwners,
            (std::vector<Tools::IWin32Window*>{mainForm.get(), mainForm.get(), active.get(), nullptr}));
}

// The form is set up to answer OK, so Cancel can only come from the batch test itself. It is made
// before any side effect: no owner, no help topic and no saved setting remains.
TEST_F(ModalDialogTest, BatchModeShowsNothingAndAnswersCancel) {
  Testing::SetRunMode(RunModeFlags::Batch);
  Fakes::FakeCommonDialog dialog;
  EXPECT_EQ(ModalDialog::Show(form, "Key", true), DialogResult::Cancel);
  EXPECT_EQ(ModalDialog::Show(form), DialogResult::Cancel);
  EXPECT_EQ(ModalDialog::Show(dialog), DialogResult::Cancel);
  EXPECT_TRUE(form.showDialogOwners.empty());
  EXPECT_TRUE(dialog.owners.empty());
  EXPECT_TRUE(mainForm->calls.empty());
  EXPECT_TRUE(parameters->Keys().empty());
}

// Without a key there is nothing to restore or save, but registration and help topic work as for
// any other form, and the form's own result is passed through.
TEST_F(ModalDialogTest, AFormWithoutKeyIsRegisteredButNotPlaced) {
  form.showDialogResult = DialogResult::Abort;
  EXPECT_EQ(ModalDialog::Show(form, nullptr), DialogResult::Abort);
  EXPECT_TRUE(registeredWhileShown);
  EXPECT_EQ(helpTopicWhileShown, &form);
  EXPECT_TRUE(parameters->Keys().empty());
  EXPECT_FALSE(formManager->HasModal());
}

// A common dialog is registered like a form, but the main window is not told of a help topic, so
// its list of calls stays empty. The default owner applies here too: first the main window, then
// the one given.
TEST_F(ModalDialogTest, ACommonDialogIsRegisteredWithoutHelpTopic) {
  Fakes::FakeCommonDialog dialog;
  dialog.result = DialogResult::Yes;
  bool registered = false;
  dialog.whileShown = [&](Fakes::FakeCommonDialog& shown) { registered = formManager->Contains(shown); };
  EXPECT_EQ(ModalDialog::Show(dialog), DialogResult::Yes);
  Fakes::FakeForm owner;
  ModalDialog::Show(dialog, &owner);
  EXPECT_TRUE(registered);
  EXPECT_FALSE(formManager->HasModal());
  EXPECT_TRUE(mainForm->calls.empty());
  EXPECT_EQ(dialog.owners, (std::vector<Tools::IWin32Window*>{mainForm.get(), &owner}));
}

// The exception reaches the caller, yet the registration, the help topic and the Shown handler are
// all undone on the way out. The bounds are not saved, because the showing never ended normally.
TEST_F(ModalDialogTest, AThrowingFormIsUnregisteredAndGivesTheHelpTopicBack) {
  form.onShowDialog = [](Fakes::FakeForm&) { throw std::runtime_error("form failed"); };
  EXPECT_THROW(ModalDialog::Show(form, "Key", true), std::runtime_error);
  EXPECT_FALSE(formManager->HasModal());
  EXPECT_EQ(mainForm->helpTopicControl, nullptr);
  EXPECT_TRUE(form.Shown.Empty());
  EXPECT_FALSE(parameters->ContainsKey("ResetableWindowBounds$Key"));
  Fakes::FakeCommonDialog dialog;
  dialog.whileShown = [](Fakes::FakeCommonDialog&) { throw std::runtime_error("dialog failed"); };
  EXPECT_THROW(ModalDialog::Show(dialog), std::runtime_error);
  EXPECT_FALSE(formManager->HasModal());
}

// The inner dialog must put back the topic it found and not simply clear it. So "Dialog" is set a
// second time when the inner one closes, and null follows only after the outer one.
TEST_F(ModalDialogTest, ANestedDialogGivesTheHelpTopicBackToTheEnclosingOne) {
  Fakes::FakeForm inner;
  inner.name = "Inner";
  form.onShowDialog = [&](Fakes::FakeForm&) { ModalDialog::Show(inner); };
  ModalDialog::Show(form);
  EXPECT_EQ(mainForm->calls, (Testing::Lines{"SetHelpTopicControl(Dialog)", "SetHelpTopicControl(Inner)",
                                             "SetHelpTopicControl(Dialog)", "SetHelpTopicControl(null)"}));
}

// Neither the window nor the settings are required: a form with a key is still shown in both
// placement modes and just finds nothing to restore or save into.
TEST_F(ModalDialogTest, WithoutTheHostWindowAndParametersTheFormIsStillShown) {
  ForgetWindow();
  Detail::FacadeState().parameters.reset();
  EXPECT_EQ(ModalDialog::Show(form, "Key", true), DialogResult::OK);
  EXPECT_EQ(ModalDialog::Show(form, "Key"), DialogResult::OK);
  EXPECT_EQ(form.showDialogOwners.size(), 2u);
}

// The form goes one unit to the right and straight back: X is 101, then 100, with the size
// unchanged. Nothing is stored under the key, so these two moves stand alone. They are copied
// while the form is shown, which also proves that the nudge comes before the dialog closes.
TEST_F(ModalDialogTest, BoundsShowingNudgesANormalFormOncePerShowing) {
  std::vector<Rectangle> moves;
  form.bounds = {100, 100, 300, 200};
  form.onShowDialog = [&](Fakes::FakeForm& shown) { moves = shown.setBoundsCalls; };
  ModalDialog::Show(form, "Key", true);
  EXPECT_EQ(moves, (std::vector<Rectangle>{{101, 100, 300, 200}, {100, 100, 300, 200}}));
  EXPECT_TRUE(form.Shown.Empty());  // the handler does not stay behind
}

// Calls the handler directly, without a showing. A minimised or maximised form and a null sender
// must see no move at all; once the state is Normal, the same form gets both moves and ends where
// it began.
TEST(FormShown, LeavesMinimisedMaximisedAndNonFormsAlone) {
  Fakes::FakeForm form;
  for (const auto state : {Tools::FormWindowState::Minimized, Tools::FormWindowState::Maximized}) {
    form.windowState = state;
    ModalDialog::FormShown(&form);
  }
  ModalDialog::FormShown(nullptr);
  EXPECT_TRUE(form.setBoundsCalls.empty());
  form.windowState = Tools::FormWindowState::Normal;
  ModalDialog::FormShown(&form);
  EXPECT_EQ(form.setBoundsCalls.size(), 2u);
  EXPECT_EQ(form.bounds.X, 100);
}

}  // namespace
}  // namespace Halvex::Application
