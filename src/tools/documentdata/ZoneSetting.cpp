/*
 * Holds the label settings and the list of zones, looked up by name, and converts them to and from
 * XML. ReadXml returns false for a label height that is not positive, and throws for a zone
 * without a name or an attribute that cannot be converted. WriteXml emits zones in list order.
 */
#include "halvex/tools/documentdata/ZoneSetting.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

std::optional<Zone> ZoneSetting::Find(std::string_view name) const {
  return FindBy(Zones, [](const Zone& z) { return std::string_view(z.Name); }, name);
}

bool ZoneSetting::ReadXml(const pugi::xml_node& root) {
  ShowZoneNames = OptionalBool(root, "showZoneNames", true);
  LabelHeight = OptionalDouble(root, "labelHeight", 3.5);
  // The negated test also refuses "nan", which "LabelHeight <= 0" would let pass.
  if (!(LabelHeight > 0)) return false;
  Zones.clear();
  for (pugi::xml_node node : root.children("Zone")) {
    Zone zone;
    zone.Name = RequiredNonEmpty(node, "name");
    zone.Code = OptionalText(node, "code");
    // Text outside -32768 to 32767 throws instead of wrapping around.
    zone.PenColor = OptionalInt16(node, "penColor", 0);
    Zones.push_back(std::move(zone));
  }
  // Find goes by name alone, so a repeated name would leave a zone that cannot be told apart.
  RequireUnique(Zones, [](const Zone& z) { return z.Name; }, "zone name");
  return true;
}

void ZoneSetting::WriteXml(pugi::xml_node& root) const {
  SetBool(root, "showZoneNames", ShowZoneNames);
  SetDouble(root, "labelHeight", LabelHeight);
  for (const Zone& zone : Zones) {
    pugi::xml_node node = root.append_child("Zone");
    SetText(node, "name", zone.Name);
    SetText(node, "code", zone.Code);
    SetInt(node, "penColor", zone.PenColor);
  }
}

}  // namespace Halvex::Tools
