/*
 * Keeps weights per metre by material and nominal diameter, along with fluid options and language
 * flags, and carries them to and from XML. ReadXml first resets the object to Defaults(), so
 * nothing from before the call is mixed in.
 */
#include "halvex/tools/usersettings/WeightSettings.h"

#include "tools/documents/XmlValues.h"
#include "tools/usersettings/LanguageFlagsXml.h"

namespace Halvex::Tools {

using namespace XmlValues;

// The first entry that matches exactly wins. An empty result means that there is no entry, which a
// caller can tell apart from a stored weight of 0.
std::optional<double> WeightSettings::WeightPerMeter(std::string_view material, double nominalDiameter) const {
  for (const UnitWeight& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return entry.WeightPerMeter;
  return std::nullopt;
}

bool WeightSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!ReadLanguageFlags(root, *this) || !TryRead(root, "includeFluid", IncludeFluid, Presence::Optional) ||
      !TryRead(root, "fluidDensity", FluidDensity, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Entry")) {
    UnitWeight entry;
    // An entry needs all three attributes; if one is missing or unreadable, the whole read returns
    // false.
    if (!TryRead(node, "material", entry.Material, Presence::Required) ||
        !TryRead(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !TryRead(node, "weight", entry.WeightPerMeter, Presence::Required))
      return false;
    Entries.push_back(std::move(entry));
  }
  return true;
}

void WeightSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  SetBool(root, "includeFluid", IncludeFluid);
  SetDouble(root, "fluidDensity", FluidDensity);
  for (const UnitWeight& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    SetText(node, "material", entry.Material);
    SetDouble(node, "diameter", entry.NominalDiameter);
    SetDouble(node, "weight", entry.WeightPerMeter);
  }
}

}  // namespace Halvex::Tools
