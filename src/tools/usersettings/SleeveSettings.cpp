/*
 * Stores and restores five sleeve options under one fixed key prefix, with a single table of
 * member rows behind both Load and Save.
 */
#include "halvex/tools/usersettings/SleeveSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& SleeveSettings::Fields() {
  static const SettingsTable table = [] {
    using S = SleeveSettings;
    constexpr std::string_view prefix = "SleeveSettings.";
    return SettingsTable{
        .Class = "SleeveSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, Material),
          HALVEX_MEMBER_ROW(prefix, S, Clearance),
          HALVEX_MEMBER_ROW(prefix, S, IncludeInsulation),
          HALVEX_MEMBER_ROW(prefix, S, ProtrusionLength),
          HALVEX_MEMBER_ROW(prefix, S, RoundUpStep),
        },
    };
  }();
  return table;
}

// The table keeps current values, so LoadFields offers each row what the member holds now and not
// the row's Default; loading into a used object can therefore carry over its old values.
void SleeveSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void SleeveSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
