#pragma once
// How the shaded (3-D) view draws: transparency, edges, lighting.
// Kept in the local settings store under "ShadingSettings.<Field>"; Load leaves a field
// whose key is missing or unreadable as it is, so the constructor's values are the defaults.

#include <cstdint>
#include <string>

namespace Halvex::Tools {

class SettingsProvider;
struct SettingsTable;

struct ShadingSettings {
  // How transparent entities are drawn.
  enum class AlphaModes : int32_t {
    None = 0,        // every entity opaque
    Blend = 1,       // transparent entities blended with what lies behind them
    ScreenDoor = 2,  // transparent entities drawn with a dither pattern (fast, order-free)
  };

  AlphaModes AlphaMode = AlphaModes::Blend;
  int32_t Transparency = 50;      // percent, 0 (opaque) to 100, for transparent entities
  bool ShowEdges = true;          // outline faces with their edges
  bool SmoothShading = true;      // interpolate normals across faces
  double LightIntensity = 1.0;    // 0 to 2
  double AmbientIntensity = 0.3;  // 0 to 1

  // The stored fields, in the order Load reads and Save writes them.
  static const SettingsTable& Fields();
  // Reads each field from its "ShadingSettings.<Field>" key; a missing or unreadable
  // key leaves the field as it is.
  void Load(const SettingsProvider& store);
  // Writes every field under its key.
  void Save(SettingsProvider& store) const;

  friend bool operator==(const ShadingSettings&, const ShadingSettings&) = default;
};

}  // namespace Halvex::Tools
