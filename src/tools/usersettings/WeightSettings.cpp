#include "halvex/tools/usersettings/WeightSettings.h"

#include "tools/usersettings/LanguageFlagsXml.h"
#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

std::optional<double> WeightSettings::WeightPerMeter(std::string_view material, double nominalDiameter) const {
  for (const UnitWeight& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return entry.WeightPerMeter;
  return std::nullopt;
}

bool WeightSettings::ReadXml(const pugi::xml_node& root) {
  WeightSettings next;
  if (!ReadLanguageFlags(root, next) || !ReadBool(root, "includeFluid", next.IncludeFluid, Presence::Optional) ||
      !ReadDouble(root, "fluidDensity", next.FluidDensity, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Entry")) {
    UnitWeight entry;
    if (!ReadText(node, "material", entry.Material, Presence::Required) ||
        !ReadDouble(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !ReadDouble(node, "weight", entry.WeightPerMeter, Presence::Required))
      return false;
    next.Entries.push_back(std::move(entry));
  }
  *this = std::move(next);
  return true;
}

void WeightSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  WriteBool(root, "includeFluid", IncludeFluid);
  WriteDouble(root, "fluidDensity", FluidDensity);
  for (const UnitWeight& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    WriteText(node, "material", entry.Material);
    WriteDouble(node, "diameter", entry.NominalDiameter);
    WriteDouble(node, "weight", entry.WeightPerMeter);
  }
}

}  // namespace Halvex::Tools
