/*
 * Remembers five parts-search options in a settings store, with Load and Save driven by one table
 * of member rows.
 */
#include "halvex/tools/usersettings/PartsSearchSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& PartsSearchSettings::Fields() {
  static const SettingsTable table = [] {
    using S = PartsSearchSettings;
    constexpr std::string_view prefix = "PartsSearchSettings.";
    return SettingsTable{
        .Class = "PartsSearchSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, LastKeyword),
          HALVEX_MEMBER_ROW(prefix, S, MatchWholeWord),
          HALVEX_MEMBER_ROW(prefix, S, SearchSubFolders),
          HALVEX_MEMBER_ROW(prefix, S, SearchUserParts),
          HALVEX_MEMBER_ROW(prefix, S, MaxResults),
        },
    };
  }();
  return table;
}

void PartsSearchSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

// If a row's text is refused with InvalidXmlText, that key stays as it was, the remaining rows are
// still written, and the exception then reaches the caller.
void PartsSearchSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
