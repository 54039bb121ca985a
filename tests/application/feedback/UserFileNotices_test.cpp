// The user hears once, as a warning, of each file of theirs that could not be read or saved,
// also when it happened before the host window existed; the lists stay as they are.

#include <gtest/gtest.h>

#include <string>

#include "FeedbackFixture.h"
#include "application/core/UserFiles.h"
#include "application/feedback/Reports.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/feedback/Message.h"
#include "support/TempDir.h"

namespace Halvex::Application {
namespace {

using Testing::Lines;

class UserFileNotices : public Testing::FeedbackTest {
 protected:
  // Leaves out the base class's SetUp on purpose. Each test calls StoreWindow itself and so
  // decides whether a report comes before or after the window.
  void SetUp() override {}  // the window comes later
  // A damaged file that the load moves aside.
  UnreadableSettingsFile Unreadable(const std::string& name) {
    const std::string path = folder.Write(name, "<damaged");
    // The loader answers false, which is how it says the content is unusable. The guard then moves
    // the file aside and adds an entry to the list, and the last entry is therefore the one for
    // this file.
    Detail::LoadGuarded(path, [] { return false; });
    return UnreadableFiles().back();
  }
  Halvex::Testing::TempDir folder;
};

TEST_F(UserFileNotices, NoticesFromBeforeTheWindowAreShownOnceWhenItExists) {
  const UnreadableSettingsFile file = Unreadable("Parameters.xml");
  Detail::ReportFailedSave("/users/x/Settings.xml", "Cannot write '/users/x/Settings.xml': disk full");
  EXPECT_TRUE(Calls().empty());
  StoreWindow();
  Detail::DeliverHeldReports();
  // The second delivery must add nothing, and neither may the ordinary message after it.
  Detail::DeliverHeldReports();
  Message::Normal("later");
  // The paths come from the recorded entry, because the temporary folder differs from run to run.
  const Lines expected{
      "MessageBar.Warning(\"The file '" + file.Path + "' could not be read and was kept as '" + file.KeptAs + "'.\")",
      "MessageBar.Warning(\"The file '/users/x/Settings.xml' could not be saved: Cannot write "
      "'/users/x/Settings.xml': disk full\")",
      "MessageBar.Normal(\"later\")"};
  EXPECT_EQ(Calls(), expected);
  // Delivery marks the reports as told but leaves the lists filled for later readers.
  ASSERT_EQ(UnreadableFiles().size(), 1u);
  ASSERT_EQ(FailedSaves().size(), 1u);
  EXPECT_EQ(FailedSaves()[0].Path, "/users/x/Settings.xml");
}

TEST_F(UserFileNotices, NoticesWhileTheWindowExistsAreShownAtOnce) {
  StoreWindow();
  // The callback fills in the reason and returns false; the reason ends up behind the colon in the
  // warning. No delivery call is needed once the window exists.
  Detail::SaveGuarded("/users/x/Recent.xml", [](std::string& reason) {
    reason = "Cannot write '/users/x/Recent.xml'";
    return false;
  });
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Warning(\"The file '/users/x/Recent.xml' could not be saved: Cannot write "
                            "'/users/x/Recent.xml'\")"}));
}

TEST_F(UserFileNotices, AFileThatCouldNotBeMovedAsideSaysSo) {
  // Has to be in place before the load, as the move happens inside it. An empty KeptAs then stands
  // for a file that stayed where it was.
  Detail::SetRenameForTesting([](const std::string&, const std::string&) { return false; });
  const UnreadableSettingsFile file = Unreadable("Colors.xml");
  EXPECT_EQ(file.KeptAs, "");
  StoreWindow();
  Detail::DeliverHeldReports();
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_NE(Calls()[0].find("could not be read and could not be moved aside"), std::string::npos);
  EXPECT_NE(Calls()[0].find(file.Path), std::string::npos);
}

TEST_F(UserFileNotices, BatchRunsAreNotTold) {
  Testing::SetRunMode(RunModeFlags::Batch);
  Detail::ReportFailedSave("/p", "r");
  StoreWindow();
  Detail::DeliverHeldReports();
  EXPECT_TRUE(Calls().empty());
  // Batch mode silences the warning only; the failed save is still recorded.
  EXPECT_EQ(FailedSaves().size(), 1u);
}

}  // namespace
}  // namespace Halvex::Application
