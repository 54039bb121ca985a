#include "halvex/tools/host/FileDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/FakeFileDialogs.h"

namespace Halvex::Tools {
namespace {

using Paths = std::vector<std::string>;

struct ChoiceCase {
  const char* name;
  Paths set;                 // given to SetFileNames, or
  // Null and "" are different inputs: null selects SetFileNames, while "" is passed to SetFileName
  // and must clear the choice.
  const char* single;        // given to SetFileName when not null
  Paths expectedNames;
  std::string expectedName;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class FileDialogChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FileDialogChoice, FileNameIsTheFirstOfFileNames) {
  const ChoiceCase& c = GetParam();
  Fakes::FakeOpenFileDialog dialog;
  // Old paths are set first, so a setter that appends or leaves something behind fails in every
  // case, NoPath included.
  dialog.SetFileNames({"/stale/a.txt", "/stale/b.txt"});
  if (c.single != nullptr)
    dialog.SetFileName(c.single);
  else
    dialog.SetFileNames(c.set);
  EXPECT_EQ(dialog.FileNames(), c.expectedNames);
  EXPECT_EQ(dialog.FileName(), c.expectedName);
}

// EmptyPathClears expects an empty list, not a list holding one empty string.
INSTANTIATE_TEST_SUITE_P(
    Choices, FileDialogChoice,
    ::testing::Values(ChoiceCase{"SeveralPaths", {"/d/x.dwg", "/d/y.dwg"}, nullptr, {"/d/x.dwg", "/d/y.dwg"}, "/d/x.dwg"},
                      ChoiceCase{"NoPath", {}, nullptr, {}, ""},
                      ChoiceCase{"OnePathReplacesAll", {}, "/d/z.xlsx", {"/d/z.xlsx"}, "/d/z.xlsx"},
                      ChoiceCase{"EmptyPathClears", {}, "", {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileDialogTest, WithoutHandlersEveryChoiceStands) {
  Fakes::FakeSaveFileDialog dialog;
  // True means the choice is accepted, so a dialog nobody listens to can still close with OK.
  EXPECT_TRUE(dialog.OnFileOk());
}

TEST(FileDialogTest, ACancellingHandlerKeepsTheDialogOpenForTheNextChoice) {
  Fakes::FakeSaveFileDialog dialog;
  // Each inner list is one choice by the user, taken in order by a single ShowDialog call.
  dialog.choices = {{"/out/bad:name.xlsx"}, {"/out/good.xlsx"}};
  std::vector<std::string> checked;
  dialog.FileOk.Add([&checked](FileDialog& sender, CancelEventArgs& e) {
    checked.push_back(sender.FileName());
    // Refuses the first path for its colon. The dialog then goes on to the second choice, which
    // makes two confirmations before OK.
    if (sender.FileName().find(':') != std::string::npos) e.Cancel = true;
  });
  EXPECT_EQ(dialog.ShowDialog(nullptr), DialogResult::OK);
  EXPECT_EQ(dialog.confirmations, 2);
  EXPECT_EQ(checked, (Paths{"/out/bad:name.xlsx", "/out/good.xlsx"}));
  EXPECT_EQ(dialog.FileName(), "/out/good.xlsx");
}

TEST(FileDialogTest, EveryHandlerSeesTheFlagAsTheOnesBeforeLeftIt) {
  Fakes::FakeOpenFileDialog dialog;
  std::vector<bool> seen;
  dialog.FileOk.Add([](FileDialog&, CancelEventArgs& e) { e.Cancel = true; });
  // Runs after the cancelling handler on the same arguments, so it records true; handlers are not
  // skipped once one has cancelled.
  dialog.FileOk.Add([&seen](FileDialog&, CancelEventArgs& e) { seen.push_back(e.Cancel); });
  EXPECT_FALSE(dialog.OnFileOk());
  // A fresh flag for each confirmation: the earlier cancel does not carry over.
  dialog.FileOk.Clear();
  dialog.FileOk.Add([&seen](FileDialog&, CancelEventArgs& e) { seen.push_back(e.Cancel); });
  EXPECT_TRUE(dialog.OnFileOk());
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(FileDialogTest, RefusingEveryChoiceEndsInCancel) {
  Fakes::FakeOpenFileDialog dialog;
  dialog.choices = {{"/a.txt"}, {"/b.txt"}};
  dialog.FileOk.Add([](FileDialog&, CancelEventArgs& e) { e.Cancel = true; });
  // With both choices refused and none left, the fake returns Cancel instead of waiting for more.
  EXPECT_EQ(dialog.ShowDialog(nullptr), DialogResult::Cancel);
  EXPECT_EQ(dialog.confirmations, 2);
}

TEST(FileDialogTest, TheKindOfDialogCanBeToldFromACommonDialog) {
  Fakes::FakeOpenFileDialog open;
  Fakes::FakeSaveFileDialog save;
  CommonDialog& first = open;
  CommonDialog& second = save;
  EXPECT_NE(dynamic_cast<OpenFileDialog*>(&first), nullptr);
  // The null result matters as much as the matches: an open dialog must not pass for a save
  // dialog, though both are file dialogs.
  EXPECT_EQ(dynamic_cast<SaveFileDialog*>(&first), nullptr);
  EXPECT_NE(dynamic_cast<SaveFileDialog*>(&second), nullptr);
  EXPECT_NE(dynamic_cast<FileDialog*>(&second), nullptr);
}

}  // namespace
}  // namespace Halvex::Tools
