#pragma once
// What the drawing views need from moment to moment: smallest sizes drawn, pen widths, the
// rubber-band text scale and the curve division level. The division level also chooses
// the division constants of the process-wide Math::Calc::DefaultDivideSetting.

#include <cstdint>

#include "halvex/math/Calc.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {
struct SettingsTable;
}

namespace Halvex::Application {

class DrawingSettings {
 public:
  DrawingSettings() = delete;

  // Zero or false until the first Load.
  static inline float DrawMinimumSize = 0.0f;
  static inline float TextMinimumSize = 0.0f;
  static inline float MaxPenWidth = 0.0f;
  static inline bool FixPenWidth = false;
  static inline float PenWidthScale = 0.0f;
  static inline float RubberTextScale = 0.0f;

  // The level as set, 1 (coarsest) to 5 (finest); 0 before the first Load. Setting it
  // writes the level's constants into Math::Calc::DefaultDivideSetting at once; a level
  // outside 1 to 5 is kept as it is and gets the constants of level 1.
  static int32_t DivideLevel();
  // Keeps level and applies its constants to Math::Calc::DefaultDivideSetting.
  static void SetDivideLevel(int32_t level);

  // Writes the constants of the level into `setting` and nowhere else.
  static void SetDivideSetting(int32_t level, Math::DivideSetting& setting);

  // Every stored field: key, type, default and value before the first Load, in the order
  // Load reads and Save writes them.
  static const Tools::SettingsTable& Fields();

  // Reads every field from its "DrawingSettings.<name>" key. A missing key gives the
  // default: DrawMinimumSize 0.5, TextMinimumSize and MaxPenWidth 2, FixPenWidth false,
  // PenWidthScale 1, RubberTextScale 0, DivideLevel 3. The level goes through SetDivideLevel.
  static void Load(const Tools::SettingsProvider& settings);
  // Writes every field, the division level as it is, into the store.
  static void Save(Tools::SettingsProvider& settings);
};

}  // namespace Halvex::Application
