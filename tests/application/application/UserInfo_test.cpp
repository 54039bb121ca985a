// The user information file in the per-user update folder and its move out of the
// parameters store.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FacadeInstallation.h"
#include "halvex/application/application/Application.h"
#include "halvex/os/PathSeparator.h"

namespace Halvex::Application {
namespace {

using Halvex::Testing::FileExists;
using Testing::FacadeInstallation;

class UserInfoTest : public ::testing::Test {
 protected:
  // The library joins the known folder and its own names with the platform's separator.
  static std::string Sep() { return std::string(OS::PathSeparatorText); }
  std::string Folder() const {
    return install.LocalApplicationData() + Sep() + "Ortelia" + Sep() + "Vandu UpdateData";
  }
  std::string File() const { return Folder() + Sep() + "UserInfo.dat"; }
  void LoadWithUserInParameters() {
    FacadeInstallation::Write(install.LocalDataFiles() + "Parameters.xml",
                              FacadeInstallation::SettingsXml({{"UserInfo.Name", "Hana Sato"},
                                                               {"UserInfo.Company", "Ortelia"},
                                                               {"Other.Key", "kept"}}));
    Load();
  }
  FacadeInstallation install;
};

TEST_F(UserInfoTest, TheFolderIsUnderLocalApplicationData) { EXPECT_EQ(UserUpdateDataFolder(), Folder()); }

TEST_F(UserInfoTest, FirstCallMovesTheInformationFromTheParametersToTheFile) {
  LoadWithUserInParameters();
  const auto first = GetUserInfo();
  EXPECT_EQ(first->Name, "Hana Sato");
  EXPECT_EQ(first->Company, "Ortelia");
  ASSERT_TRUE(FileExists(File()));
  EXPECT_FALSE(Parameters()->ContainsKey("UserInfo.Name"));
  EXPECT_FALSE(Parameters()->ContainsKey("UserInfo.Company"));
  EXPECT_EQ(Parameters()->Item("Other.Key"), "kept");

  // The second call reads the file: a change to it shows, and a new object comes back.
  Tools::UserInfo changed = *first;
  changed.Department = "Design";
  ASSERT_TRUE(changed.Save(File()));
  const auto second = GetUserInfo();
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Department, "Design");
  EXPECT_EQ(second->Name, "Hana Sato");
}

TEST_F(UserInfoTest, AFailedWriteKeepsTheKeysForTheNextCall) {
  LoadWithUserInParameters();
  // A plain file where the folder should be: neither the folder nor the file can be made.
  FacadeInstallation::Write(Folder(), "not a folder");
  const auto info = GetUserInfo();
  EXPECT_EQ(info->Name, "Hana Sato");
  EXPECT_TRUE(Parameters()->ContainsKey("UserInfo.Name"));
}

TEST_F(UserInfoTest, ATakenFileWinsOverTheParameters) {
  LoadWithUserInParameters();
  Tools::UserInfo stored;
  stored.Name = "From File";
  std::filesystem::create_directories(Folder());
  ASSERT_TRUE(stored.Save(File()));
  EXPECT_EQ(GetUserInfo()->Name, "From File");
  EXPECT_TRUE(Parameters()->ContainsKey("UserInfo.Name")) << "nothing to move when the file exists";
}

TEST_F(UserInfoTest, BeforeLoadWritesNothing) {
  const auto info = GetUserInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(*info, Tools::UserInfo());
  EXPECT_FALSE(FileExists(File()));
  EXPECT_TRUE(std::filesystem::is_directory(Folder()));
}

TEST_F(UserInfoTest, SetUserInfoWritesTheFileAndIgnoresNull) {
  std::filesystem::create_directories(Folder());
  SetUserInfo(nullptr);
  EXPECT_FALSE(FileExists(File()));
  auto info = std::make_shared<Tools::UserInfo>();
  info->MailAddress = "hana@example.invalid";
  SetUserInfo(info);
  Tools::UserInfo read;
  ASSERT_TRUE(read.Load(File()));
  EXPECT_EQ(read.MailAddress, "hana@example.invalid");
}

TEST_F(UserInfoTest, SetUserInfoDoesNotCreateTheFolder) {
  SetUserInfo(std::make_shared<Tools::UserInfo>());
  EXPECT_FALSE(std::filesystem::exists(Folder()));
}

}  // namespace
}  // namespace Halvex::Application
