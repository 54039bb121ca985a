/*
 * Builds a temporary folder tree and points the process-wide services at it, so that the code
 * under test reads and writes only what a test put there. The constructor creates the folders,
 * fills a fake system with their paths and installs it, then initialises Info and Directories. The
 * folder accessors ask Directories each time instead of keeping copies, so they answer for the
 * installation set up last. The writing helpers produce the XML files a test wants to be found,
 * and a test calls them before the load that should read them.
 */
#include "FacadeInstallation.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "halvex/application/core/Info.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/System.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Testing {


FacadeInstallation::FacadeInstallation(RunModeFlags runMode) : FacadeInstallation(runMode, std::string()) {}

FacadeInstallation::FacadeInstallation(RunModeFlags runMode, const std::string& under)
    : system_(std::make_shared<Fakes::FakeSystem>()) {
  // With "x" the folders become "x/Install" and so on; an empty name adds no slash, which would
  // otherwise lead the relative path.
  const std::string base = under.empty() ? std::string() : under + "/";
  const std::string working = root_.Folder(base + "Install");
  const std::string localData = root_.Folder(base + "User");
  const std::string commonData = root_.Folder(base + "Common");
  const std::string temporary = root_.Folder(base + "Temp");
  // Known folders come without the trailing separator.
  const auto knownFolder = [this, &base](const std::string& relative) {
    std::string folder = root_.Folder(base + relative);
    folder.pop_back();
    return folder;
  };
  localApplicationData_ = knownFolder("AppData/Local");
  executableFolder_ = root_.Folder(base + "Install/bin");
  system_->folders[OS::KnownFolder::LocalApplicationData] = localApplicationData_;
  system_->folders[OS::KnownFolder::CommonApplicationData] = knownFolder("ProgramData");
  system_->folders[OS::KnownFolder::Documents] = knownFolder("Documents");
  system_->executablePath = executableFolder_ + "host";
  OS::InstallSystem(system_);
  Info::Initialize(runMode, "Ortelia", "Building services CAD", "Vandu", "VD", "1.6.1.0", 0x01060100, "100", "64",
                   "Standard", "EN", 0);
  // LocalDataFiles() in the next statement depends on these roots, so this call has to come first.
  Directories::Initialize(working, localData, commonData, temporary);
  // An installed program has its user's data folder; the saves write into it.
  std::filesystem::create_directories(OS::PathFromUtf8(Directories::LocalDataFiles()));
}

std::string FacadeInstallation::Files() const { return Directories::Files(); }
std::string FacadeInstallation::LocalData() const { return Directories::LocalData(); }
std::string FacadeInstallation::LocalDataFiles() const { return Directories::LocalDataFiles(); }
std::string FacadeInstallation::DefaultLocalDataFiles() const { return Directories::DefaultLocalDataFiles(); }
std::string FacadeInstallation::ProgramFiles() const { return Directories::Parts::ProgramFiles(); }
std::string FacadeInstallation::Cursors() const { return Directories::Cursors(); }
std::string FacadeInstallation::CommonData() const { return Directories::CommonData(); }

std::string FacadeInstallation::Write(const std::string& path, const std::string& contents) {
  std::filesystem::create_directories(OS::PathFromUtf8(path).parent_path());
  // Binary mode keeps line ends as given on Windows too, and an existing file is replaced, not
  // extended.
  std::ofstream out(OS::PathFromUtf8(path), std::ios::binary | std::ios::trunc);
  out << contents;
  if (!out) throw std::runtime_error("cannot write " + path);
  return path;
}

// Keys and values go in unescaped, so they must already be valid inside a quoted XML attribute.
std::string FacadeInstallation::SettingsXml(std::initializer_list<std::pair<std::string, std::string>> items) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings format=\"1\">\n";
  for (const auto& [key, value] : items) xml += "  <Item key=\"" + key + "\" value=\"" + value + "\" />\n";
  return xml + "</Settings>\n";
}

void FacadeInstallation::WriteCommandInfos(const std::string& xml) const {
  Write(executableFolder_ + "CommandInfos_EN.xml", xml);
}

// Content and attributes are inserted as they are; the space before the attributes is added only
// when there are some.
std::string Document(const std::string& root, const std::string& content, const std::string& rootAttributes) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root + " format=\"1\"" +
         (rootAttributes.empty() ? "" : " " + rootAttributes) + ">" + content + "</" + root + ">\n";
}

}  // namespace Halvex::Application::Testing
