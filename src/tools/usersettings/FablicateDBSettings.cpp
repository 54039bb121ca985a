/*
 * Keeps a table of entries found by material and nominal diameter, together with language flags
 * and an enabled switch, and moves them to and from XML. ReadXml drops the previous content first,
 * so a false result leaves the defaults plus whatever was read before the bad value. Find then
 * works on the entries that were read.
 */
#include "halvex/tools/usersettings/FablicateDBSettings.h"

#include "tools/documents/XmlValues.h"
#include "tools/usersettings/LanguageFlagsXml.h"

namespace Halvex::Tools {

using namespace XmlValues;

// The pointer leads into Entries, so it must not be kept across a change to that list or another
// ReadXml. Enabled is not consulted; a caller that honours the switch has to test it.
const FablicateDBEntry* FablicateDBSettings::Find(std::string_view material, double nominalDiameter) const {
  for (const FablicateDBEntry& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return &entry;
  return nullptr;
}

bool FablicateDBSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!ReadLanguageFlags(root, *this) || !TryRead(root, "enabled", Enabled, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Entry")) {
    FablicateDBEntry entry;
    if (!TryRead(node, "material", entry.Material, Presence::Required) ||
        !TryRead(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !TryRead(node, "tool", entry.Tool, Presence::Optional) ||
        !TryRead(node, "allowance", entry.Allowance, Presence::Optional))
      return false;
    Entries.push_back(std::move(entry));
  }
  return true;
}

void FablicateDBSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  SetBool(root, "enabled", Enabled);
  for (const FablicateDBEntry& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    SetText(node, "material", entry.Material);
    SetDouble(node, "diameter", entry.NominalDiameter);
    SetText(node, "tool", entry.Tool);
    SetDouble(node, "allowance", entry.Allowance);
  }
}

}  // namespace Halvex::Tools
