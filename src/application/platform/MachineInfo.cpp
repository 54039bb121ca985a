#include "application/core/UserFiles.h"
#include "halvex/application/platform/MachineInfo.h"

#include <future>
#include <optional>
#include <system_error>

#include "application/platform/AccountNameLookup.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/Display.h"
#include "halvex/os/MachineIdentity.h"
#include "halvex/os/System.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application {
namespace {

const std::string kInformationFile = "Infomation.xml";
const std::string kAccountNameKey = "AccountName";

std::string machineName;
std::string userName;
std::string accountName;
std::string culture;
Tools::SizeF scaleFactor{0, 0};
std::string createAccountName;
// The lookup runs on its own thread and hands its result over through the future; the
// fields above are only touched on the caller's (user-interface) thread.
std::future<std::string> createAccountNameTask;
bool lookupDone = false;
bool saveAccountName = false;
bool initialized = false;

void WaitForLookup() {
  if (createAccountNameTask.valid()) {
    createAccountName = createAccountNameTask.get();
    lookupDone = true;
  } else if (!lookupDone) {
    createAccountName = Detail::LookUpAccountName();
    lookupDone = true;
  }
}

std::string InformationPath() { return Directories::LocalDataFiles() + kInformationFile; }

std::optional<Tools::SizeF> MonitorScale(const Tools::Form& splashDialog) {
  const auto monitor = OS::CurrentDisplay().MonitorOfWindow(splashDialog.Handle());
  if (!monitor || monitor->LogicalWidth <= 0 || monitor->LogicalHeight <= 0) return std::nullopt;
  const double width = static_cast<double>(monitor->PhysicalWidth) / static_cast<double>(monitor->LogicalWidth);
  const double height = static_cast<double>(monitor->PhysicalHeight) / static_cast<double>(monitor->LogicalHeight);
  return Tools::SizeF{static_cast<float>(width), static_cast<float>(height)};
}

void Reset() {
  // A lookup still in flight must finish before its result slot goes away.
  if (createAccountNameTask.valid()) createAccountNameTask.wait();
  createAccountNameTask = {};
  machineName.clear();
  userName.clear();
  accountName.clear();
  culture.clear();
  scaleFactor = {0, 0};
  createAccountName.clear();
  lookupDone = false;
  saveAccountName = false;
  initialized = false;
}

const bool registered = Testing::RegisterReset(Reset);

}  // namespace

void MachineInfo::BackgroundCreateAccountName() {
  if (createAccountNameTask.valid()) createAccountNameTask.wait();
  lookupDone = false;
  try {
    createAccountNameTask = std::async(std::launch::async, Detail::LookUpAccountName);
  } catch (const std::system_error&) {
    // No thread to be had: Initialize or Terminate will look the name up themselves.
    createAccountNameTask = {};
  }
}

void MachineInfo::Initialize(const std::string& cultureName, const Tools::Form* splashDialog) {
  machineName = OS::CurrentMachineIdentity().MachineName();
  userName = OS::CurrentSystem().UserLogonName();
  culture = cultureName;
  initialized = true;

  Tools::SettingsProvider information;
  information.Load(InformationPath());
  // The key's presence alone decides: an empty cached name is a name.
  if (auto cached = information.Item(kAccountNameKey)) {
    accountName = *cached;
  } else {
    WaitForLookup();
    accountName = createAccountName;
    saveAccountName = true;
  }

  if (splashDialog != nullptr) {
    if (auto scale = MonitorScale(*splashDialog)) scaleFactor = *scale;
  }
}

void MachineInfo::Terminate() {
  if (!initialized) {
    // Nothing to write, but a lookup still running must not outlive the shut-down.
    if (createAccountNameTask.valid()) WaitForLookup();
    return;
  }
  WaitForLookup();
  if (!saveAccountName && accountName == createAccountName) return;
  // Loaded first so that the file's other keys survive the save.
  Tools::SettingsProvider information;
  const std::string path = InformationPath();
  Detail::LoadGuarded(path, [&] { return information.Load(path); });
  information.SetString(kAccountNameKey, createAccountName);
  Detail::SaveUserFile(information, path);
}

std::string MachineInfo::MachineName() { return machineName; }
std::string MachineInfo::UserName() { return userName; }
std::string MachineInfo::AccountName() { return accountName; }
std::string MachineInfo::Culture() { return culture; }
Tools::SizeF MachineInfo::ScaleFactor() { return scaleFactor; }

}  // namespace Halvex::Application
