#include "halvex/application/settings/DrawingSettings.h"

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Application {
namespace {

int32_t divideLevel = 0;

const bool registered = Halvex::Testing::RegisterReset([] { Tools::ResetFields(DrawingSettings::Fields()); });

}  // namespace

int32_t DrawingSettings::DivideLevel() { return divideLevel; }

void DrawingSettings::SetDivideLevel(int32_t level) {
  divideLevel = level;
  SetDivideSetting(level, Math::Calc::DefaultDivideSetting());
}

void DrawingSettings::SetDivideSetting(int32_t level, Math::DivideSetting& setting) {
  switch (level) {
    case 2:
      setting.Epsilon = 0.1;
      setting.Maximum = 60;
      break;
    case 3:
      setting.Epsilon = 0.05;
      setting.Maximum = 120;
      break;
    case 4:
      setting.Epsilon = 0.01;
      setting.Maximum = 120;
      break;
    case 5:
      setting.Epsilon = 0.001;
      setting.Maximum = 120;
      break;
    default:  // 1, and every level out of range
      setting.Epsilon = 0.2;
      setting.Maximum = 60;
      break;
  }
  setting.AnglePitchMaximum = 45.0;
  setting.Minimum = 3;
}

const Tools::SettingsTable& DrawingSettings::Fields() {
  static const Tools::SettingsTable table = [] {
    using S = DrawingSettings;
    return Tools::SettingsTable{
        .Class = "DrawingSettings",
        .Fields = {
            HALVEX_STATIC_ROW(S, DrawMinimumSize, "DrawingSettings.DrawMinimumSize", 0.5f, 0.0f),
            HALVEX_STATIC_ROW(S, TextMinimumSize, "DrawingSettings.TextMinimumSize", 2.0f, 0.0f),
            HALVEX_STATIC_ROW(S, MaxPenWidth, "DrawingSettings.MaxPenWidth", 2.0f, 0.0f),
            HALVEX_STATIC_ROW(S, FixPenWidth, "DrawingSettings.FixPenWidth", false, false),
            HALVEX_STATIC_ROW(S, PenWidthScale, "DrawingSettings.PenWidthScale", 1.0f, 0.0f),
            // Through the property, so that loading also applies the level's constants; the
            // reset and Save use the level as it is.
            Tools::PropertyRow<&divideLevel, &S::SetDivideLevel>("DrawingSettings.DivideLevel", "DivideLevel", 3, 0)
                .WithRange(1, 5),
            HALVEX_STATIC_ROW(S, RubberTextScale, "DrawingSettings.RubberTextScale", 0.0f, 0.0f),
        },
    };
  }();
  return table;
}

void DrawingSettings::Load(const Tools::SettingsProvider& settings) { Tools::LoadFields(Fields(), settings); }

void DrawingSettings::Save(Tools::SettingsProvider& settings) { Tools::SaveFields(Fields(), settings); }

}  // namespace Halvex::Application
