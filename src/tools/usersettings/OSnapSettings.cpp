/*
 * Transfers the object snap options between the object's members and a settings store: the
 * switches for the snap kinds and the aperture. Load and Save mirror each other key by key, so a
 * new snap kind needs a line in both.
 */
#include "halvex/tools/usersettings/OSnapSettings.h"

#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

// Values are taken over without a check here, so code that uses Aperture cannot rely on Load for a
// range.
void OSnapSettings::Load(const SettingsProvider& store) {
  Read(store, "OSnapSettings.EndPoint", EndPoint);
  Read(store, "OSnapSettings.MidPoint", MidPoint);
  Read(store, "OSnapSettings.Center", Center);
  Read(store, "OSnapSettings.Intersection", Intersection);
  Read(store, "OSnapSettings.Perpendicular", Perpendicular);
  Read(store, "OSnapSettings.Nearest", Nearest);
  Read(store, "OSnapSettings.Connector", Connector);
  Read(store, "OSnapSettings.Aperture", Aperture);
}

void OSnapSettings::Save(SettingsProvider& store) const {
  Write(store, "OSnapSettings.EndPoint", EndPoint);
  Write(store, "OSnapSettings.MidPoint", MidPoint);
  Write(store, "OSnapSettings.Center", Center);
  Write(store, "OSnapSettings.Intersection", Intersection);
  Write(store, "OSnapSettings.Perpendicular", Perpendicular);
  Write(store, "OSnapSettings.Nearest", Nearest);
  Write(store, "OSnapSettings.Connector", Connector);
  Write(store, "OSnapSettings.Aperture", Aperture);
}

}  // namespace Halvex::Tools
