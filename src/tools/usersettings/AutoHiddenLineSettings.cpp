/*
 * Resets the auto hidden line options and moves them to and from a settings store, one entry per
 * field. Load and Save build the same keys from the caller's prefix and a fixed name, so a name
 * changed in one must change in the other.
 */
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

// Assigns every field that Load and Save handle, so no earlier value of theirs survives the call.
void AutoHiddenLineSettings::SetDefaultForAroundView() {
  Enabled = true;
  TargetPipe = false;
  TargetDuct = true;
  TargetCableTray = false;
  HideLowerParts = true;
  MinimumGap = 50;
  Gap = 3.0;
}

// The prefix is joined without a separator: "View." gives "View.Gap", while "View" would give
// "ViewGap".
void AutoHiddenLineSettings::Load(const SettingsProvider& store, const std::string& prefix) {
  Read(store, prefix + "Enabled", Enabled);
  Read(store, prefix + "TargetPipe", TargetPipe);
  Read(store, prefix + "TargetDuct", TargetDuct);
  Read(store, prefix + "TargetCableTray", TargetCableTray);
  Read(store, prefix + "HideLowerParts", HideLowerParts);
  Read(store, prefix + "MinimumGap", MinimumGap);
  Read(store, prefix + "Gap", Gap);
}

void AutoHiddenLineSettings::Save(SettingsProvider& store, const std::string& prefix) const {
  Write(store, prefix + "Enabled", Enabled);
  Write(store, prefix + "TargetPipe", TargetPipe);
  Write(store, prefix + "TargetDuct", TargetDuct);
  Write(store, prefix + "TargetCableTray", TargetCableTray);
  Write(store, prefix + "HideLowerParts", HideLowerParts);
  Write(store, prefix + "MinimumGap", MinimumGap);
  Write(store, prefix + "Gap", Gap);
}

}  // namespace Halvex::Tools
