#pragma once
// Opacity (0 transparent to 100 opaque) per entity type, kept in the parameters store under
// "EntityTypeOpacitySetting.Enabled" (bool) and one key "EntityTypeOpacitySetting.Opacity."
// + entity type (int) per type that is not fully opaque.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;

class EntityTypeOpacitySetting {
 public:
  static constexpr int32_t Opaque = 100;

  // Replaces the settings with those of the store; types without a key are opaque.
  void Load(const SettingsProvider& store);
  // Writes the settings, removing the keys of types that are opaque again.
  void Save(SettingsProvider& store) const;

  bool Enabled = false;
  // The opacity of the type; 100 for a type without a setting.
  int32_t Opacity(const std::string& entityType) const;
  // Clamped to 0..100.
  void SetOpacity(const std::string& entityType, int32_t opacity);
  // Types with an opacity below 100, ascending.
  const std::map<std::string, int32_t>& Items() const { return opacities_; }

  // A new object with the same switch and opacities.
  std::shared_ptr<EntityTypeOpacitySetting> Clone() const {
    return std::make_shared<EntityTypeOpacitySetting>(*this);
  }
  // Takes over the source's switch and opacities.
  void Copy(const EntityTypeOpacitySetting& source) { *this = source; }
  friend bool operator==(const EntityTypeOpacitySetting&, const EntityTypeOpacitySetting&) = default;

 private:
  std::map<std::string, int32_t> opacities_;
};

}  // namespace Halvex::Tools
