// The work on the user's data folder with the status bar's progress: a ZIP archive's
// progress, its cancel (no archive left, an earlier one unchanged), the backup and restore.

#include <QMenuBar>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DesktopFixture.h"
#include "features/DataFolderWork.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/Utf8Path.h"

using namespace Halvex;
using namespace Halvex::Desktop;
using namespace Halvex::Desktop::Testing;
namespace fs = std::filesystem;
namespace App = Halvex::Application;

// Each test builds its own DesktopFixture, and so works on its own copy of the sample; no archive,
// backup or marker passes from one test to the next.
class DataFolderTest : public QObject {
  Q_OBJECT
 private slots:
  void zipProgressAdvancesToTheEnd();
  void cancelledZipLeavesNoArchive();
  void cancelledExtractionLeavesNoPartialFile();
  void progressFromAWorkerThreadReachesTheBar();
  void backupAndRestorePutTheFolderBack();
};

namespace {

// Every name in folder that starts with prefix.
std::vector<std::string> NamesStartingWith(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(OS::PathFromUtf8(folder))) {
    const std::string name = OS::Utf8FromPath(entry.path().filename());
    // Searching backwards from position 0 can match only at the start: "files.zip.tmp" is found
    // for "files.zip", "my-files.zip" is not.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

// A data folder big enough for many progress steps.
void AddBulk(const std::string& folder) {
  // "Bulk" is appended directly, so folder has to end with a separator.
  fs::create_directories(OS::PathFromUtf8(folder + "Bulk"));
  for (int i = 0; i < 40; ++i) {
    std::ofstream out(OS::PathFromUtf8(folder + "Bulk/part" + std::to_string(i) + ".dat"), std::ios::binary);
    // 64 KiB per file, 2.5 MiB for the 40 files. The letter starts again after 26 files, so part0
    // and part26 are both filled with 'a'.
    std::string block(64 * 1024, static_cast<char>('a' + i % 26));
    out << block;
  }
}

}  // namespace

void DataFolderTest::zipProgressAdvancesToTheEnd() {
  DesktopFixture program;
  program.Start();
  AddBulk(App::Directories::LocalDataFiles());
  std::vector<int> values;
  bool barShown = false;
  // The work runs wholly inside ZipDataFolder and the bar is hidden again when it returns, so its
  // visibility has to be sampled at the steps.
  program.Window().Status().SetStepObserver([&](int value) {
    values.push_back(value);
    barShown = barShown || program.Window().Status().ProgressWidget().isVisible();
  });
  const std::string archive = program.Paths().Temp + "files.zip";
  const WorkResult result = ZipDataFolder(program.Window(), archive);
  // Compared as integers so that a mismatch prints both values.
  QCOMPARE(static_cast<int>(result.Outcome), static_cast<int>(WorkOutcome::Done));
  // Enough steps for the order check below to mean something; one or two values would pass it too
  // easily.
  QVERIFY(values.size() > 10);
  QVERIFY(std::is_sorted(values.begin(), values.end()));
  // The last step reported need not land exactly on the end of the range.
  QVERIFY(values.back() >= 95);
  QVERIFY(barShown);
  QVERIFY(!program.Window().Status().ProgressWidget().isVisible());
  QVERIFY(!program.Window().Status().EnabledProgress());
  QVERIFY(fs::file_size(OS::PathFromUtf8(archive)) > 1000);
  QCOMPARE(program.Window().MessageDock().Entries().back().Level, MessageLevel::Information);
}

void DataFolderTest::cancelledZipLeavesNoArchive() {
  struct Case {
    const char* name;
    bool earlierArchive;
  };
  for (const Case c : {Case{"no archive before", false}, Case{"an earlier archive", true}}) {
    // A new fixture per case, so the archive made at the end of the first case is not there as an
    // earlier one in the second.
    DesktopFixture program;
    program.Start();
    AddBulk(App::Directories::LocalDataFiles());
    const std::string archive = program.Paths().Temp + "files.zip";
    const std::string earlier = "an earlier archive the cancel must not touch";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the zip starts.
    if (c.earlierArchive) std::ofstream(OS::PathFromUtf8(archive), std::ios::binary) << earlier;
    bool offered = false;
    // The user presses Cancel once the archive is under way.
    program.Window().Status().SetStepObserver([&](int value) {
      // Waiting for a value above 5 makes the cancel hit a running job. offered is set only while
      // the button is enabled, so it tells whether the user could see the button at the press.
      if (value > 5 && program.Window().Status().CancelButton().isEnabled()) {
        offered = program.Window().Status().CancelButton().isVisible();
        program.Window().Status().CancelButton().click();
      }
    });
    const WorkResult result = ZipDataFolder(program.Window(), archive);
    QVERIFY2(offered, c.name);
    QVERIFY2(result.Outcome == WorkOutcome::Cancelled, c.name);
    if (c.earlierArchive) {
      QVERIFY2(ReadText(archive) == earlier, c.name);
      // The prefix search would also list a temporary named after the archive, such as
      // "files.zip.tmp"; only the earlier archive itself may be left.
      QVERIFY2(NamesStartingWith(program.Paths().Temp, "files.zip") == std::vector<std::string>{"files.zip"}, c.name);
    } else {
      QVERIFY2(NamesStartingWith(program.Paths().Temp, "files.zip").empty(), c.name);
    }
    QVERIFY2(!program.Window().Status().EnabledProgress(), c.name);
    QVERIFY2(program.Window().menuBar()->isEnabled(), c.name);
    // The next archive is not cancelled by the last one's button.
    program.Window().Status().SetStepObserver(nullptr);
    // With the observer still in place this run would be cancelled again at its first value above
    // 5.
    QVERIFY2(ZipDataFolder(program.Window(), archive).Outcome == WorkOutcome::Done, c.name);
  }
}

void DataFolderTest::cancelledExtractionLeavesNoPartialFile() {
  DesktopFixture program;
  program.Start();
  const std::string source = App::Directories::LocalDataFiles();
  AddBulk(source);
  const std::string archive = program.Paths().Temp + "files.zip";
  QVERIFY(ZipDataFolder(program.Window(), archive).Outcome == WorkOutcome::Done);
  const std::string target = program.Paths().Temp + "extracted/";
  // Set only after the archive is made, so it cancels the extraction and not the zip. The
  // threshold of 40 leaves time for some files to be written first.
  program.Window().Status().SetStepObserver([&](int value) {
    if (value > 40 && program.Window().Status().CancelButton().isEnabled()) program.Window().Status().Cancel();
  });
  QVERIFY(ExtractArchive(program.Window(), archive, target).Outcome == WorkOutcome::Cancelled);
  // What is there is whole: each file has its source's size, none is a temporary.
  size_t files = 0;
  std::error_code ec;
  // With the error code, a target folder that does not exist gives an empty walk instead of an
  // exception.
  for (const auto& entry : fs::recursive_directory_iterator(OS::PathFromUtf8(target), ec)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // A file such as extracted/Bulk/part3.dat becomes Bulk/part3.dat and is looked up under the
    // source; a leftover temporary would have no counterpart there.
    const fs::path relative = entry.path().lexically_relative(OS::PathFromUtf8(target));
    const fs::path original = OS::PathFromUtf8(source) / relative;
    QVERIFY2(fs::exists(original), OS::Utf8FromPath(relative).c_str());
    QCOMPARE(fs::file_size(entry.path()), fs::file_size(original));
  }
  // The bulk files alone number 40, so a complete extraction could not pass.
  QVERIFY(files < 40);  // cancelled before the end
}

void DataFolderTest::progressFromAWorkerThreadReachesTheBar() {
  DesktopFixture program;
  program.Start();
  DesktopStatusBar& bar = program.Window().Status();
  std::thread worker([&bar] {
    bar.StartProgress(false, "Checking", 0, 10, 1);
    for (int i = 0; i < 6; ++i) bar.PerformStepProgressValueForParallel();
  });
  // Joining does not run the window's event loop, so all the worker's calls are made before the
  // checks below let the loop deliver them.
  worker.join();
  // The widgets change on the window's thread once its loop runs.
  QTRY_VERIFY(bar.ProgressWidget().isVisible());
  // Six steps of 1 from 0, in a range that ends at 10, so the bar must stand at 6 and not at its
  // end.
  QTRY_COMPARE(bar.ProgressWidget().value(), 6);
  QVERIFY(!program.Window().menuBar()->isEnabled());
  std::thread([&bar] { bar.EndProgress(true); }).join();
  QTRY_VERIFY(!bar.ProgressWidget().isVisible());
  // The menu bar is disabled while progress runs; a worker's EndProgress has to give it back too.
  QVERIFY(program.Window().menuBar()->isEnabled());
  QVERIFY(bar.TextWidget().text().startsWith("Done: Checking"));
}

void DataFolderTest::backupAndRestorePutTheFolderBack() {
  DesktopFixture program;
  program.Start();
  const std::string marker = App::Directories::LocalDataFiles() + "Marker.txt";
  std::ofstream(OS::PathFromUtf8(marker)) << "as backed up";
  QCOMPARE(static_cast<int>(BackupNow(program.Window()).Outcome), static_cast<int>(WorkOutcome::Done));
  // Opening for output truncates the file, so the first text is gone from the folder and can come
  // back only from the backup.
  std::ofstream(OS::PathFromUtf8(marker)) << "changed later";
  QCOMPARE(static_cast<int>(RestoreBackup(program.Window()).Outcome), static_cast<int>(WorkOutcome::Done));
  QCOMPARE(QString::fromStdString(ReadText(marker)), QString("as backed up"));
}

// Supplies main with a QApplication. The .moc file has to be included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(DataFolderTest)
#include "DataFolderTest.moc"
