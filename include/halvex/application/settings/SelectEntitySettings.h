#pragma once
// How entities are found and selected. The host reads and writes the fields directly; Load
// and Save move the stored ones to and from the local settings store.

#include <cstdint>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {
struct SettingsTable;
}

namespace Halvex::Application {

class SelectEntitySettings {
 public:
  SelectEntitySettings() = delete;

  // Stored fields: zero or false until the first Load.
  static inline bool ShowSelectBar = false;
  static inline bool FixSelectBar = false;
  static inline bool MoveSelectBar = false;
  static inline int32_t ShowSearchEntityMode = 0;
  static inline int32_t ShowSearchEntityTime = 0;
  static inline bool ShowToolTip = false;
  static inline int32_t RangeMode = 0;
  static inline int32_t RangeRubberOpacity = 0;
  static inline bool IntersectsMode = false;
  static inline bool AppendMode = false;
  static inline bool SelectArchiBaseLine = false;
  static inline bool UsedViewportBaseAngle = false;
  static inline bool SameBaseFloorOnly = false;
  static inline bool ShowHeightSizeHandle = false;

  // Never stored: picking selects the whole group, true at every start.
  static inline bool SelectGroup = true;

  // Every field: key, type, default and value before the first Load, in the order Load
  // reads and Save writes them (the fields that are never stored last).
  static const Tools::SettingsTable& Fields();

  // Reads the stored fields from the store; a missing or unreadable key gives that field's
  // default in Fields(). The fields that are never stored keep their values.
  static void Load(const Tools::SettingsProvider& settings);
  // Writes the stored fields into the store.
  static void Save(Tools::SettingsProvider& settings);
};

}  // namespace Halvex::Application
