/*
 * Transfers the shading options between the object's members and a settings store. The alpha mode
 * takes its own path because it is an enumeration and has to be range checked, while the other
 * values go through the common helpers. Load and Save must agree on the keys.
 */
#include "halvex/tools/usersettings/ShadingSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

void ShadingSettings::Load(const SettingsProvider& store) {
  // Only the modes the viewer knows; another number would select no drawing path.
  const int32_t mode = store.GetInt32("ShadingSettings.AlphaMode", static_cast<int32_t>(AlphaMode));
  // A number outside the range leaves AlphaMode as it was. The test assumes that None is the
  // lowest mode and ScreenDoor the highest, so a mode added beyond either end needs a new bound.
  if (mode >= static_cast<int32_t>(AlphaModes::None) && mode <= static_cast<int32_t>(AlphaModes::ScreenDoor))
    AlphaMode = static_cast<AlphaModes>(mode);
  Read(store, "ShadingSettings.Transparency", Transparency);
  Read(store, "ShadingSettings.ShowEdges", ShowEdges);
  Read(store, "ShadingSettings.SmoothShading", SmoothShading);
  Read(store, "ShadingSettings.LightIntensity", LightIntensity);
  Read(store, "ShadingSettings.AmbientIntensity", AmbientIntensity);
}

void ShadingSettings::Save(SettingsProvider& store) const {
  store.SetValue("ShadingSettings.AlphaMode", AlphaMode);
  Write(store, "ShadingSettings.Transparency", Transparency);
  Write(store, "ShadingSettings.ShowEdges", ShowEdges);
  Write(store, "ShadingSettings.SmoothShading", SmoothShading);
  Write(store, "ShadingSettings.LightIntensity", LightIntensity);
  Write(store, "ShadingSettings.AmbientIntensity", AmbientIntensity);
}

}  // namespace Halvex::Tools
