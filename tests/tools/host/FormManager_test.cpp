/*
 * Registers fake forms and a fake common dialog as modal windows and checks what the manager
 * reports after each step. Forms and common dialogs share one list, oldest first, but only forms
 * can be the top modal form. Each successful change raises ModalsChanged, which the fixture
 * counts.
 */
#include "halvex/tools/host/FormManager.h"

#include <gtest/gtest.h>

#include "fakes/FakeCommonDialog.h"
#include "fakes/FakeForm.h"

namespace Halvex::Tools {
namespace {

class FormManagerTest : public ::testing::Test {
 protected:
  FormManager manager;
  Fakes::FakeForm first;
  Fakes::FakeForm second;
  Fakes::FakeCommonDialog dialog;
  int changes = 0;

  void SetUp() override {
    // Counts each notification, whether it came from adding or removing.
    manager.ModalsChanged.Add([this](FormManager&) { ++changes; });
  }
};

TEST_F(FormManagerTest, StartsEmptyWithMessageBoxFlagDown) {
  EXPECT_FALSE(manager.HasModal());
  EXPECT_EQ(manager.Count(), 0u);
  EXPECT_FALSE(manager.ShowMessageBox);
  EXPECT_EQ(manager.TopModalForm(), nullptr);
}

TEST_F(FormManagerTest, FormIsRegisteredUntilRemoved) {
  manager.AddModal(first);
  EXPECT_TRUE(manager.Contains(first));
  EXPECT_FALSE(manager.Contains(second));
  EXPECT_EQ(manager.TopModalForm(), &first);
  EXPECT_TRUE(manager.Remove(first));
  EXPECT_FALSE(manager.Contains(first));
  EXPECT_FALSE(manager.HasModal());
  // One change for the add and one for the remove.
  EXPECT_EQ(changes, 2);
}

TEST_F(FormManagerTest, CommonDialogIsRegisteredButIsNoTopForm) {
  manager.AddModal(first);
  manager.AddModal(dialog);
  EXPECT_TRUE(manager.Contains(dialog));
  EXPECT_EQ(manager.Count(), 2u);
  // The newest form is still the first one: a common dialog is not a form.
  EXPECT_EQ(manager.TopModalForm(), &first);
  EXPECT_TRUE(manager.Remove(dialog));
  EXPECT_FALSE(manager.Contains(dialog));
  EXPECT_TRUE(manager.Contains(first));
}

TEST_F(FormManagerTest, RemovingWhatIsNotRegisteredChangesNothing) {
  manager.AddModal(first);
  // Forgets the notification from adding, so the zero below speaks only for the two failed
  // removes.
  changes = 0;
  EXPECT_FALSE(manager.Remove(second));
  EXPECT_FALSE(manager.Remove(dialog));
  EXPECT_EQ(manager.Count(), 1u);
  EXPECT_EQ(changes, 0);
}

TEST_F(FormManagerTest, NestedModalsUnwindNewestFirst) {
  manager.AddModal(first);
  manager.AddModal(second);
  EXPECT_EQ(manager.TopModalForm(), &second);
  // The form below becomes the top again, which is what a nested dialog returns to when it closes.
  ASSERT_TRUE(manager.Remove(second));
  EXPECT_EQ(manager.TopModalForm(), &first);
}

TEST_F(FormManagerTest, RemovingAnOlderFormKeepsTheOrderOfTheRest) {
  manager.AddModal(first);
  manager.AddModal(dialog);
  manager.AddModal(second);
  ASSERT_TRUE(manager.Remove(first));
  ASSERT_EQ(manager.Modals().size(), 2u);
  // The list stays oldest first with the gap closed, so dialog moves from index 1 to 0. std::get
  // throws if the entry is of the other kind, so this checks the type as well.
  EXPECT_EQ(std::get<CommonDialog*>(manager.Modals()[0]), &dialog);
  EXPECT_EQ(std::get<Form*>(manager.Modals()[1]), &second);
}

// The list keeps duplicates and a remove takes out one entry, so adds and removes have to be
// paired. The third remove finds nothing and returns false.
TEST_F(FormManagerTest, TheSameFormRegisteredTwiceNeedsTwoRemoves) {
  manager.AddModal(first);
  manager.AddModal(first);
  EXPECT_TRUE(manager.Remove(first));
  EXPECT_TRUE(manager.Contains(first));
  EXPECT_TRUE(manager.Remove(first));
  EXPECT_FALSE(manager.Contains(first));
  EXPECT_FALSE(manager.Remove(first));
}

TEST_F(FormManagerTest, MessageBoxFlagIsAPlainField) {
  manager.ShowMessageBox = true;
  EXPECT_TRUE(manager.ShowMessageBox);
  EXPECT_FALSE(manager.HasModal());  // the flag does not register anything
}

}  // namespace
}  // namespace Halvex::Tools
