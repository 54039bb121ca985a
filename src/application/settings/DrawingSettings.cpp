/*
 * Keeps the drawing settings, reads and writes them through a settings provider, and turns a
 * divide level into the constants of a Math::DivideSetting. The level sits in a file-wide
 * variable, and SetDivideLevel changes it together with the default setting obtained from
 * Math::Calc. Load goes through that setter, while Save writes only the number, from which the
 * constants can be derived again.
 */
#include "halvex/application/settings/DrawingSettings.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

int32_t divideLevel = 0;

// The reset values are zeros, not the fallbacks of Load: MaxPenWidth is 0 after a reset but 2
// after loading settings without that key.
const bool registered = Halvex::Testing::RegisterReset([] {
  using S = DrawingSettings;
  S::DrawMinimumSize = 0.0f;
  S::TextMinimumSize = 0.0f;
  S::MaxPenWidth = 0.0f;
  S::FixPenWidth = false;
  S::PenWidthScale = 0.0f;
  S::RubberTextScale = 0.0f;
  divideLevel = 0;
});

}  // namespace

int32_t DrawingSettings::DivideLevel() { return divideLevel; }

// The level is stored as given, even out of range: 9 is kept and saved as 9, although it applies
// the constants of level 1.
void DrawingSettings::SetDivideLevel(int32_t level) {
  divideLevel = level;
  SetDivideSetting(level, Math::Calc::DefaultDivideSetting());
}

// From level 1 to 5 Epsilon falls from 0.2 to 0.001, and Maximum doubles from 60 to 120 at level
// 3.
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

void DrawingSettings::Load(const Tools::SettingsProvider& settings) {
  DrawMinimumSize = settings.GetSingle("DrawingSettings.DrawMinimumSize", 0.5f);
  TextMinimumSize = settings.GetSingle("DrawingSettings.TextMinimumSize", 2.0f);
  MaxPenWidth = settings.GetSingle("DrawingSettings.MaxPenWidth", 2.0f);
  FixPenWidth = settings.GetBoolean("DrawingSettings.FixPenWidth", false);
  PenWidthScale = settings.GetSingle("DrawingSettings.PenWidthScale", 1.0f);
  // Through the property, so that loading also applies the level's constants.
  SetDivideLevel(settings.GetInt32("DrawingSettings.DivideLevel", 3));
  RubberTextScale = settings.GetSingle("DrawingSettings.RubberTextScale", 0.0f);
}

void DrawingSettings::Save(Tools::SettingsProvider& settings) {
  settings.SetSingle("DrawingSettings.DrawMinimumSize", DrawMinimumSize);
  settings.SetSingle("DrawingSettings.TextMinimumSize", TextMinimumSize);
  settings.SetSingle("DrawingSettings.MaxPenWidth", MaxPenWidth);
  settings.SetBoolean("DrawingSettings.FixPenWidth", FixPenWidth);
  settings.SetSingle("DrawingSettings.PenWidthScale", PenWidthScale);
  settings.SetInt32("DrawingSettings.DivideLevel", divideLevel);
  settings.SetSingle("DrawingSettings.RubberTextScale", RubberTextScale);
}

}  // namespace Halvex::Application
