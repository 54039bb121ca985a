#include "halvex/tools/usersettings/CutLengthSettings.h"

#include "tools/usersettings/LanguageFlagsXml.h"
#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

double CutLengthSettings::LengthFor(std::string_view material, double nominalDiameter) const {
  for (const CutLength& entry : Entries)
    if (entry.Material == material && entry.NominalDiameter == nominalDiameter) return entry.Length;
  return DefaultLength;
}

bool CutLengthSettings::ReadXml(const pugi::xml_node& root) {
  CutLengthSettings next;
  if (!ReadLanguageFlags(root, next) || !ReadDouble(root, "defaultLength", next.DefaultLength, Presence::Optional) ||
      !ReadDouble(root, "minimumLength", next.MinimumLength, Presence::Optional))
    return false;
  for (pugi::xml_node node : root.children("Entry")) {
    CutLength entry;
    if (!ReadText(node, "material", entry.Material, Presence::Required) ||
        !ReadDouble(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !ReadDouble(node, "length", entry.Length, Presence::Required))
      return false;
    next.Entries.push_back(std::move(entry));
  }
  *this = std::move(next);
  return true;
}

void CutLengthSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  WriteDouble(root, "defaultLength", DefaultLength);
  WriteDouble(root, "minimumLength", MinimumLength);
  for (const CutLength& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    WriteText(node, "material", entry.Material);
    WriteDouble(node, "diameter", entry.NominalDiameter);
    WriteDouble(node, "length", entry.Length);
  }
}

}  // namespace Halvex::Tools
