/*
 * Transfers the hidden line options between the object's members and a settings store, one key per
 * member. Load and Save spell the keys separately, so a renamed key must change in both, and
 * values stored under the old key are then no longer picked up.
 */
#include "halvex/tools/usersettings/HiddenLineSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

void HiddenLineSettings::Load(const SettingsProvider& store) {
  Read(store, "HiddenLineSettings.ShowHiddenLines", ShowHiddenLines);
  Read(store, "HiddenLineSettings.PenPattern", PenPattern);
  Read(store, "HiddenLineSettings.PenColor", PenColor);
  Read(store, "HiddenLineSettings.Gap", Gap);
  Read(store, "HiddenLineSettings.HideInsulation", HideInsulation);
}

void HiddenLineSettings::Save(SettingsProvider& store) const {
  Write(store, "HiddenLineSettings.ShowHiddenLines", ShowHiddenLines);
  Write(store, "HiddenLineSettings.PenPattern", PenPattern);
  Write(store, "HiddenLineSettings.PenColor", PenColor);
  Write(store, "HiddenLineSettings.Gap", Gap);
  Write(store, "HiddenLineSettings.HideInsulation", HideInsulation);
}

}  // namespace Halvex::Tools
