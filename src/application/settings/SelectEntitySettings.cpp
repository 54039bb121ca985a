#include "halvex/application/settings/SelectEntitySettings.h"

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Application {
namespace {

const bool registered = Halvex::Testing::RegisterReset([] { Tools::ResetFields(SelectEntitySettings::Fields()); });

}  // namespace

const Tools::SettingsTable& SelectEntitySettings::Fields() {
  static const Tools::SettingsTable table = [] {
    using S = SelectEntitySettings;
    return Tools::SettingsTable{
        .Class = "SelectEntitySettings",
        .Fields = {
            HALVEX_STATIC_ROW(S, ShowSelectBar, "SelectEntitySettings.ShowSelectBar", false, false),
            HALVEX_STATIC_ROW(S, FixSelectBar, "SelectEntitySettings.FixSelectBar", false, false),
            HALVEX_STATIC_ROW(S, MoveSelectBar, "SelectEntitySettings.MoveSelectBar", false, false),
            HALVEX_STATIC_ROW(S, ShowSearchEntityMode, "SelectEntitySettings.ShowSearchEntityMode", 0, 0),
            HALVEX_STATIC_ROW(S, ShowSearchEntityTime, "SelectEntitySettings.ShowSearchEntityTime", 100, 0),
            HALVEX_STATIC_ROW(S, ShowToolTip, "SelectEntitySettings.ShowToolTip", true, false),
            HALVEX_STATIC_ROW(S, RangeMode, "SelectEntitySettings.RangeMode", 2, 0),
            HALVEX_STATIC_ROW(S, RangeRubberOpacity, "SelectEntitySettings.RangeRubberOpacity", 4, 0),
            HALVEX_STATIC_ROW(S, IntersectsMode, "SelectEntitySettings.IntersectsMode", false, false),
            HALVEX_STATIC_ROW(S, AppendMode, "SelectEntitySettings.AppendMode", false, false),
            HALVEX_STATIC_ROW(S, SelectArchiBaseLine, "SelectEntitySettings.SelectArchiBaseLine", true, false),
            HALVEX_STATIC_ROW(S, UsedViewportBaseAngle, "SelectEntitySettings.UsedViewportBaseAngle", false, false),
            HALVEX_STATIC_ROW(S, SameBaseFloorOnly, "SelectEntitySettings.SameBaseFloorOnly", false, false),
            HALVEX_STATIC_ROW(S, ShowHeightSizeHandle, "SelectEntitySettings.ShowHeightSizeHandle", true, false),
            // Never stored: picking selects the whole group, true at every start.
            HALVEX_STATIC_ROW(S, SelectGroup, "", true, true).NotStored(),
        },
    };
  }();
  return table;
}

void SelectEntitySettings::Load(const Tools::SettingsProvider& settings) { Tools::LoadFields(Fields(), settings); }

void SelectEntitySettings::Save(Tools::SettingsProvider& settings) { Tools::SaveFields(Fields(), settings); }

}  // namespace Halvex::Application
