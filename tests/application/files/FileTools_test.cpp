/*
 * Checks deletion with retries, the clearing of read-only attributes, opening files through the
 * desktop shell, and the checks that run when a file dialog is confirmed. Whatever would reach
 * outside the process or wait is replaced first: a clock that moves only when told, a recording
 * shell, and fakes for the main form, message box and dialogs. These are installed globally, so a
 * test installs its own before it calls the tools. Deletion and attributes are tested on real
 * files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "application/core/HostWindow.h"
#include "application/files/DeleteRetry.h"
#include "fakes/FakeFileDialogs.h"
#include "fakes/FakeMainForm.h"
#include "fakes/FakeMessageBoxHost.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Shell.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/tools/host/HostServices.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
namespace Tools = Halvex::Tools;
namespace Detail = Halvex::Application::Detail;
using Halvex::Testing::FileExists;

// A clock that only moves when the retry loop waits.
class StepClock {
 public:
  // Both callbacks capture this, so the object has to stay alive while code under test uses the
  // clock. Waiting returns at once and moves the time forward by the requested amount, which lets
  // deadlines be tested without real delays.
  StepClock() {
    Detail::InstallRetryClock({[this] { return now_; },
                               [this](std::chrono::milliseconds wait) {
                                 waits.push_back(wait);
                                 now_ += wait;
                               }});
  }
  std::vector<std::chrono::milliseconds> waits;

 private:
  std::chrono::steady_clock::time_point now_{};
};

TEST(RetryDeletingTest, TriesUntilSuccessTheDeadlineOrTheCountThenOnceMore) {
  struct Case {
    int retryCount;
    int timeoutSeconds;
    int failures;  // tries that fail before one succeeds
    int expectedTries;
    bool expectError;
  };
  // A guarded try that fails is followed by a wait of 500 ms. With a timeout of 1 second the clock
  // reads 500, 1000 and 1500 after the waits; being equal to the deadline does not end the loop,
  // so it ends after the third, and the final try makes 4. A timeout of 0 leaves only the count as
  // limit, and a count of 0 or less goes straight to the final try.
  const std::vector<Case> cases = {
      {5, 2, 0, 1, false},   // at once
      {5, 2, 2, 3, false},   // the third guarded try succeeds
      {5, 2, 99, 6, true},   // five guarded tries (the deadline is met exactly at the fifth wait), then the last
      {5, 1, 99, 4, true},   // the deadline passes after the third wait
      {5, 0, 99, 6, true},   // no deadline
      {0, 0, 99, 1, true},   // one unguarded try
      {-1, 5, 0, 1, false},  // nothing guarded; the last try succeeds
      {3, 0, 3, 4, false},   // the last try is the one that succeeds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.retryCount) + "/" + std::to_string(c.timeoutSeconds) + "/" +
                 std::to_string(c.failures));
    // Made anew for each case, so the time and the recorded waits start from zero.
    StepClock clock;
    int tries = 0;
    const auto attempt = [&] {
      // The counter goes up even when the try throws. With failures at 2, the tries that see 0 and
      // 1 throw and the third succeeds.
      if (tries++ < c.failures) throw std::runtime_error("locked");
    };
    if (c.expectError) {
      // The second callback says whether a final try is still needed. That try is not guarded, so
      // its exception is the one that reaches the caller.
      EXPECT_THROW(Detail::RetryDeleting(attempt, [] { return true; }, c.retryCount, c.timeoutSeconds),
                   std::runtime_error);
    } else {
      EXPECT_NO_THROW(Detail::RetryDeleting(attempt, [] { return true; }, c.retryCount, c.timeoutSeconds));
    }
    EXPECT_EQ(tries, c.expectedTries);
    for (const auto wait : clock.waits) EXPECT_EQ(wait, std::chrono::milliseconds(500));
  }
}

TEST(RetryDeletingTest, TheLastTryIsSkippedWhenNotNeeded) {
  StepClock clock;
  int tries = 0;
  // Both guarded tries fail and their errors are swallowed. As the callback answers false, there
  // is no final try and therefore nothing to throw.
  Detail::RetryDeleting([&] { ++tries, throw std::runtime_error("locked"); }, [] { return false; }, 2, 0);
  EXPECT_EQ(tries, 2);
}

TEST(DeleteWithRetryTest, FilesAndFolders) {
  StepClock clock;
  Halvex::Testing::TempDir temp;

  const std::string file = temp.Write("a.txt", "a");
  Tools::DeleteFileWithRetry(file);
  EXPECT_FALSE(FileExists(file));
  Tools::DeleteFileWithRetry(temp.Path() + "missing.txt");  // a missing file is already deleted
  EXPECT_TRUE(clock.waits.empty());

  // A missing folder is an error, unlike a missing file in an existing folder. It is retried like
  // any other failure, with five waits, before the last try lets it out.
  EXPECT_THROW(Tools::DeleteFileWithRetry(temp.Path() + "no-folder/a.txt"), Halvex::Application::DirectoryNotFoundError);
  EXPECT_EQ(clock.waits.size(), 5u);

  const std::string outside = temp.Write("outside/keep.txt", "keep");
  temp.Write("tree/sub/b.txt", "b");
  // The link points to a folder outside the tree. Deleting must remove the link itself; descending
  // through it would delete keep.txt.
  if (!Halvex::Testing::TryCreateSymlink(temp.Path() + "outside", temp.Path() + "tree/link", true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  Tools::DeleteDirectoryWithRetry(temp.Path() + "tree");
  EXPECT_FALSE(fs::exists(temp.Path() + "tree"));
  EXPECT_TRUE(FileExists(outside));
  Tools::DeleteDirectoryWithRetry(temp.Path() + "tree");  // gone already: nothing to do
}

TEST(RemoveReadonlyAttributeTest, ClearsTheWholeTreeButNotThroughLinks) {
  Halvex::Testing::TempDir temp;
  const std::string deep = temp.Write("tree/a/b/c/deep.txt", "x");
  const std::string top = temp.Write("tree/top.txt", "x");
  const std::string outside = temp.Write("outside.txt", "x");
  if (!Halvex::Testing::TryCreateSymlink(outside, temp.Path() + "tree/link.txt", false))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  // Attributes are set only after all files and the link exist, because a read-only folder may
  // refuse new entries. The folder b is included to show that folders are cleared as well as
  // files.
  for (const std::string& path : {deep, top, outside, temp.Path() + "tree/a/b"}) {
    Halvex::OS::SetAttributes(path, Halvex::OS::ReadOnly);
  }

  Tools::RemoveReadonlyAttribute(temp.Path() + "tree");

  for (const std::string& path : {deep, top, temp.Path() + "tree/a/b"}) {
    EXPECT_FALSE(Halvex::OS::GetAttributes(path) & Halvex::OS::ReadOnly) << path;
  }
  // link.txt inside the tree points to this file, so it would have lost the attribute if the walk
  // had changed links through their targets.
  EXPECT_TRUE(Halvex::OS::GetAttributes(outside) & Halvex::OS::ReadOnly);
}

// Names beyond ASCII reach the attribute calls as the UTF-8 they are (not the ANSI code page),
// through both forms.
TEST(RemoveReadonlyAttributeTest, ClearsNamesBeyondAscii) {
  Halvex::Testing::TempDir temp;
  const std::string file = temp.Write("Grüße 図面/Ελληνικά/ファイル.txt", "x");
  const std::string folder = temp.Path() + "Grüße 図面/Ελληνικά";
  for (const std::string& path : {file, folder}) Halvex::OS::SetAttributes(path, Halvex::OS::ReadOnly);

  Tools::RemoveReadonlyAttribute(temp.Path() + "Grüße 図面");
  for (const std::string& path : {file, folder})
    EXPECT_FALSE(Halvex::OS::GetAttributes(path) & Halvex::OS::ReadOnly) << path;

  // The first call has already cleared the file, so it must be marked again or the second form
  // would have nothing to prove.
  Halvex::OS::SetAttributes(file, Halvex::OS::ReadOnly);
  Tools::RemoveReadonlyAttribute(Halvex::OS::PathFromUtf8(temp.Path() + "Grüße 図面"));
  EXPECT_FALSE(Halvex::OS::GetAttributes(file) & Halvex::OS::ReadOnly);
}

// The overload that takes a string swallows errors, while the one that takes a filesystem path
// lets them through. Changing the argument type at a call therefore changes how failures show up.
TEST(RemoveReadonlyAttributeTest, TheNameFormIgnoresErrorsTheOtherPassesThemOn) {
  Halvex::Testing::TempDir temp;
  EXPECT_NO_THROW(Tools::RemoveReadonlyAttribute(temp.Path() + "missing"));
  EXPECT_ANY_THROW(Tools::RemoveReadonlyAttribute(Halvex::OS::PathFromUtf8(temp.Path() + "missing")));
}

// Each call is recorded before the answer or the exception, so a failed request appears in the
// list too. The methods are const, which is why the list is mutable.
class RecordingShell : public Halvex::OS::Shell {
 public:
  bool StartProcess(const std::string& program, const std::vector<std::string>&) const override {
    calls.push_back("start " + program);
    return answer;
  }
  bool ShowInFileManager(const std::string& path) const override {
    calls.push_back("show " + path);
    if (throws) throw std::runtime_error("broken");
    return answer;
  }
  bool OpenWithAssociatedProgram(const std::string& path) const override {
    calls.push_back("open " + path);
    return answer;
  }
  mutable std::vector<std::string> calls;
  bool answer = true;
  bool throws = false;
};

TEST(DesktopToolsTest, ShowAndOpenGoThroughTheShell) {
  // The test keeps its own pointer so that it can change the answers after the shell is installed.
  auto shell = std::make_shared<RecordingShell>();
  Halvex::OS::InstallShell(shell);

  EXPECT_TRUE(Tools::OpenExplorer("/data/a b.dwg"));
  EXPECT_TRUE(Tools::OpenFile("/data/a b.dwg"));
  shell->answer = false;
  EXPECT_FALSE(Tools::OpenFile("/data/none.xyz"));
  shell->throws = true;
  // OpenExplorer turns an exception from the shell into false.
  EXPECT_FALSE(Tools::OpenExplorer("/data/a.dwg"));
  EXPECT_THROW(Tools::OpenFile(""), std::invalid_argument);

  // Five requests were made but four are listed: the one refused with invalid_argument did not get
  // as far as the shell.
  EXPECT_EQ(shell->calls, (std::vector<std::string>{"show /data/a b.dwg", "open /data/a b.dwg",
                                                     "open /data/none.xyz", "show /data/a.dwg"}));
}

TEST(DesktopToolsTest, OpenFileAnswersFalseForAMissingFileOnThisPlatform) {
  Halvex::Testing::TempDir temp;
  EXPECT_FALSE(Tools::OpenFile(temp.Path() + "missing.dwg"));
}

TEST(DesktopToolsTest, IdleOpeningIsTheHostWindows) {
  // Has to come before SetHostWindow, as the error is raised only while no host window is set.
  // Afterwards the request is simply passed on to the main form.
  EXPECT_THROW(Tools::AddOpenFileProcessByIdle("/data/a.dwg"), std::logic_error);
  auto mainForm = std::make_shared<Halvex::Fakes::FakeMainForm>();
  Detail::SetHostWindow(mainForm, std::make_shared<Halvex::Tools::FormManager>());
  Tools::AddOpenFileProcessByIdle("/data/a.dwg");
  EXPECT_EQ(mainForm->calls, std::vector<std::string>{"AddOpenFileProcessByIdle(\"/data/a.dwg\")"});
}

// Puts a recording message box in place before each test, so a warning becomes an entry to inspect
// instead of a window that waits for the user.
class FileDialogChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { Halvex::Tools::HostServices::SetMessageBox(box_); }

  // Runs the check; true when it kept the dialog open.
  template <typename Check>
  bool Cancels(Check check, Tools::FileDialog& dialog) {
    // The arguments are new on each call, so an earlier refusal cannot carry over into the next
    // check.
    Tools::CancelEventArgs e;
    check(dialog, e);
    return e.Cancel;
  }

  std::shared_ptr<Halvex::Fakes::FakeMessageBoxHost> box_ = std::make_shared<Halvex::Fakes::FakeMessageBoxHost>();
};

TEST_F(FileDialogChecksTest, ExcelFileNameWarnsAboutAnUnusableNameInSaveDialogsOnly) {
  Halvex::Fakes::FakeSaveFileDialog save;
  save.SetFileName("/data/good.xlsx");
  EXPECT_FALSE(Cancels(Tools::CheckExcelFileName, save));

  save.SetFileName("/data/bad|name.xlsx");
  EXPECT_TRUE(Cancels(Tools::CheckExcelFileName, save));
  ASSERT_EQ(box_->calls.size(), 1u);
  // The message shows the file name without its folder.
  EXPECT_EQ(box_->calls[0].text, "bad|name.xlsx\nFile name is not enable.");
  EXPECT_EQ(box_->calls[0].caption, "Save as");
  EXPECT_EQ(box_->calls[0].icon, Halvex::Tools::MessageBoxIcon::Warning);

  // The dialog's own title takes the place of the default caption "Save as".
  save.SetTitle("Export");
  EXPECT_TRUE(Cancels(Tools::CheckExcelFileName, save));
  EXPECT_EQ(box_->calls[1].caption, "Export");

  Halvex::Fakes::FakeOpenFileDialog open;
  open.SetFileName("/data/bad|name.xlsx");
  // The same bad name passes in an open dialog, and the count below stays at 2 because no message
  // is shown.
  EXPECT_FALSE(Cancels(Tools::CheckExcelFileName, open));
  EXPECT_EQ(box_->calls.size(), 2u);
}

TEST_F(FileDialogChecksTest, FileNameLengthStopsAtTheFirstLongPath) {
  const std::string tooLong = "/" + std::string(300, 'a');
  Halvex::Fakes::FakeOpenFileDialog open;
  // Two of the three paths are too long, at 301 characters each, yet only one message may appear:
  // the check stops at the first.
  open.SetFileNames({"/data/a.dwg", tooLong, tooLong});
  EXPECT_TRUE(Cancels(Tools::CheckFileNameLength, open));
  ASSERT_EQ(box_->calls.size(), 1u);
  EXPECT_EQ(box_->calls[0].text,
            "An specified caliper is too long.  Please give me the caliper on under 260 characters.  But please "
            "make a fullwidth character under 297 characters as two characters when a fullwidth character is "
            "included.");
  EXPECT_EQ(box_->calls[0].caption, "Open");
  EXPECT_EQ(box_->calls[0].icon, Halvex::Tools::MessageBoxIcon::Error);

  Halvex::Fakes::FakeSaveFileDialog save;
  save.SetFileName(tooLong);
  // Unlike the Excel name check, this one covers save dialogs too, where only the caption differs.
  EXPECT_TRUE(Cancels(Tools::CheckFileNameLength, save));
  EXPECT_EQ(box_->calls[1].caption, "Save as");

  save.SetFileName("/data/a.dwg");
  EXPECT_FALSE(Cancels(Tools::CheckFileNameLength, save));
}

TEST_F(FileDialogChecksTest, SpecifiedFileExtComparesExtensionsWithAllPatterns) {
  struct Case {
    std::string filter;
    std::vector<std::string> paths;
    bool cancels;
  };
  // A filter is a list of label and pattern pairs split at "|", with several patterns in a pair
  // split at ";". A path passes when its extension matches a pattern of any pair, ignoring case,
  // and one failing path refuses the whole selection. "*.*" lets through even names without an
  // extension, and a filter with an odd number of parts is not enforced.
  const std::vector<Case> cases = {
      {"Drawing (*.dwg)|*.dwg", {"/d/a.DWG"}, false},
      {"Drawing (*.dwg)|*.dwg", {"/d/a.dxf"}, true},
      {"Drawing (*.dwg)|*.dwg", {"/d/noextension"}, true},
      {"Drawing (*.dwg)|*.dwg", {"/d/a.dwg", "/d/b.dxf"}, true},
      {"Drawing|*.dwg|Exchange|*.DXF;*.ifc", {"/d/a.dwg", "/d/b.dxf"}, false},  // every pair counts
      {"Drawing|*.dwg|All|*.*", {"/d/a.zzz", "/d/none"}, false},
      {"", {"/d/a.zzz"}, false},
      {"Drawing|*.dwg|odd", {"/d/a.zzz"}, false},
      {"Drawing| *.dwg", {"/d/a.dwg"}, true},  // patterns are not trimmed
      {"Drawing|*.dwg", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    Halvex::Fakes::FakeOpenFileDialog open;
    open.SetFilter(c.filter);
    open.SetFileNames(c.paths);
    // The message box is shared by all cases, so each case counts from what was already shown.
    const size_t shown = box_->calls.size();
    EXPECT_EQ(Cancels(Tools::CheckSpecifiedFileExt, open), c.cancels);
    ASSERT_EQ(box_->calls.size(), shown + (c.cancels ? 1 : 0));
    if (c.cancels) {
      EXPECT_EQ(box_->calls.back().text, "File format is invalid.");
      EXPECT_EQ(box_->calls.back().caption, "Open");
    }
  }
  Halvex::Fakes::FakeSaveFileDialog save;
  save.SetFilter("Drawing|*.dwg");
  save.SetFileName("/d/a.dxf");
  // Save dialogs are exempt: a .dxf name passes although the filter allows only .dwg.
  EXPECT_FALSE(Cancels(Tools::CheckSpecifiedFileExt, save));
}

}  // namespace

namespace {

// Runs the check as a real handler of the dialog's FileOk event. The fake dialog offers its
// choices one after another: a.dxf is refused, which keeps the dialog open, and a.dwg is accepted,
// which closes it with OK after two confirmations.
TEST(FileDialogChecksHandlerTest, AFailedCheckKeepsTheDialogOpenForTheNextChoice) {
  // Needed because the refused choice shows a message.
  Halvex::Tools::HostServices::SetMessageBox(std::make_shared<Halvex::Fakes::FakeMessageBoxHost>());
  Halvex::Fakes::FakeOpenFileDialog open;
  open.SetFilter("Drawing|*.dwg");
  open.FileOk.Add(&Halvex::Tools::CheckSpecifiedFileExt);
  open.choices = {{"/d/a.dxf"}, {"/d/a.dwg"}};
  EXPECT_EQ(open.ShowDialog(nullptr), Halvex::Tools::DialogResult::OK);
  EXPECT_EQ(open.confirmations, 2);
}

}  // namespace
