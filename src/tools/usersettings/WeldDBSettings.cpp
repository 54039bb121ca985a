#include "halvex/tools/usersettings/WeldDBSettings.h"

#include "tools/usersettings/LanguageFlagsXml.h"
#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

const WeldDBEntry* WeldDBSettings::Find(std::string_view material, double nominalDiameter) const {
  for (const WeldDBEntry& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return &entry;
  return nullptr;
}

bool WeldDBSettings::ReadXml(const pugi::xml_node& root) {
  WeldDBSettings next;
  if (!ReadLanguageFlags(root, next) || !ReadBool(root, "enabled", next.Enabled, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Entry")) {
    WeldDBEntry entry;
    if (!ReadText(node, "material", entry.Material, Presence::Required) ||
        !ReadDouble(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !ReadDouble(node, "thickness", entry.WallThickness, Presence::Required) ||
        !ReadText(node, "method", entry.Method, Presence::Optional) ||
        !ReadInt32(node, "passes", entry.Passes, Presence::Optional) || entry.Passes < 1)
      return false;
    next.Entries.push_back(std::move(entry));
  }
  *this = std::move(next);
  return true;
}

void WeldDBSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  WriteBool(root, "enabled", Enabled);
  for (const WeldDBEntry& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    WriteText(node, "material", entry.Material);
    WriteDouble(node, "diameter", entry.NominalDiameter);
    WriteDouble(node, "thickness", entry.WallThickness);
    WriteText(node, "method", entry.Method);
    WriteInt32(node, "passes", entry.Passes);
  }
}

}  // namespace Halvex::Tools
