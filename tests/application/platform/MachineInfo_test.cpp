/*
 * Takes MachineInfo through start and shutdown with the system, the directory lookup and the
 * display replaced by fakes, and checks the name in memory, the cache file on disk and the number
 * of lookups. The usual order of calls is BackgroundCreateAccountName, Initialize, Terminate:
 * Initialize takes the cached name or else waits for the lookup, and Terminate stores the
 * looked-up name for the next run. Tests about waiting hold the fake lookup and release it later,
 * so they can look at the state in between. The last tests check the scale factor that Initialize
 * measures through the splash form's window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "PlatformFakes.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeSystem.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/os/Display.h"
#include "halvex/os/MachineIdentity.h"
#include "halvex/os/System.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Application::MachineInfo;
using Halvex::Testing::FakeDisplay;
using Halvex::Testing::FakeMachineIdentity;
using Halvex::Testing::ReadFile;
using Halvex::Tools::SettingsProvider;

using namespace std::chrono_literals;

// A cache file in a form the store never writes (a comment, its own layout), so that any
// rewrite shows.
std::string HandWrittenInformation(const std::string& accountName) {
  // The name goes into the attribute unescaped, so pass one without XML special characters such as
  // & or a double quote.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- written by hand -->\n"
         "<Settings format=\"1\">\n  <Item key=\"AutoBackupDirectory\" value=\"/backups/\" />\n"
         "  <Item key=\"AccountName\" value=\"" + accountName + "\" />\n</Settings>\n";
}

// Each test gets fresh fakes and its own folders, so no cache file exists until the test writes
// one.
class MachineInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_ = std::make_shared<Halvex::Fakes::FakeSystem>();
    identity_ = std::make_shared<FakeMachineIdentity>();
    display_ = std::make_shared<FakeDisplay>();
    Halvex::OS::InstallSystem(system_);
    Halvex::OS::InstallMachineIdentity(identity_);
    Halvex::OS::InstallDisplay(display_);
    // InformationFile appends "Files/..." to this path without a separator, so it relies on Folder
    // returning a trailing slash.
    local_ = temp_.Folder("local");
    temp_.Folder("local/Files");
    Halvex::Application::Directories::Initialize(temp_.Folder("app"), local_, temp_.Folder("common"),
                                                 temp_.Folder("tmp"));
  }

  void TearDown() override {
    // A lookup left held would keep its thread (and the test's reset) waiting for ever.
    if (held_) identity_->Release();
  }

  // Call this before the lookup starts, or the lookup may answer before it can be held. The flag
  // lets TearDown release the lookup when a failed assertion ends the test early.
  void Hold() {
    identity_->Hold();
    held_ = true;
  }
  void Release() {
    identity_->Release();
    held_ = false;
  }

  std::string InformationFile() const { return local_ + "Files/Infomation.xml"; }
  void WriteInformation(const std::string& accountName) const {
    temp_.Write("local/Files/Infomation.xml", HandWrittenInformation(accountName));
  }
  // Reads the file from disk with a new store, so it shows what was really saved and not what
  // MachineInfo has in memory. The result is nullopt when the file cannot be loaded.
  std::optional<std::string> CachedName() const {
    SettingsProvider store;
    if (!store.Load(InformationFile())) return std::nullopt;
    return store.Item("AccountName");
  }

  Halvex::Testing::TempDir temp_;
  std::string local_;
  // The fixture keeps its own pointers to the installed fakes, so a test can change their answers
  // and read what they were asked.
  std::shared_ptr<Halvex::Fakes::FakeSystem> system_;
  std::shared_ptr<FakeMachineIdentity> identity_;
  std::shared_ptr<FakeDisplay> display_;
  bool held_ = false;
};

TEST_F(MachineInfoTest, FirstStartWaitsForTheLookupAndTerminateWritesIt) {
  Hold();
  MachineInfo::BackgroundCreateAccountName();
  identity_->Started().wait();

  // Initialize runs on a second thread because it blocks until Release, which this thread has to
  // call.
  auto initialize = std::async(std::launch::async, [] { MachineInfo::Initialize("en-GB", nullptr); });
  // While the directory has not answered, Initialize cannot have finished.
  EXPECT_EQ(initialize.wait_for(100ms), std::future_status::timeout);
  Release();
  initialize.get();

  EXPECT_EQ(MachineInfo::AccountName(), "Directory Person");
  // The name is already in use but not yet saved; the file appears only with Terminate.
  EXPECT_FALSE(Halvex::Testing::FileExists(InformationFile()));
  MachineInfo::Terminate();
  EXPECT_EQ(CachedName(), "Directory Person");
  // Initialize and Terminate share the result of the one background lookup.
  EXPECT_EQ(identity_->lookups.load(), 1);
}

TEST_F(MachineInfoTest, CachedNameEqualToTheLookupWritesNothing) {
  WriteInformation("Directory Person");
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::AccountName(), "Directory Person");
  MachineInfo::Terminate();
  // The hand-written comment and layout would be lost in a rewrite, so equal text proves that the
  // file was left alone.
  EXPECT_EQ(ReadFile(InformationFile()), HandWrittenInformation("Directory Person"));
}

// The run keeps the name it started with, "Old Name", to its end; "New Name" goes to the file only
// and takes effect at the next start.
TEST_F(MachineInfoTest, CachedNameIsUsedWithoutWaitingAndANewNameIsWrittenAtTheEnd) {
  WriteInformation("Old Name");
  identity_->fullName = "New Name";
  Hold();
  MachineInfo::BackgroundCreateAccountName();
  // Returns although the lookup is still held.
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::AccountName(), "Old Name");
  Release();

  MachineInfo::Terminate();
  EXPECT_EQ(MachineInfo::AccountName(), "Old Name");
  EXPECT_EQ(CachedName(), "New Name");
  SettingsProvider store;
  ASSERT_TRUE(store.Load(InformationFile()));
  // Replacing the account name must keep the other entries of the file.
  EXPECT_EQ(store.Item("AutoBackupDirectory"), "/backups/");
}

// A cached empty string is not the same as no cache. If Initialize took it for a missing name, it
// would wait for the held lookup and the test would hang.
TEST_F(MachineInfoTest, EmptyCachedNameIsAName) {
  WriteInformation("");
  Hold();
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::AccountName(), "");
  Release();
  MachineInfo::Terminate();
  EXPECT_EQ(CachedName(), "Directory Person");
}

// One answer of the directory and the name expected from it. When directoryThrows is set,
// directoryName plays no part: "Unreachable" has "Jane Doe" but expects the logon name "jdoe".
struct LookupCase {
  const char* name;
  std::optional<std::string> directoryName;
  bool directoryThrows;
  std::string expected;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class AccountNameLookup : public MachineInfoTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(AccountNameLookup, LogonNameStandsInWhenTheDirectoryFails) {
  const LookupCase c = GetParam();
  // The answers are set before the lookup starts, because its thread reads them.
  system_->userLogonName = "jdoe";
  identity_->fullName = c.directoryName;
  identity_->throws = c.directoryThrows;
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::AccountName(), c.expected);
  EXPECT_EQ(identity_->askedDomain, "OFFICE");
  EXPECT_EQ(identity_->askedUser, "jdoe");
  MachineInfo::Terminate();
  EXPECT_EQ(CachedName(), c.expected);
}

// An empty name recorded in the directory is an answer and stays empty; only a missing entry or a
// failure falls back to the logon name.
INSTANTIATE_TEST_SUITE_P(Table, AccountNameLookup,
                         ::testing::Values(LookupCase{"Found", "Jane Doe", false, "Jane Doe"},
                                           LookupCase{"RecordedEmpty", "", false, ""},
                                           LookupCase{"NoEntry", std::nullopt, false, "jdoe"},
                                           LookupCase{"Unreachable", "Jane Doe", true, "jdoe"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MachineInfoTest, InitializeReadsTheMachineAndKeepsTheCulture) {
  system_->userLogonName = "jdoe";
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("de-CH", nullptr);
  EXPECT_EQ(MachineInfo::MachineName(), "WORKSTATION7");
  EXPECT_EQ(MachineInfo::UserName(), "jdoe");
  EXPECT_EQ(MachineInfo::Culture(), "de-CH");
}

// With neither a cache nor a started lookup, Initialize does the lookup itself, and Terminate
// reuses that result.
TEST_F(MachineInfoTest, WithoutABackgroundLookupInitializeLooksUpWhenNothingIsCached) {
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::AccountName(), "Directory Person");
  EXPECT_EQ(identity_->lookups.load(), 1);
  MachineInfo::Terminate();
  EXPECT_EQ(identity_->lookups.load(), 1);
  EXPECT_EQ(CachedName(), "Directory Person");
}

// A cached name saves Initialize the lookup, but Terminate still makes one so that the cache
// follows a changed name.
TEST_F(MachineInfoTest, WithoutABackgroundLookupTerminateLooksUpForTheCache) {
  WriteInformation("Old Name");
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(identity_->lookups.load(), 0);
  EXPECT_EQ(MachineInfo::AccountName(), "Old Name");
  MachineInfo::Terminate();
  EXPECT_EQ(identity_->lookups.load(), 1);
  EXPECT_EQ(CachedName(), "Directory Person");
}

TEST_F(MachineInfoTest, TerminateBeforeInitializeWritesNothing) {
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Terminate();
  EXPECT_FALSE(Halvex::Testing::FileExists(InformationFile()));
}

// The text breaks off inside a tag, so loading fails; Initialize then waits for the lookup as on a
// first start, and Terminate replaces the broken file.
TEST_F(MachineInfoTest, UnreadableCacheCountsAsNone) {
  temp_.Write("local/Files/Infomation.xml", "<Settings><Item key=");
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::AccountName(), "Directory Person");
  MachineInfo::Terminate();
  EXPECT_EQ(CachedName(), "Directory Person");
}

// A plain file takes the place of the Files folder, so the cache cannot be written. Terminate must
// swallow the error, and the name stays readable afterwards.
TEST_F(MachineInfoTest, SaveFailureIsNotReported) {
  std::filesystem::remove_all(local_ + "Files");
  temp_.Write("local/Files", "a file where the folder should be");
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_NO_THROW(MachineInfo::Terminate());
  EXPECT_EQ(MachineInfo::AccountName(), "Directory Person");
}

TEST_F(MachineInfoTest, StartingTheLookupAgainWaitsForTheFirst) {
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::BackgroundCreateAccountName();
  MachineInfo::Initialize("en-GB", nullptr);
  // Both lookups give the same name, so only the count shows that the second call started one of
  // its own and that the first was not dropped.
  EXPECT_EQ(identity_->lookups.load(), 2);
  EXPECT_EQ(MachineInfo::AccountName(), "Directory Person");
}

TEST_F(MachineInfoTest, TheLookupCanBeWaitedForWithoutWritingTheCache) {
  WriteInformation("Old Name");
  identity_->fullName = "New Name";
  Hold();
  MachineInfo::BackgroundCreateAccountName();
  identity_->Started().wait();
  MachineInfo::Initialize("en-GB", nullptr);
  // Still held: asking answers at once, a short wait gives up.
  EXPECT_EQ(MachineInfo::WaitForAccountName(0ms), std::nullopt);
  EXPECT_EQ(MachineInfo::WaitForAccountName(20ms), std::nullopt);
  // Without a time limit the call blocks until Release, so it runs on its own thread.
  auto waited = std::async(std::launch::async, [] { return MachineInfo::WaitForAccountName(); });
  EXPECT_EQ(waited.wait_for(100ms), std::future_status::timeout);
  Release();
  EXPECT_EQ(waited.get(), "New Name");
  // Waiting does not use up the result: it can be asked for again, and Terminate still finds it
  // below.
  EXPECT_EQ(MachineInfo::WaitForAccountName(0ms), "New Name");

  // Nothing written, this run's name unchanged; Terminate takes the same result.
  EXPECT_EQ(ReadFile(InformationFile()), HandWrittenInformation("Old Name"));
  EXPECT_EQ(MachineInfo::AccountName(), "Old Name");
  MachineInfo::Terminate();
  EXPECT_EQ(CachedName(), "New Name");
  EXPECT_EQ(identity_->lookups.load(), 1);
}

TEST_F(MachineInfoTest, WaitingWithoutAStartedLookupLooksUpOnceHere) {
  // A limit of 0 ms gives up only on a lookup that is already running; with none started, the call
  // does the lookup itself and returns the name.
  EXPECT_EQ(MachineInfo::WaitForAccountName(0ms), "Directory Person");
  EXPECT_EQ(MachineInfo::WaitForAccountName(), "Directory Person");
  EXPECT_EQ(identity_->lookups.load(), 1);
  EXPECT_FALSE(Halvex::Testing::FileExists(InformationFile()));
  // Terminate before Initialize still writes nothing.
  MachineInfo::Terminate();
  EXPECT_FALSE(Halvex::Testing::FileExists(InformationFile()));
}

// The geometry lists the seen width and height first, then the physical ones; width and height are
// the expected factors.
struct ScaleCase {
  const char* name;
  std::optional<Halvex::OS::MonitorGeometry> monitor;
  float width;
  float height;
};

class SplashScale : public MachineInfoTest, public ::testing::WithParamInterface<ScaleCase> {};

// For "OneAndAHalf" the factor is 1920 / 1280 = 1.5 and 1080 / 720 = 1.5. The handle is an
// arbitrary mark that must reach the display unchanged, and the cached name spares Initialize a
// lookup.
TEST_P(SplashScale, FactorIsPhysicalOverSeenSize) {
  const ScaleCase c = GetParam();
  display_->monitor = c.monitor;
  Halvex::Fakes::FakeForm splash;
  splash.handle = 0x5150;
  WriteInformation("cached");
  MachineInfo::Initialize("en-GB", &splash);
  EXPECT_EQ(display_->askedWindow, 0x5150);
  EXPECT_EQ(MachineInfo::ScaleFactor(), (Halvex::Tools::SizeF{c.width, c.height}));
}

// "Uneven" shows that the axes are measured apart: 2560 / 1707 is just under 1.5, while 1440 / 960
// is exactly 1.5. A missing monitor, or one with a seen size of 0, gives 0 instead of a division
// by zero.
INSTANTIATE_TEST_SUITE_P(
    Table, SplashScale,
    ::testing::Values(ScaleCase{"Unscaled", Halvex::OS::MonitorGeometry{1920, 1080, 1920, 1080}, 1.0f, 1.0f},
                      ScaleCase{"OneAndAHalf", Halvex::OS::MonitorGeometry{1280, 720, 1920, 1080}, 1.5f, 1.5f},
                      ScaleCase{"Uneven", Halvex::OS::MonitorGeometry{1707, 960, 2560, 1440},
                                static_cast<float>(2560.0 / 1707.0), 1.5f},
                      ScaleCase{"NoMonitor", std::nullopt, 0.0f, 0.0f},
                      ScaleCase{"EmptyMonitor", Halvex::OS::MonitorGeometry{0, 0, 1920, 1080}, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MachineInfoTest, NoSplashLeavesTheFactorUnmeasured) {
  WriteInformation("cached");
  MachineInfo::Initialize("en-GB", nullptr);
  EXPECT_EQ(MachineInfo::ScaleFactor(), (Halvex::Tools::SizeF{0.0f, 0.0f}));
  // The fake still has -1 as the asked window, so without a splash the display was not queried at
  // all.
  EXPECT_EQ(display_->askedWindow, -1);
}

}  // namespace
