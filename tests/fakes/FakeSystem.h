/*
 * Each query reads a public field, so a test changes what the code under it sees by assigning to
 * that field before the call.
 */
#pragma once
// Operating-system services with fixed answers, for Halvex::OS::InstallSystem in tests.

#include <map>
#include <string>

#include "halvex/os/System.h"

namespace Halvex::Fakes {

class FakeSystem : public OS::System {
 public:
  std::map<OS::KnownFolder, std::string> folders{
      {OS::KnownFolder::Documents, "/home/tester/Documents"},
      {OS::KnownFolder::LocalApplicationData, "/home/tester/.local/share"},
      {OS::KnownFolder::CommonApplicationData, "/var/lib"},
  };
  std::string userLogonName = "tester";
  std::string userFullName = "Test User";
  std::string executablePath = "/opt/halvex/bin/host";

  std::string KnownFolderPath(OS::KnownFolder folder) const override {
    // A folder erased from the map gives an empty string. Using find also keeps this const lookup
    // from adding an entry, which operator[] would do.
    const auto it = folders.find(folder);
    return it == folders.end() ? std::string() : it->second;
  }
  std::string UserLogonName() const override { return userLogonName; }
  std::string UserFullName() const override { return userFullName; }
  std::string ExecutablePath() const override { return executablePath; }
};

}  // namespace Halvex::Fakes
