#include "halvex/tools/documentdata/ZoneSetting.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

std::optional<Zone> ZoneSetting::Find(std::string_view name) const {
  return FindBy(Zones, [](const Zone& z) { return std::string_view(z.Name); }, name);
}

bool ZoneSetting::ReadXml(const pugi::xml_node& root) {
  ShowZoneNames = ReadBoolean(root, "showZoneNames", true);
  LabelHeight = ReadDouble(root, "labelHeight", 3.5);
  if (LabelHeight <= 0) return false;
  Zones.clear();
  for (pugi::xml_node node : root.children("Zone")) {
    Zone zone;
    zone.Name = RequireString(node, "name");
    zone.Code = ReadString(node, "code");
    zone.PenColor = ReadInt16(node, "penColor", 0);
    Zones.push_back(std::move(zone));
  }
  RequireUnique(Zones, [](const Zone& z) { return z.Name; }, "zone name");
  return true;
}

void ZoneSetting::WriteXml(pugi::xml_node& root) const {
  WriteBoolean(root, "showZoneNames", ShowZoneNames);
  WriteDouble(root, "labelHeight", LabelHeight);
  for (const Zone& zone : Zones) {
    pugi::xml_node node = root.append_child("Zone");
    WriteString(node, "name", zone.Name);
    WriteString(node, "code", zone.Code);
    WriteInt32(node, "penColor", zone.PenColor);
  }
}

}  // namespace Halvex::Tools
