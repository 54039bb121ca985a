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
  // True when the host started in the normal interactive mode.
  static bool RunModeIsNormal();
  // True when the host started in batch mode.
  static bool RunModeIsBatch();
  // The product's company name as given to Initialize; null before it.
  static std::optional<std::string> CompanyName();
  // The product description as given to Initialize; null before it.
  static std::optional<std::string> Description();
  // The full product name as given to Initialize; null before it.
  static std::optional<std::string> ProductName();
  // The short product name as given to Initialize; null before it.
  static std::optional<std::string> ProductShortName();
  // The product version text as given to Initialize (not derived from Version()).
  static std::optional<std::string> ProductVersion();
  // The build text as given to Initialize; null before it.
  static std::optional<std::string> Build();
  // The bitness text as given to Initialize; null before it.
  static std::optional<std::string> Bit();
  // The shell type text as given to Initialize; null before it.
  static std::optional<std::string> ShellType();
  // The language text as given to Initialize; null before it.
  static std::optional<std::string> Language();
  // The file size as given to Initialize; 0 before it.
  static int64_t FileSize();

  // The packed version: major, minor, service pack and minor service pack, one byte each
  // from the most significant byte down.
  static uint32_t Version();
  // The most significant byte of Version(), 0 to 255.
  static int32_t MajorVersion();
  // The second byte of Version(), 0 to 255.
  static int32_t MinorVersion();
  // The third byte of Version(), 0 to 255.
  static int32_t ServicePack();
  // The least significant byte of Version(), 0 to 255.
  static int32_t MinorServicePack();
  // "7.1.3.120" and "07.01.03.120" for the bytes 7, 1, 3 and 120.
  static std::string VersionText();
  // Version() as dotted text with each part zero-padded to two digits.
  static std::string VersionText00();

  // Add-in switches, read from and written to Application::Parameters() on every call
  // under "Application.Info.<name>". They read false while no parameters store is loaded;
  // setting one then throws std::logic_error, as there is nowhere to keep it.
  static bool ZodirazirAddin();
  // Switches the Zodirazir add-in on or off in the parameters store (throws without one).
  static void SetZodirazirAddin(bool value);
  // Whether the Revit add-in is switched on; false while no parameters store is loaded.
  static bool RevitAddin();
  // Switches the Revit add-in on or off in the parameters store (throws without one).
  static void SetRevitAddin(bool value);
  // Whether the InfiPoints add-in is switched on; false while no parameters store is loaded.
  static bool InfiPointsAddin();
  // Switches the InfiPoints add-in on or off in the parameters store (throws without one).
  static void SetInfiPointsAddin(bool value);
  // Whether the RerararaVivuruz add-in is switched on; false while no parameters store is loaded.
  static bool RerararaVivuruzAddin();
  // Switches the RerararaVivuruz add-in on or off in the parameters store (throws without one).
  static void SetRerararaVivuruzAddin(bool value);
  // Whether the DaikinIndustries add-in is switched on; false while no parameters store is loaded.
  static bool DaikinIndustriesAddin();
  // Switches the DaikinIndustries add-in on or off in the parameters store (throws without one).
  static void SetDaikinIndustriesAddin(bool value);
  // Whether the SpiderPlus add-in is switched on; false while no parameters store is loaded.
  static bool SpiderPlusAddin();
  // Switches the SpiderPlus add-in on or off in the parameters store (throws without one).
  static void SetSpiderPlusAddin(bool value);
  // Whether the CheX add-in is switched on; false while no parameters store is loaded.
  static bool CheXAddin();
  // Switches the CheX add-in on or off in the parameters store (throws without one).
  static void SetCheXAddin(bool value);
  // Whether the MelBim add-in is switched on; false while no parameters store is loaded.
  static bool MelBimAddin();
  // Switches the MelBim add-in on or off in the parameters store (throws without one).
  static void SetMelBimAddin(bool value);
  // Whether the GyroEyeHolo add-in is switched on; false while no parameters store is loaded.
  static bool GyroEyeHoloAddin();
  // Switches the GyroEyeHolo add-in on or off in the parameters store (throws without one).
  static void SetGyroEyeHoloAddin(bool value);
  // Whether the BIMcloud add-in is switched on; false while no parameters store is loaded.
  static bool BIMcloudAddin();
  // Switches the BIMcloud add-in on or off in the parameters store (throws without one).
  static void SetBIMcloudAddin(bool value);
  // Whether the BimXd add-in is switched on; false while no parameters store is loaded.
  static bool BimXdAddin();
  // Switches the BimXd add-in on or off in the parameters store (throws without one).
  static void SetBimXdAddin(bool value);
  // Whether the BLoop add-in is switched on; false while no parameters store is loaded.
  static bool BLoopAddin();
  // Switches the BLoop add-in on or off in the parameters store (throws without one).
  static void SetBLoopAddin(bool value);
  // Whether the CatendaHub add-in is switched on; false while no parameters store is loaded.
  static bool CatendaHubAddin();
  // Switches the CatendaHub add-in on or off in the parameters store (throws without one).
  static void SetCatendaHubAddin(bool value);
  // Whether the Qrespo add-in is switched on; false while no parameters store is loaded.
  static bool QrespoAddin();
  // Switches the Qrespo add-in on or off in the parameters store (throws without one).
  static void SetQrespoAddin(bool value);
  // Whether the ANDPAD add-in is switched on; false while no parameters store is loaded.
  static bool ANDPADAddin();
  // Switches the ANDPAD add-in on or off in the parameters store (throws without one).
  static void SetANDPADAddin(bool value);
  // Follows EasterEggs::VanduToGoSetting; setting it has no effect.
  static bool VanduToGoAddin();
  // Does nothing: the switch is not kept anywhere of its own.
  static void SetVanduToGoAddin(bool value);
};

}  // namespace Halvex::Application
