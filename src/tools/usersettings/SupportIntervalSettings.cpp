/*
 * Keeps support intervals by material and nominal diameter and carries them to and from XML.
 * ReadXml starts from Defaults(), so an optional root attribute that is left out takes its default
 * value, not the one held before the call.
 */
#include "halvex/tools/usersettings/SupportIntervalSettings.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

// Entries are tried in list order and the diameter is compared exactly: 50.01 does not match an
// entry for 50 and gets DefaultInterval.
double SupportIntervalSettings::IntervalFor(std::string_view material, double nominalDiameter) const {
  for (const SupportInterval& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return entry.Interval;
  return DefaultInterval;
}

bool SupportIntervalSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!TryRead(root, "defaultInterval", DefaultInterval, Presence::Optional) ||
      !TryRead(root, "supportAtFittings", SupportAtFittings, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Entry")) {
    SupportInterval entry;
    // All three attributes are required, so one incomplete entry ends the whole read with false.
    if (!TryRead(node, "material", entry.Material, Presence::Required) ||
        !TryRead(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !TryRead(node, "interval", entry.Interval, Presence::Required))
      return false;
    Entries.push_back(std::move(entry));
  }
  return true;
}

void SupportIntervalSettings::WriteXml(pugi::xml_node& root) const {
  SetDouble(root, "defaultInterval", DefaultInterval);
  SetBool(root, "supportAtFittings", SupportAtFittings);
  for (const SupportInterval& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    SetText(node, "material", entry.Material);
    SetDouble(node, "diameter", entry.NominalDiameter);
    SetDouble(node, "interval", entry.Interval);
  }
}

}  // namespace Halvex::Tools
