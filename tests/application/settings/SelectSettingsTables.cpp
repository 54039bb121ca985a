/*
 * Two builder functions return one table per selection settings class, for tests that check what
 * the class stores. A table joins the class name, a list of field rows, and a pair of lambdas that
 * forward to the class's static Load and Save. The rows spell out their store keys as literals, so
 * a key that changes in the settings class no longer agrees with its row here. Nothing runs while
 * a table is built: data moves between the static fields and a SettingsProvider when a caller
 * invokes one of the lambdas.
 */
#include "halvex/application/settings/SelectEntitySettings.h"
#include "halvex/application/settings/SelectPointSettings.h"
#include "SettingsTables.h"

namespace Halvex::Testing {

// The two values ending a row always differ, so a field that is not carried over can be told from
// one that is. Keep that when adding rows. Revise and Search have no row because Save never writes
// them.
SettingsClass SelectPointSettingsTable() {
  using S = Application::SelectPointSettings;
  // The members are filled by position: name, rows, load, save. Load takes a const store and Save
  // a mutable one, so swapping the lambdas would not go unnoticed.
  return {
      "SelectPointSettings",
      {
          HALVEX_FIELD(bool, S, ProjectRevise, "SelectPointSettings.ProjectRevise", true, false),
          HALVEX_FIELD(double, S, LengthPitchModel, "SelectPointSettings.LengthPitchModel", 10.0, 0.1),
          HALVEX_FIELD(double, S, LengthPitchPaper, "SelectPointSettings.LengthPitchPaper", 10.0, 2.5),
          HALVEX_FIELD(double, S, AnglePitchAngle, "SelectPointSettings.AnglePitchAngle", 15.0, 22.5),
          HALVEX_FIELD(std::string, S, AnglePitchPoint, "SelectPointSettings.AnglePitchPoint", "15", "30,45"),
          HALVEX_FIELD(bool, S, ZRevise, "SelectPointSettings.ZRevise", true, false),
          HALVEX_FIELD(double, S, DragPitchPaper, "SelectPointSettings.DragPitchPaper", 10.0, 1.0),
          HALVEX_FIELD(double, S, DragPitchModel, "SelectPointSettings.DragPitchModel", 100.0, 250.0),
          HALVEX_FIELD(bool, S, DragZRevise, "SelectPointSettings.DragZRevise", true, false),
          HALVEX_FIELD(double, S, DivideDenominator, "SelectPointSettings.DivideDenominator", 2.0, 3.0),
          HALVEX_FIELD(double, S, DivideNumerator, "SelectPointSettings.DivideNumerator", 1.0, -1.0),
          HALVEX_FIELD(bool, S, SearchPointMaskPinned, "SelectPointSettings.SearchPointMaskPinned", false, true),
          HALVEX_FIELD(bool, S, EnableAddAdditionalPointBySelect,
                       "SelectPointSettings.EnableAddAdditionalPointBySelect", true, false),
      },
      [](const Tools::SettingsProvider& store) { S::Load(store); },
      [](Tools::SettingsProvider& store) { S::Save(store); },
  };
}

// SelectGroup has no row, since it is not stored. In RangeMode the pair runs from 2 to 0, so zero
// can be the second value too.
SettingsClass SelectEntitySettingsTable() {
  using S = Application::SelectEntitySettings;
  // The alias S serves both the rows and the lambdas; a table copied for another class needs a new
  // alias, name and key prefix.
  return {
      "SelectEntitySettings",
      {
          HALVEX_FIELD(bool, S, ShowSelectBar, "SelectEntitySettings.ShowSelectBar", false, true),
          HALVEX_FIELD(bool, S, FixSelectBar, "SelectEntitySettings.FixSelectBar", false, true),
          HALVEX_FIELD(bool, S, MoveSelectBar, "SelectEntitySettings.MoveSelectBar", false, true),
          HALVEX_FIELD(int32_t, S, ShowSearchEntityMode, "SelectEntitySettings.ShowSearchEntityMode", 0, 3),
          HALVEX_FIELD(int32_t, S, ShowSearchEntityTime, "SelectEntitySettings.ShowSearchEntityTime", 100, 750),
          HALVEX_FIELD(bool, S, ShowToolTip, "SelectEntitySettings.ShowToolTip", true, false),
          HALVEX_FIELD(int32_t, S, RangeMode, "SelectEntitySettings.RangeMode", 2, 0),
          HALVEX_FIELD(int32_t, S, RangeRubberOpacity, "SelectEntitySettings.RangeRubberOpacity", 4, 9),
          HALVEX_FIELD(bool, S, IntersectsMode, "SelectEntitySettings.IntersectsMode", false, true),
          HALVEX_FIELD(bool, S, AppendMode, "SelectEntitySettings.AppendMode", false, true),
          HALVEX_FIELD(bool, S, SelectArchiBaseLine, "SelectEntitySettings.SelectArchiBaseLine", true, false),
          HALVEX_FIELD(bool, S, UsedViewportBaseAngle, "SelectEntitySettings.UsedViewportBaseAngle", false, true),
          HALVEX_FIELD(bool, S, SameBaseFloorOnly, "SelectEntitySettings.SameBaseFloorOnly", false, true),
          HALVEX_FIELD(bool, S, ShowHeightSizeHandle, "SelectEntitySettings.ShowHeightSizeHandle", true, false),
      },
      [](const Tools::SettingsProvider& store) { S::Load(store); },
      [](Tools::SettingsProvider& store) { S::Save(store); },
  };
}

}  // namespace Halvex::Testing
