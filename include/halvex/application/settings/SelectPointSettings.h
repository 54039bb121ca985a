#pragma once
// How picked points are corrected and stepped. The host reads and writes the fields
// directly; Load and Save move the stored ones to and from the local settings store.

#include <string>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {
struct SettingsTable;
}

namespace Halvex::Application {

class SelectPointSettings {
 public:
  SelectPointSettings() = delete;

  // Stored fields: zero, false or empty until the first Load.
  static inline bool ProjectRevise = false;
  static inline double LengthPitchModel = 0.0;
  static inline double LengthPitchPaper = 0.0;
  static inline double AnglePitchAngle = 0.0;
  static inline std::string AnglePitchPoint;
  static inline bool ZRevise = false;
  static inline double DragPitchPaper = 0.0;
  static inline double DragPitchModel = 0.0;
  static inline bool DragZRevise = false;
  static inline double DivideDenominator = 0.0;
  static inline double DivideNumerator = 0.0;
  static inline bool SearchPointMaskPinned = false;
  static inline bool EnableAddAdditionalPointBySelect = false;

  // Never stored: true at every start.
  static inline bool Revise = true;
  static inline bool Search = true;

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
