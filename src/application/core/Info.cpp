/*
 * Describes the running program: its run mode, product texts, packed version number and add-in
 * switches. The descriptive data is stored by one Initialize call in a single static record, and
 * the getters read it from there. The version parts and texts are worked out from the packed
 * number at each call. The add-in switches are not in that record: they are read from and written
 * to the application parameters, so they depend on that store being loaded.
 */
#include "halvex/application/core/Info.h"

#include <fmt/format.h>

#include <stdexcept>

#include "halvex/application/core/EasterEggs.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// The texts are optional so that a value never set differs from one set to an empty string. The
// version and file size have no such state and read as 0 before Initialize.
struct InfoData {
  RunModeFlags runMode = RunModeFlags::Normal;
  std::optional<std::string> companyName;
  std::optional<std::string> description;
  std::optional<std::string> productName;
  std::optional<std::string> productShortName;
  std::optional<std::string> productVersion;
  uint32_t version = 0;
  std::optional<std::string> build;
  std::optional<std::string> bit;
  std::optional<std::string> shellType;
  std::optional<std::string> language;
  int64_t fileSize = 0;
};

InfoData& State() {
  static InfoData data;
  return data;
}

// Runs during static initialization, for its side effect of registering the reset. The reset
// restores this record only; the add-in switches belong to the parameter store and are not
// affected by it.
const bool registered = Testing::RegisterReset([] { State() = InfoData{}; });

// The byte of the packed version that starts at the given bit; unsigned, so 0 to 255.
int32_t VersionByte(int shift) { return static_cast<int32_t>((State().version >> shift) & 0xFFu); }

// Reading is lenient: without loaded parameters the switch counts as off, and false is also the
// default passed for the key.
bool ReadSwitch(const char* key) {
  const auto parameters = Parameters();
  return parameters ? parameters->GetBoolean(key, false) : false;
}

// Writing is strict where reading is not: losing a value silently would be worse, so missing
// parameters throw std::logic_error. While a script runs, Parameters() returns the script's copy,
// so a switch written then goes to the copy and is gone once that is dropped.
void WriteSwitch(const char* key, bool value) {
  const auto parameters = Parameters();
  if (!parameters) throw std::logic_error("The application parameters are not loaded");
  parameters->SetBoolean(key, value);
}

}  // namespace

// Overwrites every field, so a second call leaves nothing of the first. Many neighbouring
// parameters are strings, and the compiler will not notice two of them being swapped; keep the
// order when calling or extending this.
void Info::Initialize(RunModeFlags runMode, const std::string& companyName,
                      const std::string& description, const std::string& productName,
                      const std::string& productShortName, const std::string& productVersion,
                      uint32_t version, const std::string& build, const std::string& bit,
                      const std::string& shellType, const std::string& language,
                      int64_t fileSize) {
  InfoData& s = State();
  s.runMode = runMode;
  s.companyName = companyName;
  s.description = description;
  s.productName = productName;
  s.productShortName = productShortName;
  s.productVersion = productVersion;
  s.version = version;
  s.build = build;
  s.bit = bit;
  s.shellType = shellType;
  s.language = language;
  s.fileSize = fileSize;
}

RunModeFlags Info::RunMode() { return State().runMode; }
// Compares for equality and does not test a bit, so a value that is not exactly Normal gives false
// here, and likewise for Batch below.
bool Info::RunModeIsNormal() { return State().runMode == RunModeFlags::Normal; }
bool Info::RunModeIsBatch() { return State().runMode == RunModeFlags::Batch; }
std::optional<std::string> Info::CompanyName() { return State().companyName; }
std::optional<std::string> Info::Description() { return State().description; }
std::optional<std::string> Info::ProductName() { return State().productName; }
std::optional<std::string> Info::ProductShortName() { return State().productShortName; }
std::optional<std::string> Info::ProductVersion() { return State().productVersion; }
std::optional<std::string> Info::Build() { return State().build; }
std::optional<std::string> Info::Bit() { return State().bit; }
std::optional<std::string> Info::ShellType() { return State().shellType; }
std::optional<std::string> Info::Language() { return State().language; }
// 0 before Initialize, which cannot be told from a stored size of 0.
int64_t Info::FileSize() { return State().fileSize; }

uint32_t Info::Version() { return State().version; }
// The major version sits in the top byte and the other parts follow downwards. For 0x01020304 the
// four getters give 1, 2, 3 and 4.
int32_t Info::MajorVersion() { return VersionByte(24); }
int32_t Info::MinorVersion() { return VersionByte(16); }
int32_t Info::ServicePack() { return VersionByte(8); }
int32_t Info::MinorServicePack() { return VersionByte(0); }

std::string Info::VersionText() {
  return fmt::format("{}.{}.{}.{}", MajorVersion(), MinorVersion(), ServicePack(),
                     MinorServicePack());
}

std::string Info::VersionText00() {
  return fmt::format("{:02}.{:02}.{:02}.{:02}", MajorVersion(), MinorVersion(), ServicePack(),
                     MinorServicePack());
}

// Each getter and setter pair below repeats the same key text. Changing it in only one of the two
// would make the getter miss what the setter wrote, and changing it in both would lose sight of
// values already saved under the old key.
bool Info::ZodirazirAddin() { return ReadSwitch("Application.Info.ZodirazirAddin"); }
void Info::SetZodirazirAddin(bool value) { WriteSwitch("Application.Info.ZodirazirAddin", value); }
bool Info::RevitAddin() { return ReadSwitch("Application.Info.RevitAddin"); }
void Info::SetRevitAddin(bool value) { WriteSwitch("Application.Info.RevitAddin", value); }
bool Info::InfiPointsAddin() { return ReadSwitch("Application.Info.InfiPointsAddin"); }
void Info::SetInfiPointsAddin(bool value) { WriteSwitch("Application.Info.InfiPointsAddin", value); }
bool Info::RerararaVivuruzAddin() { return ReadSwitch("Application.Info.RerararaVivuruzAddin"); }
void Info::SetRerararaVivuruzAddin(bool value) {
  WriteSwitch("Application.Info.RerararaVivuruzAddin", value);
}
bool Info::DaikinIndustriesAddin() { return ReadSwitch("Application.Info.DaikinIndustriesAddin"); }
void Info::SetDaikinIndustriesAddin(bool value) {
  WriteSwitch("Application.Info.DaikinIndustriesAddin", value);
}
bool Info::SpiderPlusAddin() { return ReadSwitch("Application.Info.SpiderPlusAddin"); }
void Info::SetSpiderPlusAddin(bool value) { WriteSwitch("Application.Info.SpiderPlusAddin", value); }
bool Info::CheXAddin() { return ReadSwitch("Application.Info.CheXAddin"); }
void Info::SetCheXAddin(bool value) { WriteSwitch("Application.Info.CheXAddin", value); }
bool Info::MelBimAddin() { return ReadSwitch("Application.Info.MelBimAddin"); }
void Info::SetMelBimAddin(bool value) { WriteSwitch("Application.Info.MelBimAddin", value); }
bool Info::GyroEyeHoloAddin() { return ReadSwitch("Application.Info.GyroEyeHoloAddin"); }
void Info::SetGyroEyeHoloAddin(bool value) { WriteSwitch("Application.Info.GyroEyeHoloAddin", value); }
bool Info::BIMcloudAddin() { return ReadSwitch("Application.Info.BIMcloudAddin"); }
void Info::SetBIMcloudAddin(bool value) { WriteSwitch("Application.Info.BIMcloudAddin", value); }
bool Info::BimXdAddin() { return ReadSwitch("Application.Info.BimXdAddin"); }
void Info::SetBimXdAddin(bool value) { WriteSwitch("Application.Info.BimXdAddin", value); }
bool Info::BLoopAddin() { return ReadSwitch("Application.Info.BLoopAddin"); }
void Info::SetBLoopAddin(bool value) { WriteSwitch("Application.Info.BLoopAddin", value); }
bool Info::CatendaHubAddin() { return ReadSwitch("Application.Info.CatendaHubAddin"); }
void Info::SetCatendaHubAddin(bool value) { WriteSwitch("Application.Info.CatendaHubAddin", value); }
bool Info::QrespoAddin() { return ReadSwitch("Application.Info.QrespoAddin"); }
void Info::SetQrespoAddin(bool value) { WriteSwitch("Application.Info.QrespoAddin", value); }
bool Info::ANDPADAddin() { return ReadSwitch("Application.Info.ANDPADAddin"); }
void Info::SetANDPADAddin(bool value) { WriteSwitch("Application.Info.ANDPADAddin", value); }

bool Info::VanduToGoAddin() { return EasterEggs::VanduToGoSetting(); }
void Info::SetVanduToGoAddin(bool) {}

}  // namespace Halvex::Application
