/*
 * Checks the parts of Form that do not need a real window: the active form, sizable borders,
 * placement and the handle, all through a fake form. The active form is static state shared by the
 * tests, held without owning it and cleared by the testing reset. The last test pins down the
 * fake's own ShowDialog events for suites that rely on them.
 */
#include "halvex/tools/host/Form.h"

#include <gtest/gtest.h>

#include "fakes/FakeForm.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Tools {
namespace {

// Holds only while no earlier test leaves a living active form behind; the forms made here die
// with their tests.
TEST(FormActiveFormTest, NoActiveFormUntilTheHostReportsOne) { EXPECT_EQ(Form::ActiveForm(), nullptr); }

TEST(FormActiveFormTest, FollowsTheHostAndDoesNotKeepAFormAlive) {
  auto form = std::make_shared<Fakes::FakeForm>();
  Form::SetActiveForm(form);
  EXPECT_EQ(Form::ActiveForm(), form);
  // Drops the last owner. Had Form kept a shared pointer, ActiveForm would still return the form.
  form.reset();  // the host destroyed its form without reporting deactivation
  EXPECT_EQ(Form::ActiveForm(), nullptr);
}

TEST(FormActiveFormTest, ResetClearsTheActiveForm) {
  auto form = std::make_shared<Fakes::FakeForm>();
  Form::SetActiveForm(form);
  // The form is still alive here, so the null below comes from the reset and not from the pointer
  // expiring.
  Testing::ResetAllForTesting();
  EXPECT_EQ(Form::ActiveForm(), nullptr);
}

struct SizableCase {
  FormBorderStyle style;
  bool sizable;
};

class FormSizableTest : public ::testing::TestWithParam<SizableCase> {};

// The answer depends on the border style alone. Among the tool windows only SizableToolWindow
// counts, so a test for Sizable by itself would not do.
TEST_P(FormSizableTest, OnlyResizableBordersCountAsSizable) {
  Fakes::FakeForm form;
  form.borderStyle = GetParam().style;
  EXPECT_EQ(form.IsSizable(), GetParam().sizable);
}

INSTANTIATE_TEST_SUITE_P(Styles, FormSizableTest,
                         ::testing::Values(SizableCase{FormBorderStyle::None, false},
                                           SizableCase{FormBorderStyle::FixedSingle, false},
                                           SizableCase{FormBorderStyle::Fixed3D, false},
                                           SizableCase{FormBorderStyle::FixedDialog, false},
                                           SizableCase{FormBorderStyle::Sizable, true},
                                           SizableCase{FormBorderStyle::FixedToolWindow, false},
                                           SizableCase{FormBorderStyle::SizableToolWindow, true}));

TEST(ControlPlacementTest, SizeAndLocationHelpersGoThroughBounds) {
  Fakes::FakeForm form;
  form.bounds = {10, 20, 300, 200};
  // Changes the size and keeps the corner at 10, 20; the setters for left and top likewise keep
  // the other values.
  form.SetSize({640, 480});
  EXPECT_EQ(form.Bounds(), (Rectangle{10, 20, 640, 480}));
  EXPECT_EQ(form.GetSize(), (Size{640, 480}));
  form.SetLeft(form.Left() + 1);
  EXPECT_EQ(form.Bounds(), (Rectangle{11, 20, 640, 480}));
  form.SetTop(5);
  EXPECT_EQ(form.Location(), (Point{11, 5}));
  // One call for each of the three setters, so a form that overrides SetBounds sees every change.
  EXPECT_EQ(form.setBoundsCalls.size(), 3u);
}

TEST(ControlHandleTest, HandleCreatedFollowsTheHandle) {
  Fakes::FakeForm form;
  EXPECT_FALSE(form.IsHandleCreated());
  // A nonzero handle is enough; there is no separate created flag to set.
  form.handle = 0x1234;
  EXPECT_TRUE(form.IsHandleCreated());
}

TEST(FakeFormTest, ShowDialogRaisesShownOnceAndClosedEachTime) {
  Fakes::FakeForm form;
  int shown = 0, closed = 0;
  form.Shown.Add([&](Form&) { ++shown; });
  form.FormClosed.Add([&](Form&) { ++closed; });
  form.showDialogResult = DialogResult::Cancel;
  EXPECT_EQ(form.ShowDialog(nullptr), DialogResult::Cancel);
  EXPECT_EQ(form.ShowDialog(nullptr), DialogResult::Cancel);
  // Shown belongs to the form's first appearance, so the second ShowDialog does not raise it
  // again, while FormClosed comes with each call.
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace Halvex::Tools
