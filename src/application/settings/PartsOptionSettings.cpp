/*
 * Keeps a handful of on/off options in file-local variables and moves them between memory and a
 * settings store. Load fills the variables, the getters and setters work on memory alone, and Save
 * puts the values into the store it is given. Writing that store to disk is left to the caller,
 * and a value set after Save reaches the store only with the next Save.
 */
#include "halvex/application/settings/PartsOptionSettings.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// The start values equal the fallbacks in Load, so loading from an empty store gives the same
// state as a fresh start.
bool showPaintArea = false;
bool showAllPartsProperties = false;
bool extendedInfoToolTip = false;
bool ignoreDrawingLanguageCheck = false;
bool overlapParts3D = false;

// Has to name every variable above; one left out would carry its value over a reset.
const bool registered = Halvex::Testing::RegisterReset([] {
  showPaintArea = false;
  showAllPartsProperties = false;
  extendedInfoToolTip = false;
  ignoreDrawingLanguageCheck = false;
  overlapParts3D = false;
});

}  // namespace

bool PartsOptionSettings::ShowPaintArea() { return showPaintArea; }
void PartsOptionSettings::SetShowPaintArea(bool value) { showPaintArea = value; }
bool PartsOptionSettings::ShowAllPartsProperties() { return showAllPartsProperties; }
void PartsOptionSettings::SetShowAllPartsProperties(bool value) { showAllPartsProperties = value; }
bool PartsOptionSettings::ExtendedInfoToolTip() { return extendedInfoToolTip; }
void PartsOptionSettings::SetExtendedInfoToolTip(bool value) { extendedInfoToolTip = value; }
bool PartsOptionSettings::IgnoreDrawingLanguageCheck() { return ignoreDrawingLanguageCheck; }
void PartsOptionSettings::SetIgnoreDrawingLanguageCheck(bool value) { ignoreDrawingLanguageCheck = value; }
bool PartsOptionSettings::OverlapParts3D() { return overlapParts3D; }
void PartsOptionSettings::SetOverlapParts3D(bool value) { overlapParts3D = value; }

// Overwrites rather than merges: a missing key sets the option to false even if it was true
// before.
void PartsOptionSettings::Load(const Tools::SettingsProvider& settings) {
  showPaintArea = settings.GetBoolean("PartsOptionSettings.ShowPaintArea", false);
  showAllPartsProperties = settings.GetBoolean("PartsOptionSettings.ShowAllPartsProperties", false);
  extendedInfoToolTip = settings.GetBoolean("PartsOptionSettings.ExtendedInfoToolTip", false);
  ignoreDrawingLanguageCheck = settings.GetBoolean("PartsOptionSettings.IgnoreDrawingLanguageCheck", false);
  overlapParts3D = settings.GetBoolean("PartsOptionSettings.OverlapParts3D", false);
}

// The keys must match those in Load exactly, or an option saved as true would read back as false.
void PartsOptionSettings::Save(Tools::SettingsProvider& settings) {
  settings.SetBoolean("PartsOptionSettings.ShowPaintArea", showPaintArea);
  settings.SetBoolean("PartsOptionSettings.ShowAllPartsProperties", showAllPartsProperties);
  settings.SetBoolean("PartsOptionSettings.ExtendedInfoToolTip", extendedInfoToolTip);
  settings.SetBoolean("PartsOptionSettings.IgnoreDrawingLanguageCheck", ignoreDrawingLanguageCheck);
  settings.SetBoolean("PartsOptionSettings.OverlapParts3D", overlapParts3D);
}

}  // namespace Halvex::Application
