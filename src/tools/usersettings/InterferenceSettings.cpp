/*
 * Moves seven interference-check options between the object and a settings store, with one table
 * of rows serving both directions. Load hands each row the member's present value as its fallback.
 */
#include "halvex/tools/usersettings/InterferenceSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& InterferenceSettings::Fields() {
  static const SettingsTable table = [] {
    using S = InterferenceSettings;
    // The dot is part of the prefix, giving keys such as InterferenceSettings.Clearance. Renaming
    // a member changes its key, and a value saved under the old key is no longer found.
    constexpr std::string_view prefix = "InterferenceSettings.";
    return SettingsTable{
        .Class = "InterferenceSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, Clearance),
          HALVEX_MEMBER_ROW(prefix, S, IncludeInsulation),
          HALVEX_MEMBER_ROW(prefix, S, CheckPipe),
          HALVEX_MEMBER_ROW(prefix, S, CheckDuct),
          HALVEX_MEMBER_ROW(prefix, S, CheckCableTray),
          HALVEX_MEMBER_ROW(prefix, S, CheckArchitecture),
          HALVEX_MEMBER_ROW(prefix, S, IgnoreSameSystem),
        },
    };
  }();
  return table;
}

void InterferenceSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void InterferenceSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
