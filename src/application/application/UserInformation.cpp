#include "halvex/application/application/UserInformation.h"

#include <filesystem>
#include <system_error>

#include "application/core/UserFiles.h"
#include "halvex/application/application/Application.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

std::string UserInfoPath() { return UserUpdateDataFolder() + std::string(OS::PathSeparatorText) + "UserInfo.dat"; }

}  // namespace

std::string UserUpdateDataFolder() {
  const std::string separator(OS::PathSeparatorText);
  return OS::CurrentSystem().KnownFolderPath(OS::KnownFolder::LocalApplicationData) + separator + "Ortelia" +
         separator + "Vandu UpdateData";
}

std::shared_ptr<Tools::UserInfo> GetUserInfo() {
  std::error_code ignored;  // a folder that cannot be made shows as a failed save below
  std::filesystem::create_directories(OS::PathFromUtf8(UserUpdateDataFolder()), ignored);
  const std::string path = UserInfoPath();
  auto userInfo = std::make_shared<Tools::UserInfo>();
  std::error_code error;
  if (std::filesystem::exists(OS::PathFromUtf8(path), error)) {
    // A damaged file is set aside (SetUserInfo writes this path), and the parameters'
    // copy of the keys, if any, fills the object instead.
    if (Detail::LoadGuarded(path, [&] { return userInfo->Load(path); })) return userInfo;
    if (!Detail::MayOverwrite(path)) return userInfo;
  }
  const auto parameters = Parameters();
  if (!parameters) return userInfo;
  userInfo->Load(*parameters);
  // The keys leave the parameters only once the file holds them.
  if (Detail::SaveUserFile(*userInfo, path)) Tools::UserInfo::RemoveParameters(*parameters);
  return userInfo;
}

void SetUserInfo(const std::shared_ptr<Tools::UserInfo>& userInfo) {
  if (userInfo) Detail::SaveUserFile(*userInfo, UserInfoPath());
}

}  // namespace Halvex::Application
