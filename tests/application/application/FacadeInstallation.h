#pragma once
// A complete, empty installation for the facade's tests: the four root folders handed to
// Directories, the product information with a chosen run mode, an OS seam whose per-user
// application data and program file lie inside the test's folder, and the command
// information beside that program file. Files are added per test.

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "fakes/FakeSystem.h"
#include "halvex/application/core/RunModeFlags.h"
#include "support/TempDir.h"

namespace Halvex::Application::Testing {

// A folder name that no system's narrow code page holds whole, for the installations that
// check that paths reach the file system as UTF-8 (Windows reads a narrow path in that code page).
inline constexpr const char* BeyondAsciiFolder = "B\xc3\xa9n\xc3\xa9" "dicte \xe6\x97\xa5\xe6\x9c\xac \xd0\x96";

class FacadeInstallation {
 public:
  explicit FacadeInstallation(RunModeFlags runMode = RunModeFlags::Normal);
  // Every folder below `under` (UTF-8, relative to the test's folder), for names the system's
  // narrow code page cannot hold.
  FacadeInstallation(RunModeFlags runMode, const std::string& under);

  // Directories as the facade sees them (each ends in the separator).
  std::string Files() const;
  std::string LocalData() const;
  std::string LocalDataFiles() const;
  std::string DefaultLocalDataFiles() const;
  std::string ProgramFiles() const;
  std::string Cursors() const;
  std::string CommonData() const;
  std::string LocalApplicationData() const { return localApplicationData_; }
  std::string ExecutableFolder() const { return executableFolder_; }

  // Writes a file at a full path (parents created) and returns the path.
  static std::string Write(const std::string& path, const std::string& contents);
  // A settings store file holding the keys in order.
  static std::string SettingsXml(std::initializer_list<std::pair<std::string, std::string>> items);
  // The command information the host executable carries.
  void WriteCommandInfos(const std::string& xml) const;

  Halvex::Testing::TempDir& Root() { return root_; }
  const Halvex::Testing::TempDir& Root() const { return root_; }
  Fakes::FakeSystem& System() { return *system_; }

 private:
  Halvex::Testing::TempDir root_;
  std::shared_ptr<Fakes::FakeSystem> system_;
  std::string localApplicationData_;
  std::string executableFolder_;
};

// The XML declaration and root of a reference data document.
std::string Document(const std::string& root, const std::string& content, const std::string& rootAttributes = {});

}  // namespace Halvex::Application::Testing
