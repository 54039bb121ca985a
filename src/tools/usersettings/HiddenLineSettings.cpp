/*
 * Loads and saves five hidden-line options by walking one shared table of member rows. Their keys
 * start with a fixed prefix, so a store has room for one such object.
 */
#include "halvex/tools/usersettings/HiddenLineSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& HiddenLineSettings::Fields() {
  static const SettingsTable table = [] {
    using S = HiddenLineSettings;
    constexpr std::string_view prefix = "HiddenLineSettings.";
    return SettingsTable{
        .Class = "HiddenLineSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, ShowHiddenLines),
          HALVEX_MEMBER_ROW(prefix, S, PenPattern),
          HALVEX_MEMBER_ROW(prefix, S, PenColor),
          HALVEX_MEMBER_ROW(prefix, S, Gap),
          HALVEX_MEMBER_ROW(prefix, S, HideInsulation),
        },
    };
  }();
  return table;
}

// The values held before the call go to the rows as fallbacks, so set any defaults first.
void HiddenLineSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void HiddenLineSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
