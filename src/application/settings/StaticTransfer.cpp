// ToStatic and FromStatic: the local settings store's values to and from the static
// settings classes, the process-wide switches and the application's settings objects.

#include <string>

#include "application/settings/DirectKeys.h"
#include "application/settings/FileNames.h"
#include "application/settings/LocalSettingsState.h"
#include "application/core/UserFiles.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/images/ColorSettings.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/DrawingSettings.h"
#include "halvex/application/settings/SelectEntitySettings.h"
#include "halvex/application/settings/SelectPointSettings.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/math/Calc.h"
#include "halvex/tools/documents/XmlText.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"

namespace Halvex::Application {

namespace {

using namespace Detail::DirectKeys;

// Runs `use` on the object when the application holds one; objects that Application::Load
// has not created yet are skipped rather than dereferenced.
template <class Ptr, class Use>
void With(const Ptr& object, Use use) {
  // The parameter is a template type, so anything that tests as a bool and can be dereferenced
  // will do. If the accessor returns a temporary smart pointer, it lives until the whole call
  // ends, which keeps the object valid inside the callback.
  if (object) use(*object);
}

// A value the host gave that XML cannot carry (a control character, bytes that are not UTF-8)
// stays out of the store and is reported as a failed save of Settings.xml; the other values
// are still written back.
template <class Write>
void Guarded(Write write) {
  try {
    write();
  } catch (const Tools::InvalidXmlText& refused) {
    Detail::ReportFailedSave(Directories::LocalDataFiles() + Detail::FileNames::Settings, refused.what());
  }
}

}  // namespace

void LocalSettingsData::ToStatic() {
  const auto store = Detail::LocalSettingsState().settings;
  if (!store) return;
  const Tools::SettingsProvider& settings = *store;

  // The plan mode first: switching the electric mode on turns the plan mode off again.
  SetPlanMode(settings.GetBoolean(PlanModeKey, false));
  SetElectricMode(settings.GetBoolean(ElectricModeKey, false));
  StaticSettings::Load(settings);
  DrawingSettings::Load(settings);
  SelectPointSettings::Load(settings);
  SelectEntitySettings::Load(settings);
  ColorSettings::Load(settings);
  Tools::FloorHeightSetting::LookUp = settings.GetBoolean(FloorHeightLookUpKey, FloorHeightLookUpDefault);
  Math::Calc::PartsSettingAngle = settings.GetDouble(PartsSettingAngleKey, PartsSettingAngleDefault);
  With(Application::SizeTable(), [&](Tools::SizeTable& table) {
    table.SetBusductMakerType(settings.GetString(BusductMakerTypeKey, BusductMakerTypeDefault));
  });
  const std::string files = Directories::Files();
  With(Application::SteelSizeTable(), [&](Tools::SteelSizeTable& table) {
    (void)table.Load(settings, files + Detail::FileNames::SteelSize);
  });
  With(Application::LightGaugeSteelSizeTable(), [&](Tools::LightGaugeSteelSizeTable& table) {
    (void)table.Load(files + Detail::FileNames::LightGaugeSteelSize);
  });
  With(Application::ShadingSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::HiddenLineSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::AroundViewAutoHiddenLineSettings(), [&](auto& o) { o.Load(settings, AroundViewPrefix); });
  With(Application::InterferenceSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::PartsSearchSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::SleeveSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::TextFormatSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::MeasureStyleSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::OSnapSettings(), [&](auto& o) { o.Load(settings); });
  With(Application::SleeveOuterDiameterSettings(), [&](auto& o) { o.Load(settings); });
}

void LocalSettingsData::FromStatic() {
  const auto store = Detail::LocalSettingsState().settings;
  if (!store) return;
  Tools::SettingsProvider& settings = *store;

  Guarded([&] { settings.SetBoolean(PlanModeKey, PlanMode()); });
  Guarded([&] { settings.SetBoolean(ElectricModeKey, ElectricMode()); });
  Guarded([&] { StaticSettings::Save(settings); });
  Guarded([&] { DrawingSettings::Save(settings); });
  Guarded([&] { SelectPointSettings::Save(settings); });
  Guarded([&] { SelectEntitySettings::Save(settings); });
  Guarded([&] { ColorSettings::Save(settings); });
  Guarded([&] { settings.SetBoolean(FloorHeightLookUpKey, Tools::FloorHeightSetting::LookUp); });
  Guarded([&] { settings.SetDouble(PartsSettingAngleKey, Math::Calc::PartsSettingAngle); });
  Guarded([&] {
    With(Application::SizeTable(),
         [&](const Tools::SizeTable& table) { settings.SetString(BusductMakerTypeKey, table.BusductMakerType()); });
  });
  // The light-gauge steel table is the installation's and is not written back.
  Guarded([&] { With(Application::SteelSizeTable(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::ShadingSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::HiddenLineSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] {
    With(Application::AroundViewAutoHiddenLineSettings(), [&](const auto& o) { o.Save(settings, AroundViewPrefix); });
  });
  Guarded([&] { With(Application::InterferenceSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::PartsSearchSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::SleeveSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::TextFormatSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::MeasureStyleSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] { With(Application::OSnapSettings(), [&](const auto& o) { o.Save(settings); }); });
  Guarded([&] {
    With(Application::SleeveOuterDiameterSettings(), [&](const auto& o) { o.Save(settings); });
  });
}

}  // namespace Halvex::Application
