#pragma once
// Keys of the local settings store that the settings code reads and writes without a settings
// class (ToStatic and FromStatic, the version, the snapshots' sub-set keys), with the defaults
// a missing key gives. The settings schema lists them from here, so the two cannot drift
// apart.

namespace Halvex::Application::Detail::DirectKeys {

constexpr const char* PlanModeKey = "Application.PlanMode";  // bool, false
constexpr const char* ElectricModeKey = "Application.ElectricMode";  // bool, false
constexpr const char* FloorHeightLookUpKey = "FloorHeightSetting.LookUp";
constexpr bool FloorHeightLookUpDefault = true;
constexpr const char* PartsSettingAngleKey = "PartsSettingAngle";
constexpr double PartsSettingAngleDefault = 2.0;
constexpr const char* BusductMakerTypeKey = "StaticSettings.Tools.SizeTable.BusductMakerType";
constexpr const char* BusductMakerTypeDefault = "KYTEC";
constexpr const char* VersionKey = "LocalSettingsData.Version";  // uint32, a missing key counts as 0
constexpr const char* SubSetRemoveKey = "SubSetSettings.Remove";  // bool, false
constexpr const char* SubSetContainsPrefix = "SubSetSettings.Contains";  // + language name, bool
constexpr const char* AroundViewPrefix = "AutoHiddenLine.AroundViewSettings.";

}  // namespace Halvex::Application::Detail::DirectKeys
