/*
 * Runs the native POSIX system object against a throwaway home folder, so the folder answers can
 * be compared with exact paths. The fixture saves the environment, points HOME at a temporary
 * folder, clears the XDG overrides and only then creates the system object. Tests go on changing
 * variables and user-dirs.dirs after that and expect the next lookup to follow, so folder lookups
 * must not return values remembered from creation. User names and the fallback for a missing HOME
 * are compared with the password database. The last test needs no fixture and covers swapping the
 * process-wide system for a fake.
 */
#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "fakes/FakeSystem.h"
#include "halvex/os/System.h"
#include "support/TempDir.h"

namespace Halvex::OS {
namespace {

// Points the XDG variables and HOME where a test wants them and puts them back afterwards.
class SystemPosixTest : public ::testing::Test {
 protected:
  // SetUp saves and TearDown restores exactly these names. A test that changes another variable
  // must add it here, or the change leaks into later tests of the same process.
  static constexpr const char* kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "USER", "LOGNAME"};

  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      // Unset and empty are kept apart: nullopt makes TearDown remove the variable, whereas an
      // empty string is written back as an empty value.
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    home_ = temp_.Folder("home");
    home_.pop_back();  // without the trailing separator, as HOME usually is
    Set("HOME", home_);
    Unset("XDG_CONFIG_HOME");
    Unset("XDG_DATA_HOME");
    system_ = CreateNativeSystem();
  }

  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

  static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }
  static void Unset(const char* name) { ::unsetenv(name); }

  std::string Folder(KnownFolder folder) const { return system_->KnownFolderPath(folder); }

  Testing::TempDir temp_;
  std::string home_;
  std::shared_ptr<System> system_;
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(SystemPosixTest, DocumentsFallsBackToHomeDocumentsWithoutUserDirsFile) {
  EXPECT_EQ(Folder(KnownFolder::Documents), home_ + "/Documents");
}

TEST_F(SystemPosixTest, DocumentsComesFromUserDirsInTheDefaultConfigFolder) {
  temp_.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papiere\"\n");
  EXPECT_EQ(Folder(KnownFolder::Documents), home_ + "/Papiere");
}

TEST_F(SystemPosixTest, DocumentsHonoursXdgConfigHome) {
  const std::string config = temp_.Folder("elsewhere");
  // The two files name different folders, so reading the one under HOME would show up as Wrong.
  // The entry also ends in a separator that the answer has to drop.
  temp_.Write("elsewhere/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n");
  temp_.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Wrong\"\n");
  Set("XDG_CONFIG_HOME", config);
  EXPECT_EQ(Folder(KnownFolder::Documents), "/srv/docs");
}

TEST_F(SystemPosixTest, RelativeXdgConfigHomeIsIgnored) {
  temp_.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Mine\"\n");
  // The home folder's file must still be read here: a relative value counts as not set, rather
  // than being resolved against the working directory.
  Set("XDG_CONFIG_HOME", "relative/config");
  EXPECT_EQ(Folder(KnownFolder::Documents), home_ + "/Mine");
}

TEST_F(SystemPosixTest, UserDirsWithoutDocumentsEntryFallsBack) {
  temp_.Write("home/.config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
  EXPECT_EQ(Folder(KnownFolder::Documents), home_ + "/Documents");
}

TEST_F(SystemPosixTest, LocalApplicationDataFollowsXdgDataHome) {
  EXPECT_EQ(Folder(KnownFolder::LocalApplicationData), home_ + "/.local/share");
  Set("XDG_DATA_HOME", "/data/user/");
  EXPECT_EQ(Folder(KnownFolder::LocalApplicationData), "/data/user");
  // A variable that is set but empty gives the same default as one that is unset.
  Set("XDG_DATA_HOME", "");
  EXPECT_EQ(Folder(KnownFolder::LocalApplicationData), home_ + "/.local/share");
}

TEST_F(SystemPosixTest, CommonApplicationDataIsTheMachineWideStateFolder) {
  EXPECT_EQ(Folder(KnownFolder::CommonApplicationData), "/var/lib");
}

TEST_F(SystemPosixTest, HomeWithTrailingSeparatorGivesNoDoubleSeparator) {
  Set("HOME", home_ + "/");
  EXPECT_EQ(Folder(KnownFolder::Documents), home_ + "/Documents");
  EXPECT_EQ(Folder(KnownFolder::LocalApplicationData), home_ + "/.local/share");
}

TEST_F(SystemPosixTest, NoKnownFolderEndsInASeparator) {
  // Documents is the folder at risk here, since its configured value ends in a separator; the loop
  // holds the other two to the same rule.
  temp_.Write("home/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/D/\"\n");
  for (auto folder : {KnownFolder::Documents, KnownFolder::LocalApplicationData, KnownFolder::CommonApplicationData}) {
    const std::string path = Folder(folder);
    ASSERT_FALSE(path.empty());
    EXPECT_NE(path.back(), '/') << path;
  }
}

// The pointers in the returned entry lead into storage, so the caller must keep that string alive
// and unchanged while it reads pw_name, pw_dir or pw_gecos.
std::optional<passwd> PasswdOfEffectiveUser(std::string& storage) {
  storage.assign(16384, '\0');
  passwd entry{};
  passwd* result = nullptr;
  // getpwuid_r returns 0 with a null result when the user simply has no entry, so both outcomes
  // have to be tested.
  if (::getpwuid_r(::geteuid(), &entry, storage.data(), storage.size(), &result) != 0 || !result) return std::nullopt;
  return entry;
}

TEST_F(SystemPosixTest, MissingHomeFallsBackToThePasswordDatabase) {
  std::string storage;
  const auto entry = PasswdOfEffectiveUser(storage);
  if (!entry) GTEST_SKIP() << "the effective user has no password-database entry";
  Unset("HOME");
  // A home of "/" becomes empty, so the expected path is "/.local/share" and not "//.local/share".
  const std::string home = std::string(entry->pw_dir) == "/" ? "" : entry->pw_dir;
  EXPECT_EQ(Folder(KnownFolder::LocalApplicationData), home + "/.local/share");
}

TEST_F(SystemPosixTest, UserNamesComeFromThePasswordDatabaseNotTheEnvironment) {
  std::string storage;
  const auto entry = PasswdOfEffectiveUser(storage);
  if (!entry) GTEST_SKIP() << "the effective user has no password-database entry";
  Set("USER", "someone-else");
  Set("LOGNAME", "someone-else");
  EXPECT_EQ(system_->UserLogonName(), entry->pw_name);
  const std::string gecos = entry->pw_gecos ? entry->pw_gecos : "";
  // Without a comma, find gives npos and substr keeps the whole field; "Ann Smith,Room 4" gives
  // "Ann Smith".
  EXPECT_EQ(system_->UserFullName(), gecos.substr(0, gecos.find(',')));
}

TEST_F(SystemPosixTest, ExecutablePathIsThisTestProgram) {
  const std::string path = system_->ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.front(), '/');
  // Ties the test to its program's name: renaming the test executable so that it no longer
  // contains os_tests fails here.
  EXPECT_NE(path.find("os_tests"), std::string::npos) << path;
  EXPECT_EQ(::access(path.c_str(), X_OK), 0);
}

TEST(CurrentSystemTest, InstalledReplacementIsUsedUntilRemoved) {
  auto fake = std::make_shared<Fakes::FakeSystem>();
  fake->userLogonName = "replacement";
  InstallSystem(fake);
  EXPECT_EQ(CurrentSystem().UserLogonName(), "replacement");
  // Removing the fake also keeps it from serving later tests. The cast below gives null for a
  // system of another type, which differs from the fake's address and so passes.
  InstallSystem(nullptr);
  EXPECT_NE(dynamic_cast<Fakes::FakeSystem*>(&CurrentSystem()), fake.get());
}

}  // namespace
}  // namespace Halvex::OS
