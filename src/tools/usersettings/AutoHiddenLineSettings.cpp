/*
 * Ties seven members of the settings object to text keys through one table that both Load and Save
 * walk, so a stored row added there is read and written alike. The key prefix comes in with each
 * call, which lets one store hold several instances side by side, provided Load gets the prefix
 * that Save was given.
 */
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Tools {

// Sets each member the table lists, so nothing from an earlier Load remains. Called before Load,
// these values become the fallbacks.
void AutoHiddenLineSettings::SetDefaultForAroundView() {
  Enabled = true;
  TargetPipe = false;
  TargetDuct = true;
  TargetCableTray = false;
  HideLowerParts = true;
  MinimumGap = 50;
  Gap = 3.0;
}

const SettingsTable& AutoHiddenLineSettings::Fields() {
  static const SettingsTable table = [] {
    using S = AutoHiddenLineSettings;
    // The keys are the caller's prefix followed by the member's name.
    constexpr std::string_view prefix;
    return SettingsTable{
        .Class = "AutoHiddenLineSettings",
        .KeepsCurrent = true,
        .CallerPrefix = true,
        .Fields = {
            HALVEX_MEMBER_ROW(prefix, S, Enabled),
            HALVEX_MEMBER_ROW(prefix, S, TargetPipe),
            HALVEX_MEMBER_ROW(prefix, S, TargetDuct),
            HALVEX_MEMBER_ROW(prefix, S, TargetCableTray),
            HALVEX_MEMBER_ROW(prefix, S, HideLowerParts),
            HALVEX_MEMBER_ROW(prefix, S, MinimumGap),
            HALVEX_MEMBER_ROW(prefix, S, Gap),
        },
    };
  }();
  return table;
}

void AutoHiddenLineSettings::Load(const SettingsProvider& store, const std::string& prefix) {
  LoadFields(Fields(), store, this, prefix);
}

void AutoHiddenLineSettings::Save(SettingsProvider& store, const std::string& prefix) const {
  SaveFields(Fields(), store, this, prefix);
}

}  // namespace Halvex::Tools
