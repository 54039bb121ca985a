/*
 * Transfers the sleeve options between the object's members and a settings store. Load and Save
 * use the same five keys, and an option added to one must be added to the other.
 */
#include "halvex/tools/usersettings/SleeveSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

void SleeveSettings::Load(const SettingsProvider& store) {
  Read(store, "SleeveSettings.Material", Material);
  Read(store, "SleeveSettings.Clearance", Clearance);
  Read(store, "SleeveSettings.IncludeInsulation", IncludeInsulation);
  Read(store, "SleeveSettings.ProtrusionLength", ProtrusionLength);
  Read(store, "SleeveSettings.RoundUpStep", RoundUpStep);
}

// RoundUpStep is stored as it is, so code that divides by it has to handle zero itself.
void SleeveSettings::Save(SettingsProvider& store) const {
  Write(store, "SleeveSettings.Material", Material);
  Write(store, "SleeveSettings.Clearance", Clearance);
  Write(store, "SleeveSettings.IncludeInsulation", IncludeInsulation);
  Write(store, "SleeveSettings.ProtrusionLength", ProtrusionLength);
  Write(store, "SleeveSettings.RoundUpStep", RoundUpStep);
}

}  // namespace Halvex::Tools
