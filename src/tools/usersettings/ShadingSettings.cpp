/*
 * Loads and saves six shading options through one table of member rows, some of which also carry
 * the choices or the range their values may take.
 */
#include "halvex/tools/usersettings/ShadingSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

const SettingsTable& ShadingSettings::Fields() {
  static const SettingsTable table = [] {
    using S = ShadingSettings;
    constexpr std::string_view prefix = "ShadingSettings.";
    // The bounds given to WithRange count as allowed values where ParseSettingValue checks them:
    // for Transparency "0" and "100" pass, and "101" is refused as outside 0 to 100.
    return SettingsTable{
        .Class = "ShadingSettings",
        .KeepsCurrent = true,
        .Fields = {
            // Only the modes the viewer knows; another number would select no drawing path.
            HALVEX_MEMBER_ROW(prefix, S, AlphaMode).WithChoices({{0, "None"}, {1, "Blend"}, {2, "ScreenDoor"}}, true),
            HALVEX_MEMBER_ROW(prefix, S, Transparency).WithRange(0, 100),
            HALVEX_MEMBER_ROW(prefix, S, ShowEdges),
            HALVEX_MEMBER_ROW(prefix, S, SmoothShading),
            HALVEX_MEMBER_ROW(prefix, S, LightIntensity).WithRange(0, 2),
            HALVEX_MEMBER_ROW(prefix, S, AmbientIntensity).WithRange(0, 1),
        },
    };
  }();
  return table;
}

void ShadingSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void ShadingSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
