/*
 * Moves the entity selection settings between the static members of SelectEntitySettings and a
 * settings store. The members are read and set directly elsewhere, so Load has to run before their
 * stored values count, and Save has to run before changes reach the store. Load and Save use the
 * same keys; the reset returns the members to a state of its own, which is not the one Load gives
 * for an empty store.
 */
#include "halvex/application/settings/SelectEntitySettings.h"

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// These values differ from the fallbacks in Load. ShowSearchEntityTime, for example, is 0 after a
// reset but 100 after loading a store without its key; ShowToolTip is false here and true there.
const bool registered = Halvex::Testing::RegisterReset([] {
  using S = SelectEntitySettings;
  S::ShowSelectBar = false;
  S::FixSelectBar = false;
  S::MoveSelectBar = false;
  S::ShowSearchEntityMode = 0;
  S::ShowSearchEntityTime = 0;
  S::ShowToolTip = false;
  S::RangeMode = 0;
  S::RangeRubberOpacity = 0;
  S::IntersectsMode = false;
  S::AppendMode = false;
  S::SelectArchiBaseLine = false;
  S::UsedViewportBaseAngle = false;
  S::SameBaseFloorOnly = false;
  S::ShowHeightSizeHandle = false;
  // SelectGroup is not among the keys of Load and Save, so it lasts for the run only and a Load
  // leaves it unchanged.
  S::SelectGroup = true;
});

}  // namespace

// Each fallback applies when its key is missing, whatever the member held before. Changing one
// alters the behaviour for users whose store has no such key yet.
void SelectEntitySettings::Load(const Tools::SettingsProvider& settings) {
  ShowSelectBar = settings.GetBoolean("SelectEntitySettings.ShowSelectBar", false);
  FixSelectBar = settings.GetBoolean("SelectEntitySettings.FixSelectBar", false);
  MoveSelectBar = settings.GetBoolean("SelectEntitySettings.MoveSelectBar", false);
  ShowSearchEntityMode = settings.GetInt32("SelectEntitySettings.ShowSearchEntityMode", 0);
  ShowSearchEntityTime = settings.GetInt32("SelectEntitySettings.ShowSearchEntityTime", 100);
  ShowToolTip = settings.GetBoolean("SelectEntitySettings.ShowToolTip", true);
  // The number is taken as stored, with no range check here; the same goes for the other integer
  // settings.
  RangeMode = settings.GetInt32("SelectEntitySettings.RangeMode", 2);
  RangeRubberOpacity = settings.GetInt32("SelectEntitySettings.RangeRubberOpacity", 4);
  IntersectsMode = settings.GetBoolean("SelectEntitySettings.IntersectsMode", false);
  AppendMode = settings.GetBoolean("SelectEntitySettings.AppendMode", false);
  SelectArchiBaseLine = settings.GetBoolean("SelectEntitySettings.SelectArchiBaseLine", true);
  UsedViewportBaseAngle = settings.GetBoolean("SelectEntitySettings.UsedViewportBaseAngle", false);
  SameBaseFloorOnly = settings.GetBoolean("SelectEntitySettings.SameBaseFloorOnly", false);
  ShowHeightSizeHandle = settings.GetBoolean("SelectEntitySettings.ShowHeightSizeHandle", true);
}

// Writes every value, including those equal to their fallback. After the first Save a later change
// of a fallback in Load no longer reaches that store.
void SelectEntitySettings::Save(Tools::SettingsProvider& settings) {
  settings.SetBoolean("SelectEntitySettings.ShowSelectBar", ShowSelectBar);
  settings.SetBoolean("SelectEntitySettings.FixSelectBar", FixSelectBar);
  settings.SetBoolean("SelectEntitySettings.MoveSelectBar", MoveSelectBar);
  settings.SetInt32("SelectEntitySettings.ShowSearchEntityMode", ShowSearchEntityMode);
  settings.SetInt32("SelectEntitySettings.ShowSearchEntityTime", ShowSearchEntityTime);
  settings.SetBoolean("SelectEntitySettings.ShowToolTip", ShowToolTip);
  settings.SetInt32("SelectEntitySettings.RangeMode", RangeMode);
  settings.SetInt32("SelectEntitySettings.RangeRubberOpacity", RangeRubberOpacity);
  settings.SetBoolean("SelectEntitySettings.IntersectsMode", IntersectsMode);
  settings.SetBoolean("SelectEntitySettings.AppendMode", AppendMode);
  settings.SetBoolean("SelectEntitySettings.SelectArchiBaseLine", SelectArchiBaseLine);
  settings.SetBoolean("SelectEntitySettings.UsedViewportBaseAngle", UsedViewportBaseAngle);
  settings.SetBoolean("SelectEntitySettings.SameBaseFloorOnly", SameBaseFloorOnly);
  settings.SetBoolean("SelectEntitySettings.ShowHeightSizeHandle", ShowHeightSizeHandle);
}

}  // namespace Halvex::Application
