/*
 * Moves the point selection settings between the static members of SelectPointSettings and a
 * settings store. Load gives every stored member a value, from its key or from a fallback, and
 * Save writes the same keys back. Between the two calls the members are the working copy, and the
 * store does not follow their changes.
 */
#include "halvex/application/settings/SelectPointSettings.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// Mostly zero and false, unlike the fallbacks in Load: LengthPitchModel is 0.0 after a reset but
// 10.0 after loading an empty store. Code that needs usable pitches must run Load first.
const bool registered = Halvex::Testing::RegisterReset([] {
  using S = SelectPointSettings;
  S::ProjectRevise = false;
  S::LengthPitchModel = 0.0;
  S::LengthPitchPaper = 0.0;
  S::AnglePitchAngle = 0.0;
  S::AnglePitchPoint.clear();
  S::ZRevise = false;
  S::DragPitchPaper = 0.0;
  S::DragPitchModel = 0.0;
  S::DragZRevise = false;
  S::DivideDenominator = 0.0;
  S::DivideNumerator = 0.0;
  S::SearchPointMaskPinned = false;
  S::EnableAddAdditionalPointBySelect = false;
  // Revise and Search have no key in the store, so Load and Save pass them by and they start as
  // true again after a reset.
  S::Revise = true;
  S::Search = true;
});

}  // namespace

void SelectPointSettings::Load(const Tools::SettingsProvider& settings) {
  ProjectRevise = settings.GetBoolean("SelectPointSettings.ProjectRevise", true);
  LengthPitchModel = settings.GetDouble("SelectPointSettings.LengthPitchModel", 10.0);
  LengthPitchPaper = settings.GetDouble("SelectPointSettings.LengthPitchPaper", 10.0);
  // The angle is kept twice, as a number and as text under a key of its own. Nothing here derives
  // one from the other, so the two fallbacks, 15.0 and "15", have to be changed together.
  AnglePitchAngle = settings.GetDouble("SelectPointSettings.AnglePitchAngle", 15.0);
  AnglePitchPoint = settings.GetString("SelectPointSettings.AnglePitchPoint", "15");
  ZRevise = settings.GetBoolean("SelectPointSettings.ZRevise", true);
  DragPitchPaper = settings.GetDouble("SelectPointSettings.DragPitchPaper", 10.0);
  // The fallback is 100.0, ten times that of the other three length pitches.
  DragPitchModel = settings.GetDouble("SelectPointSettings.DragPitchModel", 100.0);
  DragZRevise = settings.GetBoolean("SelectPointSettings.DragZRevise", true);
  // Without stored keys the pair is 1.0 over 2.0. The values are taken as stored, so a denominator
  // of 0 in the store arrives here unchanged.
  DivideDenominator = settings.GetDouble("SelectPointSettings.DivideDenominator", 2.0);
  DivideNumerator = settings.GetDouble("SelectPointSettings.DivideNumerator", 1.0);
  SearchPointMaskPinned = settings.GetBoolean("SelectPointSettings.SearchPointMaskPinned", false);
  EnableAddAdditionalPointBySelect = settings.GetBoolean("SelectPointSettings.EnableAddAdditionalPointBySelect", true);
}

// The keys must stay equal to those in Load; a key renamed on one side would bring its fallback
// back at the next start.
void SelectPointSettings::Save(Tools::SettingsProvider& settings) {
  settings.SetBoolean("SelectPointSettings.ProjectRevise", ProjectRevise);
  settings.SetDouble("SelectPointSettings.LengthPitchModel", LengthPitchModel);
  settings.SetDouble("SelectPointSettings.LengthPitchPaper", LengthPitchPaper);
  settings.SetDouble("SelectPointSettings.AnglePitchAngle", AnglePitchAngle);
  settings.SetString("SelectPointSettings.AnglePitchPoint", AnglePitchPoint);
  settings.SetBoolean("SelectPointSettings.ZRevise", ZRevise);
  settings.SetDouble("SelectPointSettings.DragPitchPaper", DragPitchPaper);
  settings.SetDouble("SelectPointSettings.DragPitchModel", DragPitchModel);
  settings.SetBoolean("SelectPointSettings.DragZRevise", DragZRevise);
  settings.SetDouble("SelectPointSettings.DivideDenominator", DivideDenominator);
  settings.SetDouble("SelectPointSettings.DivideNumerator", DivideNumerator);
  settings.SetBoolean("SelectPointSettings.SearchPointMaskPinned", SearchPointMaskPinned);
  settings.SetBoolean("SelectPointSettings.EnableAddAdditionalPointBySelect", EnableAddAdditionalPointBySelect);
}

}  // namespace Halvex::Application
