/*
 * Describes the stored fields of DrawingSettings as rows of key, access, default and a differing
 * value, together with its Load and Save, so that the shared field checks can run over them.
 */
#include "halvex/application/settings/DrawingSettings.h"
#include "SettingsTables.h"

namespace Halvex::Testing {

// The rows must keep the order of Load and Save. DivideLevel is a property row because its setter
// also applies the level's constants.
SettingsClass DrawingSettingsTable() {
  using S = Application::DrawingSettings;
  return {
      "DrawingSettings",
      {
          HALVEX_FIELD(float, S, DrawMinimumSize, "DrawingSettings.DrawMinimumSize", 0.5f, 0.25f),
          HALVEX_FIELD(float, S, TextMinimumSize, "DrawingSettings.TextMinimumSize", 2.0f, 1.3f),
          HALVEX_FIELD(float, S, MaxPenWidth, "DrawingSettings.MaxPenWidth", 2.0f, 4.75f),
          HALVEX_FIELD(bool, S, FixPenWidth, "DrawingSettings.FixPenWidth", false, true),
          HALVEX_FIELD(float, S, PenWidthScale, "DrawingSettings.PenWidthScale", 1.0f, 0.7f),
          HALVEX_PROPERTY(int32_t, S, DivideLevel, "DrawingSettings.DivideLevel", 3, 5),
          HALVEX_FIELD(float, S, RubberTextScale, "DrawingSettings.RubberTextScale", 0.0f, 1.25f),
      },
      [](const Tools::SettingsProvider& store) { S::Load(store); },
      [](Tools::SettingsProvider& store) { S::Save(store); },
  };
}

}  // namespace Halvex::Testing
