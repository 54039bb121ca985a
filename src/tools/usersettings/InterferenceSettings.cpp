/*
 * Transfers the interference check options between the object's members and a settings store. Load
 * and Save go through the same seven keys, and a new option needs a line in both or it will not
 * survive a round trip.
 */
#include "halvex/tools/usersettings/InterferenceSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

// The class name in front of the key matters: SleeveSettings also stores a Clearance and an
// IncludeInsulation, and without the prefix the two would overwrite each other in a shared store.
void InterferenceSettings::Load(const SettingsProvider& store) {
  Read(store, "InterferenceSettings.Clearance", Clearance);
  Read(store, "InterferenceSettings.IncludeInsulation", IncludeInsulation);
  Read(store, "InterferenceSettings.CheckPipe", CheckPipe);
  Read(store, "InterferenceSettings.CheckDuct", CheckDuct);
  Read(store, "InterferenceSettings.CheckCableTray", CheckCableTray);
  Read(store, "InterferenceSettings.CheckArchitecture", CheckArchitecture);
  Read(store, "InterferenceSettings.IgnoreSameSystem", IgnoreSameSystem);
}

void InterferenceSettings::Save(SettingsProvider& store) const {
  Write(store, "InterferenceSettings.Clearance", Clearance);
  Write(store, "InterferenceSettings.IncludeInsulation", IncludeInsulation);
  Write(store, "InterferenceSettings.CheckPipe", CheckPipe);
  Write(store, "InterferenceSettings.CheckDuct", CheckDuct);
  Write(store, "InterferenceSettings.CheckCableTray", CheckCableTray);
  Write(store, "InterferenceSettings.CheckArchitecture", CheckArchitecture);
  Write(store, "InterferenceSettings.IgnoreSameSystem", IgnoreSameSystem);
}

}  // namespace Halvex::Tools
