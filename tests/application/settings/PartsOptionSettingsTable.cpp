/*
 * Describes the parts option switches as test data: key, default and second value of each, with
 * two lambdas that forward to the class's static Load and Save, so that tests can check the class
 * against a list kept apart from its own table.
 */
#include "halvex/application/settings/PartsOptionSettings.h"
#include "SettingsTables.h"

namespace Halvex::Testing {

SettingsClass PartsOptionSettingsTable() {
  using S = Application::PartsOptionSettings;
  // Row order counts: the schema test compares these keys as a sequence.
  return {
      "PartsOptionSettings",
      {
          HALVEX_PROPERTY(bool, S, ShowPaintArea, "PartsOptionSettings.ShowPaintArea", false, true),
          HALVEX_PROPERTY(bool, S, ShowAllPartsProperties, "PartsOptionSettings.ShowAllPartsProperties", false, true),
          HALVEX_PROPERTY(bool, S, ExtendedInfoToolTip, "PartsOptionSettings.ExtendedInfoToolTip", false, true),
          HALVEX_PROPERTY(bool, S, IgnoreDrawingLanguageCheck, "PartsOptionSettings.IgnoreDrawingLanguageCheck", false,
                          true),
          HALVEX_PROPERTY(bool, S, OverlapParts3D, "PartsOptionSettings.OverlapParts3D", false, true),
      },
      [](const Tools::SettingsProvider& store) { S::Load(store); },
      [](Tools::SettingsProvider& store) { S::Save(store); },
  };
}

}  // namespace Halvex::Testing
