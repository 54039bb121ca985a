/*
 * Looks up a cut length by material and nominal diameter, and carries the table to and from XML.
 * ReadXml resets the object to its defaults, then takes the root values and one entry per Entry
 * node; LengthFor searches those entries and falls back to DefaultLength. WriteXml uses the same
 * attribute names that ReadXml looks for, so the two must change together.
 */
#include "halvex/tools/usersettings/CutLengthSettings.h"

#include "tools/documents/XmlValues.h"
#include "tools/usersettings/LanguageFlagsXml.h"

namespace Halvex::Tools {

using namespace XmlValues;

double CutLengthSettings::LengthFor(std::string_view material, double nominalDiameter) const {
  // Material and diameter must match exactly, with no tolerance, and the first match wins, so a
  // later duplicate entry is never returned.
  for (const CutLength& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return entry.Length;
  // MinimumLength plays no part here: neither an entry's length nor this fallback is raised to it.
  return DefaultLength;
}

bool CutLengthSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!ReadLanguageFlags(root, *this) || !TryRead(root, "defaultLength", DefaultLength, Presence::Optional) ||
      !TryRead(root, "minimumLength", MinimumLength, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Entry")) {
    CutLength entry;
    if (!TryRead(node, "material", entry.Material, Presence::Required) ||
        !TryRead(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !TryRead(node, "length", entry.Length, Presence::Required))
      return false;
    Entries.push_back(std::move(entry));
  }
  return true;
}

void CutLengthSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  SetDouble(root, "defaultLength", DefaultLength);
  SetDouble(root, "minimumLength", MinimumLength);
  for (const CutLength& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    SetText(node, "material", entry.Material);
    SetDouble(node, "diameter", entry.NominalDiameter);
    SetDouble(node, "length", entry.Length);
  }
}

}  // namespace Halvex::Tools
