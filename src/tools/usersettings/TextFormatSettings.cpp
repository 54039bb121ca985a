/*
 * Copies the text format fields to and from a settings store, with one key for each field. Load
 * and Save must use the same key strings, or a saved value is not found again.
 */
#include "halvex/tools/usersettings/TextFormatSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

// Fields without a stored value keep what they hold, so loading into a used object can mix old and
// stored values.
void TextFormatSettings::Load(const SettingsProvider& store) {
  Read(store, "TextFormatSettings.FontName", FontName);
  Read(store, "TextFormatSettings.Height", Height);
  Read(store, "TextFormatSettings.WidthFactor", WidthFactor);
  Read(store, "TextFormatSettings.Spacing", Spacing);
  Read(store, "TextFormatSettings.DecimalPlaces", DecimalPlaces);
}

void TextFormatSettings::Save(SettingsProvider& store) const {
  Write(store, "TextFormatSettings.FontName", FontName);
  Write(store, "TextFormatSettings.Height", Height);
  Write(store, "TextFormatSettings.WidthFactor", WidthFactor);
  Write(store, "TextFormatSettings.Spacing", Spacing);
  Write(store, "TextFormatSettings.DecimalPlaces", DecimalPlaces);
}

}  // namespace Halvex::Tools
