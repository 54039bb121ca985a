#include "halvex/application/settings/SelectPointSettings.h"

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Application {
namespace {

const bool registered = Halvex::Testing::RegisterReset([] { Tools::ResetFields(SelectPointSettings::Fields()); });

}  // namespace

const Tools::SettingsTable& SelectPointSettings::Fields() {
  static const Tools::SettingsTable table = [] {
    using S = SelectPointSettings;
    return Tools::SettingsTable{
        .Class = "SelectPointSettings",
        .Fields = {
            HALVEX_STATIC_ROW(S, ProjectRevise, "SelectPointSettings.ProjectRevise", true, false),
            HALVEX_STATIC_ROW(S, LengthPitchModel, "SelectPointSettings.LengthPitchModel", 10.0, 0.0),
            HALVEX_STATIC_ROW(S, LengthPitchPaper, "SelectPointSettings.LengthPitchPaper", 10.0, 0.0),
            HALVEX_STATIC_ROW(S, AnglePitchAngle, "SelectPointSettings.AnglePitchAngle", 15.0, 0.0),
            HALVEX_STATIC_ROW(S, AnglePitchPoint, "SelectPointSettings.AnglePitchPoint", "15", ""),
            HALVEX_STATIC_ROW(S, ZRevise, "SelectPointSettings.ZRevise", true, false),
            HALVEX_STATIC_ROW(S, DragPitchPaper, "SelectPointSettings.DragPitchPaper", 10.0, 0.0),
            HALVEX_STATIC_ROW(S, DragPitchModel, "SelectPointSettings.DragPitchModel", 100.0, 0.0),
            HALVEX_STATIC_ROW(S, DragZRevise, "SelectPointSettings.DragZRevise", true, false),
            HALVEX_STATIC_ROW(S, DivideDenominator, "SelectPointSettings.DivideDenominator", 2.0, 0.0),
            HALVEX_STATIC_ROW(S, DivideNumerator, "SelectPointSettings.DivideNumerator", 1.0, 0.0),
            HALVEX_STATIC_ROW(S, SearchPointMaskPinned, "SelectPointSettings.SearchPointMaskPinned", false, false),
            HALVEX_STATIC_ROW(S, EnableAddAdditionalPointBySelect, "SelectPointSettings.EnableAddAdditionalPointBySelect", true, false),
            // Never stored: true at every start.
            HALVEX_STATIC_ROW(S, Revise, "", true, true).NotStored(),
            HALVEX_STATIC_ROW(S, Search, "", true, true).NotStored(),
        },
    };
  }();
  return table;
}

void SelectPointSettings::Load(const Tools::SettingsProvider& settings) { Tools::LoadFields(Fields(), settings); }

void SelectPointSettings::Save(Tools::SettingsProvider& settings) { Tools::SaveFields(Fields(), settings); }

}  // namespace Halvex::Application
