/*
 * Keeps an on/off flag and a map of opacities per entity type, and moves both to and from a
 * settings store; only values below Opaque are held, so a missing type reads as Opaque.
 */
#include "halvex/tools/reference/EntityTypeOpacitySetting.h"

#include <algorithm>
#include <string_view>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {

namespace {
constexpr std::string_view enabledKey = "EntityTypeOpacitySetting.Enabled";
constexpr std::string_view opacityPrefix = "EntityTypeOpacitySetting.Opacity.";
}  // namespace

void EntityTypeOpacitySetting::Load(const SettingsProvider& store) {
  Enabled = store.GetBoolean(std::string(enabledKey), false);
  opacities_.clear();
  // The parameters store is large; only the opacity keys are copied out of it.
  for (const std::string& key : store.KeysStartingWith(opacityPrefix)) {
    if (key.size() <= opacityPrefix.size()) continue;
    // An unreadable number falls back to Opaque, for which SetOpacity keeps no entry.
    SetOpacity(key.substr(opacityPrefix.size()), store.GetInt32(key, Opaque));
  }
}

void EntityTypeOpacitySetting::Save(SettingsProvider& store) const {
  store.SetValue(std::string(enabledKey), Enabled);
  // A type set back to Opaque has no map entry, so without this its old key would survive and
  // return at the next Load.
  store.RemoveStartsWith(opacityPrefix);
  for (const auto& [type, opacity] : opacities_) store.SetValue(std::string(opacityPrefix) + type, opacity);
}

int32_t EntityTypeOpacitySetting::Opacity(const std::string& entityType) const {
  const auto found = opacities_.find(entityType);
  return found == opacities_.end() ? Opaque : found->second;
}

void EntityTypeOpacitySetting::SetOpacity(const std::string& entityType, int32_t opacity) {
  if (entityType.empty()) return;
  // -5 becomes 0; a value above Opaque becomes Opaque and drops the entry.
  const int32_t value = std::clamp(opacity, 0, Opaque);
  if (value == Opaque)
    opacities_.erase(entityType);
  else
    opacities_[entityType] = value;
}

}  // namespace Halvex::Tools
