/*
 * Carries eight object-snap options to and from a settings store under one fixed key prefix, using
 * the same table of rows for both directions.
 */
#include "halvex/tools/usersettings/OSnapSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& OSnapSettings::Fields() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // C++ runs this initialisation once even when several threads arrive together.
  static const SettingsTable table = [] {
    using S = OSnapSettings;
    constexpr std::string_view prefix = "OSnapSettings.";
    return SettingsTable{
        .Class = "OSnapSettings",
        .KeepsCurrent = true,
        .Fields = {
          HALVEX_MEMBER_ROW(prefix, S, EndPoint),
          HALVEX_MEMBER_ROW(prefix, S, MidPoint),
          HALVEX_MEMBER_ROW(prefix, S, Center),
          HALVEX_MEMBER_ROW(prefix, S, Intersection),
          HALVEX_MEMBER_ROW(prefix, S, Perpendicular),
          HALVEX_MEMBER_ROW(prefix, S, Nearest),
          HALVEX_MEMBER_ROW(prefix, S, Connector),
          HALVEX_MEMBER_ROW(prefix, S, Aperture),
        },
    };
  }();
  return table;
}

void OSnapSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void OSnapSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
