#pragma once
// The colour tables the drawing area uses: one for display (taken from the black-background
// table when the drawing area is black) and one for shaded views (always from the normal
// table, with entry 7 drawn in mid grey). Both are derived from Application::Colors and
// Application::BlackBackColors with the user's brightness applied.
//
// Each table is made on first use and from then on stays the same object: later changes
// refresh it in place, so a holder of the pointer always sees the current colours. Before
// Application::Load has stored the application's tables, a missing source counts as an empty
// table, so the tables exist (empty) and fill in on the next Load.
//
// Settings keys: "ColorSettings.BlackBack" (bool, false), "ColorSettings.DisplayBrightness"
// (int, 0), "ColorSettings.ShadingBrightness" (int, 0). Used from the user-interface thread.

#include <cstdint>
#include <memory>

#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {
struct SettingsTable;
}

namespace Halvex::Application {

class ColorSettings {
 public:
  ColorSettings() = delete;

  // The entry of the shading table that is always drawn in ShadingGreyColor.
  static constexpr int32_t ShadingGreyIndex = 7;
  static constexpr Tools::Color ShadingGreyColor = Tools::Color::FromRgb(127, 127, 127);

  // Whether the drawing area is black: the display table and the system colours then take
  // their black-background entries. False until Load or SetBlackBack.
  static bool BlackBack();
  // The brightness (-100 to 100, 0 unchanged) applied to the display table; 0 until Load.
  static int32_t DisplayBrightness();
  // The brightness (-100 to 100, 0 unchanged) applied to the shading table; 0 until Load.
  static int32_t ShadingBrightness();

  // The display table, made on first read (a first read never refreshes an existing table).
  static std::shared_ptr<Tools::Colors> DisplayColors();
  // The shading table, made on first read; entry 7 is mid grey when the table has one.
  static std::shared_ptr<Tools::Colors> ShadingColors();

  // The three stored values: key, type, default and value before the first Load.
  static const Tools::SettingsTable& Fields();

  // Reads the three keys (missing keys take their defaults), then refreshes the display
  // table and the shading table.
  static void Load(const Tools::SettingsProvider& settings);
  // Writes the three keys.
  static void Save(Tools::SettingsProvider& settings);
  // Sets the flag and refreshes the display table; writes nothing to any store.
  static void SetBlackBack(bool value);
};

}  // namespace Halvex::Application
