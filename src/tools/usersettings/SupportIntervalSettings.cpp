#include "halvex/tools/usersettings/SupportIntervalSettings.h"

#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

double SupportIntervalSettings::IntervalFor(std::string_view material, double nominalDiameter) const {
  for (const SupportInterval& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return entry.Interval;
  return DefaultInterval;
}

bool SupportIntervalSettings::ReadXml(const pugi::xml_node& root) {
  SupportIntervalSettings next;
  if (!ReadDouble(root, "defaultInterval", next.DefaultInterval, Presence::Optional) ||
      !ReadBool(root, "supportAtFittings", next.SupportAtFittings, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Entry")) {
    SupportInterval entry;
    if (!ReadText(node, "material", entry.Material, Presence::Required) ||
        !ReadDouble(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !ReadDouble(node, "interval", entry.Interval, Presence::Required))
      return false;
    next.Entries.push_back(std::move(entry));
  }
  *this = std::move(next);
  return true;
}

void SupportIntervalSettings::WriteXml(pugi::xml_node& root) const {
  WriteDouble(root, "defaultInterval", DefaultInterval);
  WriteBool(root, "supportAtFittings", SupportAtFittings);
  for (const SupportInterval& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    WriteText(node, "material", entry.Material);
    WriteDouble(node, "diameter", entry.NominalDiameter);
    WriteDouble(node, "interval", entry.Interval);
  }
}

}  // namespace Halvex::Tools
