/*
 * Transfers the dimension style options between the object's members and a settings store. Load
 * and Save have to name the same keys, since a value written under one name is not found under
 * another.
 */
#include "halvex/tools/usersettings/MeasureStyleSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

void MeasureStyleSettings::Load(const SettingsProvider& store) {
  Read(store, "MeasureStyleSettings.TextHeight", TextHeight);
  Read(store, "MeasureStyleSettings.ArrowSize", ArrowSize);
  Read(store, "MeasureStyleSettings.ArrowType", ArrowType);
  Read(store, "MeasureStyleSettings.ExtensionLineOffset", ExtensionLineOffset);
  Read(store, "MeasureStyleSettings.DecimalPlaces", DecimalPlaces);
  Read(store, "MeasureStyleSettings.ShowUnit", ShowUnit);
}

// Saving leaves the object unchanged and writes the six values as they stand, without a range
// check.
void MeasureStyleSettings::Save(SettingsProvider& store) const {
  Write(store, "MeasureStyleSettings.TextHeight", TextHeight);
  Write(store, "MeasureStyleSettings.ArrowSize", ArrowSize);
  Write(store, "MeasureStyleSettings.ArrowType", ArrowType);
  Write(store, "MeasureStyleSettings.ExtensionLineOffset", ExtensionLineOffset);
  Write(store, "MeasureStyleSettings.DecimalPlaces", DecimalPlaces);
  Write(store, "MeasureStyleSettings.ShowUnit", ShowUnit);
}

}  // namespace Halvex::Tools
