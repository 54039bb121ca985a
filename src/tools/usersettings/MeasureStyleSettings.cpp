/*
 * Keeps six measurement-style options in a settings store through a table of member rows that Load
 * and Save share. One row also lists choices, which pair each number with a name.
 */
#include "halvex/tools/usersettings/MeasureStyleSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& MeasureStyleSettings::Fields() {
  static const SettingsTable table = [] {
    using S = MeasureStyleSettings;
    constexpr std::string_view prefix = "MeasureStyleSettings.";
    // Given the ArrowType choices and a choice type, ParseSettingValue takes either form: "1" and
    // "Dot" both give 1, while "3" is refused.
    return SettingsTable{
        .Class = "MeasureStyleSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, TextHeight),
          HALVEX_MEMBER_ROW(prefix, S, ArrowSize),
          HALVEX_MEMBER_ROW(prefix, S, ArrowType).WithChoices({{0, "Arrow"}, {1, "Dot"}, {2, "Tick"}}),
          HALVEX_MEMBER_ROW(prefix, S, ExtensionLineOffset),
          HALVEX_MEMBER_ROW(prefix, S, DecimalPlaces),
          HALVEX_MEMBER_ROW(prefix, S, ShowUnit),
        },
    };
  }();
  return table;
}

void MeasureStyleSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void MeasureStyleSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
