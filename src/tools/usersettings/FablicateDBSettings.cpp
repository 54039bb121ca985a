#include "halvex/tools/usersettings/FablicateDBSettings.h"

#include "tools/usersettings/LanguageFlagsXml.h"
#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

const FablicateDBEntry* FablicateDBSettings::Find(std::string_view material, double nominalDiameter) const {
  for (const FablicateDBEntry& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return &entry;
  return nullptr;
}

bool FablicateDBSettings::ReadXml(const pugi::xml_node& root) {
  FablicateDBSettings next;
  if (!ReadLanguageFlags(root, next) || !ReadBool(root, "enabled", next.Enabled, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Entry")) {
    FablicateDBEntry entry;
    if (!ReadText(node, "material", entry.Material, Presence::Required) ||
        !ReadDouble(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !ReadText(node, "tool", entry.Tool, Presence::Optional) ||
        !ReadDouble(node, "allowance", entry.Allowance, Presence::Optional))
      return false;
    next.Entries.push_back(std::move(entry));
  }
  *this = std::move(next);
  return true;
}

void FablicateDBSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  WriteBool(root, "enabled", Enabled);
  for (const FablicateDBEntry& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    WriteText(node, "material", entry.Material);
    WriteDouble(node, "diameter", entry.NominalDiameter);
    WriteText(node, "tool", entry.Tool);
    WriteDouble(node, "allowance", entry.Allowance);
  }
}

}  // namespace Halvex::Tools
