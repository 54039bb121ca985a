#pragma once
// The user's registration information, kept in "UserInfo.dat" in the per-user update folder
// (local application data + "/Ortelia/Vandu UpdateData").

#include <memory>
#include <string>

#include "halvex/tools/reference/UserInfo.h"

namespace Halvex::Application {

// The per-user update folder, without a trailing separator.
std::string UserUpdateDataFolder();

// Reads the file on every call (nothing is cached). Without the file, the information is
// taken from the parameters store and written to it; once that write succeeded the keys are
// removed from the store, otherwise they stay and the next call tries again. Creates the
// folder when missing. Without a parameters store (before Load) and without the file, an
// empty object is returned and nothing is written.
std::shared_ptr<Tools::UserInfo> GetUserInfo();
// Writes the file when userInfo is not null; failures are not reported and the folder is
// not created.
void SetUserInfo(const std::shared_ptr<Tools::UserInfo>& userInfo);

}  // namespace Halvex::Application
