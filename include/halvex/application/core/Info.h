#pragma once
// What the host knows about the product and how it was started, handed over once with
// Initialize, plus the switches of the optional integrations (add-ins), which live in the
// application parameters store.

#include <cstdint>
#include <optional>
#include <string>

#include "halvex/application/core/RunModeFlags.h"

namespace Halvex::Application {

class Info {
 public:
  Info() = delete;

  // Stores every argument; a later call replaces everything.
  static void Initialize(RunModeFlags runMode, const std::string& companyName,
                         const std::string& description, const std::string& productName,
                         const std::string& productShortName, const std::string& productVersion,
                         uint32_t version, const std::string& build, const std::string& bit,
                         const std::string& shellType, const std::string& language,
                         int64_t fileSize);

  // Before Initialize: Normal, null strings and zero numbers.
  static RunModeFlags RunMode();
  static bool RunModeIsNormal();
  static bool RunModeIsBatch();
  static std::optional<std::string> CompanyName();
  static std::optional<std::string> Description();
  static std::optional<std::string> ProductName();
  static std::optional<std::string> ProductShortName();
  static std::optional<std::string> ProductVersion();
  static std::optional<std::string> Build();
  static std::optional<std::string> Bit();
  static std::optional<std::string> ShellType();
  static std::optional<std::string> Language();
  static int64_t FileSize();

  // The packed version: major, minor, service pack and minor service pack, one byte each
  // from the most significant byte down.
  static uint32_t Version();
  static int32_t MajorVersion();
  static int32_t MinorVersion();
  static int32_t ServicePack();
  static int32_t MinorServicePack();
  // "7.1.3.120" and "07.01.03.120" for the bytes 7, 1, 3 and 120.
  static std::string VersionText();
  static std::string VersionText00();

  // Add-in switches, read from and written to Application::Parameters() on every call
  // under "Application.Info.<name>". They read false while no parameters store is loaded;
  // setting one then throws std::logic_error, as there is nowhere to keep it.
  static bool ZodirazirAddin();
  static void SetZodirazirAddin(bool value);
  static bool RevitAddin();
  static void SetRevitAddin(bool value);
  static bool InfiPointsAddin();
  static void SetInfiPointsAddin(bool value);
  static bool RerararaVivuruzAddin();
  static void SetRerararaVivuruzAddin(bool value);
  static bool DaikinIndustriesAddin();
  static void SetDaikinIndustriesAddin(bool value);
  static bool SpiderPlusAddin();
  static void SetSpiderPlusAddin(bool value);
  static bool CheXAddin();
  static void SetCheXAddin(bool value);
  static bool MelBimAddin();
  static void SetMelBimAddin(bool value);
  static bool GyroEyeHoloAddin();
  static void SetGyroEyeHoloAddin(bool value);
  static bool BIMcloudAddin();
  static void SetBIMcloudAddin(bool value);
  static bool BimXdAddin();
  static void SetBimXdAddin(bool value);
  static bool BLoopAddin();
  static void SetBLoopAddin(bool value);
  static bool CatendaHubAddin();
  static void SetCatendaHubAddin(bool value);
  static bool QrespoAddin();
  static void SetQrespoAddin(bool value);
  static bool ANDPADAddin();
  static void SetANDPADAddin(bool value);
  // Follows EasterEggs::VanduToGoSetting; setting it has no effect.
  static bool VanduToGoAddin();
  static void SetVanduToGoAddin(bool value);
};

}  // namespace Halvex::Application
