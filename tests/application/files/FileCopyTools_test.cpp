/*
 * Checks the copying of single files with a progress bar, the plan that sets chunk size and step
 * count, and the byte comparison made after a copy. The fixture installs a fake main form, which
 * logs status bar calls as text, and a fake drive lookup, which decides whether a destination
 * counts as removable. The tests then compare both the copied bytes and the logged calls. A copy
 * can end early in two ways: the user cancels through the bar and gets false, or the host's stop
 * token raises an error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "application/core/HostWindow.h"
#include "application/files/CopyPlan.h"
#include "fakes/FakeMainForm.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/application/files/FileTools.h"
#include "halvex/os/Drives.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Application::IOError;
using Halvex::OS::FileStream;
using Halvex::Testing::ReadFile;
namespace Tools = Halvex::Tools;
namespace Detail = Halvex::Application::Detail;

// Gives one fixed answer for every path and records the paths it was asked about. The record is
// mutable because the overridden method is const.
class FixedDrives : public Halvex::OS::Drives {
 public:
  explicit FixedDrives(bool removable) : removable_(removable) {}
  bool IsOnRemovableDrive(const std::string& path) const override {
    asked.push_back(path);
    return removable_;
  }
  mutable std::vector<std::string> asked;

 private:
  bool removable_;
};

// Builds a pattern that repeats every 251 bytes: 0, 131, 11, and so on. As 251 does not divide the
// chunk sizes, a chunk that is lost, doubled or written in the wrong place changes the contents.
std::string Bytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) % 251);
  return bytes;
}

class FileCopyTest : public ::testing::Test {
 protected:
  // Both fakes are made anew for each test, so the logged calls and asked paths start out empty.
  void SetUp() override {
    Detail::SetHostWindow(mainForm_, std::make_shared<Halvex::Tools::FormManager>());
    Halvex::OS::InstallDrives(drives_);
  }

  size_t Count(const std::string& prefix) const {
    size_t n = 0;
    // rfind with position 0 can only match at the start of the text, and the comparison adds 1 or
    // 0.
    for (const std::string& call : mainForm_->calls) n += call.rfind(prefix, 0) == 0;
    return n;
  }

  Halvex::Testing::TempDir temp_;
  std::shared_ptr<Halvex::Fakes::FakeMainForm> mainForm_ = std::make_shared<Halvex::Fakes::FakeMainForm>();
  std::shared_ptr<FixedDrives> drives_ = std::make_shared<FixedDrives>(false);
};

TEST(CopyPlanTest, ChunksStepsAndPitchFollowTheDestination) {
  struct Case {
    int64_t length;
    bool removable;
    size_t chunk;
    int steps;
    int pitch;
  };
  // The step count is the length divided by the chunk, rounded down, plus one. So 65536 / 32768 +
  // 1 gives 3, one byte less gives 2, and an empty file still gets 1. The pitch shrinks as the
  // chunk grows: 32768 * 320 and 1048576 * 10 are the same number of bytes.
  for (const Case& c : {Case{65536, false, 32768, 3, 320}, Case{65535, false, 32768, 2, 320},
                        Case{0, false, 32768, 1, 320}, Case{3 * 1048576 + 1, true, 1048576, 4, 10}}) {
    SCOPED_TRACE(c.length);
    const Detail::CopyPlan plan = Detail::PlanCopy(c.length, c.removable);
    EXPECT_EQ(plan.chunk, c.chunk);
    EXPECT_EQ(plan.steps, c.steps);
    EXPECT_EQ(plan.eventPitch, c.pitch);
  }
}

TEST_F(FileCopyTest, StreamCopyRunsTheBarOverEveryFullChunk) {
  const std::string source = temp_.Write("a.bin", Bytes(65536));
  FileStream from = FileStream::OpenForReading(source);
  FileStream to = FileStream::CreateForWriting(temp_.File("b.bin"));

  EXPECT_TRUE(Tools::FileCopy(from, to, std::string("Copying"), true, 10, 20));
  // Closed before the file is read back, so that the comparison sees everything that was written.
  to.Close();

  EXPECT_EQ(ReadFile(temp_.File("b.bin")), Bytes(65536));
  EXPECT_EQ(mainForm_->calls.front(), "StatusBar.StartProgress(true, \"Copying\", 10, 20, 0, 3, 1)");
  EXPECT_EQ(Count("StatusBar.PerformStepProgressValue"), 2u);  // the third read came back empty
  EXPECT_EQ(mainForm_->calls.back(), "StatusBar.EndProgress(false)");
  // Only the destination decides the chunk size; the source drive is not asked about.
  EXPECT_EQ(drives_->asked, std::vector<std::string>{temp_.File("b.bin")});
}

TEST_F(FileCopyTest, StreamCopyStartsAtTheSourcePositionAndUsesLargeChunksToRemovableDrives) {
  // Replaces the lookup installed by SetUp, so drives_ is not consulted in this test.
  Halvex::OS::InstallDrives(std::make_shared<FixedDrives>(true));
  const std::string bytes = Bytes(2 * 1048576 + 5);
  const std::string source = temp_.Write("a.bin", bytes);
  FileStream from = FileStream::OpenForReading(source);
  from.SetPosition(5);
  FileStream to = FileStream::CreateForWriting(temp_.File("b.bin"));

  EXPECT_TRUE(Tools::FileCopy(from, to, std::string(), false, 0, 100));
  to.Close();

  EXPECT_EQ(ReadFile(temp_.File("b.bin")), bytes.substr(5));
  // After the skipped 5 bytes, 2097152 remain, which makes two chunks of 1048576 and 3 steps.
  // Chunks of 32768 would have given 65.
  EXPECT_EQ(mainForm_->calls.front(), "StatusBar.StartProgress(false, \"\", 0, 100, 0, 3, 1)");
  EXPECT_EQ(Count("StatusBar.PerformStepProgressValue"), 2u);
}

TEST_F(FileCopyTest, WithoutProgressTextNoBarRuns) {
  const std::string source = temp_.Write("a.bin", Bytes(100000));
  // The missing text, not the flag after it, switches the bar off: no status bar call is made even
  // though the flag is true.
  EXPECT_TRUE(Tools::FileCopy(source, temp_.File("b.bin"), std::nullopt, true, 0, 100));
  EXPECT_EQ(ReadFile(temp_.File("b.bin")), Bytes(100000));
  EXPECT_TRUE(mainForm_->calls.empty());
}

TEST_F(FileCopyTest, ACancelledCopyByNameLeavesNoDestination) {
  // Makes the fake bar answer each step as if the user had cancelled. The copy stops after the
  // first step, removes what it had written and returns false, and still ends the bar.
  mainForm_->performStepResult = true;
  const std::string source = temp_.Write("a.bin", Bytes(100000));
  EXPECT_FALSE(Tools::FileCopy(source, temp_.File("b.bin"), std::string("Copying"), true, 0, 100));
  EXPECT_FALSE(fs::exists(temp_.File("b.bin")));
  EXPECT_EQ(Count("StatusBar.PerformStepProgressValue"), 1u);
  EXPECT_EQ(mainForm_->calls.back(), "StatusBar.EndProgress(false)");
}

TEST_F(FileCopyTest, ACopyStoppedByTheHostRaisesCancelledAndKeepsThePreviousDestination) {
  const std::string source = temp_.Write("a.bin", Bytes(100000));
  const std::string destination = temp_.Write("b.bin", Bytes(7000));
  std::stop_source stop;
  stop.request_stop();

  EXPECT_THROW(Tools::FileCopy(source, destination, std::string("Copying"), true, 0, 100, stop.get_token()),
               Halvex::Application::OperationCancelledError);

  EXPECT_EQ(ReadFile(destination), Bytes(7000));
  // Lists the whole folder, since an abandoned copy could leave a file under a name the test does
  // not know. The iteration order is unspecified, hence the sort.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(temp_.Path())) names.push_back(Halvex::OS::Utf8FromPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.bin", "b.bin"})) << "a temporary was left";
  EXPECT_EQ(mainForm_->calls.back(), "StatusBar.EndProgress(false)");

  EXPECT_TRUE(Tools::FileCopy(source, destination, std::nullopt, false, 0, 0, std::stop_source().get_token()));
  EXPECT_EQ(ReadFile(destination), Bytes(100000));
}

TEST_F(FileCopyTest, CopyByNameReplacesTheDestination) {
  const std::string source = temp_.Write("a.bin", Bytes(40000));
  // The old file is longer than the new one, so leftover bytes past 40000 would show.
  const std::string destination = temp_.Write("b.bin", Bytes(90000));
  EXPECT_TRUE(Tools::FileCopy(source, destination, std::nullopt, false, 0, 0));
  EXPECT_EQ(ReadFile(destination), Bytes(40000));
}

TEST_F(FileCopyTest, CopyOntoItselfIsRefusedAndTheFileKept) {
  const std::string source = temp_.Write("a.bin", Bytes(1000));
  EXPECT_THROW(Tools::FileCopy(source, source, std::nullopt, false, 0, 0), fs::filesystem_error);
  EXPECT_EQ(ReadFile(source), Bytes(1000));
}

TEST_F(FileCopyTest, AnErrorStillEndsTheBar) {
  const std::string source = temp_.Write("a.bin", Bytes(10));
  EXPECT_ANY_THROW(Tools::FileCopy(source, temp_.Folder("blocked"), std::string("x"), false, 0, 0));
  FileStream from = FileStream::OpenForReading(source);
  // A stream that was never opened makes the copy fail in the overload that takes streams; the
  // call above fails in the one that takes names.
  FileStream closed;
  EXPECT_ANY_THROW(Tools::FileCopy(from, closed, std::string("x"), false, 0, 0));
  EXPECT_EQ(mainForm_->calls.back(), "StatusBar.EndProgress(false)");
}

TEST(FileCopyCheckTest, ADifferenceAnywhereRaisesTheErrorWithTheDestination) {
  Halvex::Testing::TempDir temp;
  const std::string original = Bytes(70000);
  const std::string source = temp.Write("a.bin", original);
  struct Case {
    std::string name;
    std::string contents;
    bool differs;
  };
  std::string lastByte = original;
  lastByte.back() = static_cast<char>(lastByte.back() + 1);
  // The lengths aim at chunk borders: 70000 bytes are two chunks of 32768 and a rest of 4464, so
  // the changed last byte lies in the partial chunk. The 65536-byte file ends exactly on a border,
  // where a comparison that stops with the shorter file would find no difference.
  const std::vector<Case> cases = {{"same", original, false},
                                   {"last byte", lastByte, true},
                                   {"shorter", original.substr(0, 69999), true},
                                   {"longer", original + "x", true},
                                   {"chunk multiple", original.substr(0, 65536), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string destination = temp.Write(c.name + ".bin", c.contents);
    if (!c.differs) {
      EXPECT_NO_THROW(Tools::FileCopyCheck(source, destination));
      continue;
    }
    try {
      Tools::FileCopyCheck(source, destination);
      ADD_FAILURE() << "no error";
    } catch (const IOError& error) {
      EXPECT_EQ(std::string(error.what()), "File is not copied corectly.\r\n(" + destination + ")");
    }
  }
}

}  // namespace
