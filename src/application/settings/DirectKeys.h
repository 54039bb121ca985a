#pragma once
// Keys of the local settings store that ToStatic and FromStatic read and write without a
// settings class, with the defaults a missing key gives. The settings schema lists them from
// here, so the two cannot drift apart.

namespace Halvex::Application::Detail::DirectKeys {

constexpr const char* PlanModeKey = "Application.PlanMode";  // bool, false
constexpr const char* ElectricModeKey = "Application.ElectricMode";  // bool, false
constexpr const char* FloorHeightLookUpKey = "FloorHeightSetting.LookUp";
constexpr bool FloorHeightLookUpDefault = true;
constexpr const char* PartsSettingAngleKey = "PartsSettingAngle";
constexpr double PartsSettingAngleDefault = 2.0;
constexpr const char* BusductMakerTypeKey = "StaticSettings.Tools.SizeTable.BusductMakerType";
constexpr const char* BusductMakerTypeDefault = "KYTEC";
constexpr const char* AroundViewPrefix = "AutoHiddenLine.AroundViewSettings.";

}  // namespace Halvex::Application::Detail::DirectKeys
