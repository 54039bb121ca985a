#pragma once
// Switches about parts that the host reads and sets. They live in the parameters store
// ("Parameters.xml"), not in the local settings store.

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {
struct SettingsTable;
}

namespace Halvex::Application {

class PartsOptionSettings {
 public:
  PartsOptionSettings() = delete;

  // All false until the first Load.
  static bool ShowPaintArea();
  // Sets the switch in memory only; Save writes it to the store.
  static void SetShowPaintArea(bool value);
  // The switch kept under "PartsOptionSettings.ShowAllPartsProperties".
  static bool ShowAllPartsProperties();
  // Sets the switch in memory only; Save writes it to the store.
  static void SetShowAllPartsProperties(bool value);
  // The switch kept under "PartsOptionSettings.ExtendedInfoToolTip".
  static bool ExtendedInfoToolTip();
  // Sets the switch in memory only; Save writes it to the store.
  static void SetExtendedInfoToolTip(bool value);
  // The switch kept under "PartsOptionSettings.IgnoreDrawingLanguageCheck".
  static bool IgnoreDrawingLanguageCheck();
  // Sets the switch in memory only; Save writes it to the store.
  static void SetIgnoreDrawingLanguageCheck(bool value);
  // The switch kept under "PartsOptionSettings.OverlapParts3D".
  static bool OverlapParts3D();
  // Sets the switch in memory only; Save writes it to the store.
  static void SetOverlapParts3D(bool value);

  // Every stored field: key, type, default and value before the first Load, in the order
  // Load reads and Save writes them.
  static const Tools::SettingsTable& Fields();

  // Sets the five switches from the store; a missing key reads false.
  static void Load(const Tools::SettingsProvider& settings);
  // Writes all five switches into the store.
  static void Save(Tools::SettingsProvider& settings);
};

}  // namespace Halvex::Application
