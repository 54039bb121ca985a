/*
 * Loads and saves the text format settings through one field table, so that both directions use
 * the same keys and members. A setting takes part in either only if it has a row there.
 */
#include "halvex/tools/usersettings/TextFormatSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& TextFormatSettings::Fields() {
  // Built on the first call and shared by all instances afterwards.
  static const SettingsTable table = [] {
    using S = TextFormatSettings;
    constexpr std::string_view prefix = "TextFormatSettings.";
    return SettingsTable{
        .Class = "TextFormatSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, FontName),
          HALVEX_MEMBER_ROW(prefix, S, Height),
          HALVEX_MEMBER_ROW(prefix, S, WidthFactor),
          HALVEX_MEMBER_ROW(prefix, S, Spacing),
          HALVEX_MEMBER_ROW(prefix, S, DecimalPlaces),
        },
    };
  }();
  return table;
}

void TextFormatSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void TextFormatSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
