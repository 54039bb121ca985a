/*
 * Keeps weld data by material and nominal diameter with an on/off flag and language flags, and
 * carries them to and from XML. Reading begins from Defaults() and adds the file's entries in
 * order, which is also the order Find searches.
 */
#include "halvex/tools/usersettings/WeldDBSettings.h"

#include "tools/documents/XmlValues.h"
#include "tools/usersettings/LanguageFlagsXml.h"

namespace Halvex::Tools {

using namespace XmlValues;

// Returns a pointer into Entries, or null when nothing matches exactly. Adding entries or calling
// ReadXml can make the pointer invalid, so it should not be kept.
const WeldDBEntry* WeldDBSettings::Find(std::string_view material, double nominalDiameter) const {
  for (const WeldDBEntry& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return &entry;
  return nullptr;
}

bool WeldDBSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!ReadLanguageFlags(root, *this) || !TryRead(root, "enabled", Enabled, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Entry")) {
    WeldDBEntry entry;
    // Method and passes may be left out and then keep the values of a new WeldDBEntry. The range
    // test comes last, after passes has been read; a value of 0 rejects the whole file.
    if (!TryRead(node, "material", entry.Material, Presence::Required) ||
        !TryRead(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !TryRead(node, "thickness", entry.WallThickness, Presence::Required) ||
        !TryRead(node, "method", entry.Method, Presence::Optional) ||
        !TryRead(node, "passes", entry.Passes, Presence::Optional) || entry.Passes < 1)
      return false;
    Entries.push_back(std::move(entry));
  }
  return true;
}

void WeldDBSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  SetBool(root, "enabled", Enabled);
  for (const WeldDBEntry& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    SetText(node, "material", entry.Material);
    SetDouble(node, "diameter", entry.NominalDiameter);
    SetDouble(node, "thickness", entry.WallThickness);
    SetText(node, "method", entry.Method);
    SetInt(node, "passes", entry.Passes);
  }
}

}  // namespace Halvex::Tools
