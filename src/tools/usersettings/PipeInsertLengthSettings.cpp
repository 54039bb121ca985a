#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"

#include "tools/usersettings/LanguageFlagsXml.h"
#include "tools/usersettings/XmlValues.h"

namespace Halvex::Tools {

using namespace UserSettingsXml;

std::optional<double> PipeInsertLengthSettings::Find(std::string_view material, std::string_view connection,
                                                     double nominalDiameter) const {
  for (const PipeInsertLength& entry : Entries)
    if (entry.Material == material && entry.Connection == connection && entry.NominalDiameter == nominalDiameter)
      return entry.Length;
  return std::nullopt;
}

bool PipeInsertLengthSettings::ReadXml(const pugi::xml_node& root) {
  PipeInsertLengthSettings next;
  if (!ReadLanguageFlags(root, next) || !ReadBool(root, "enabled", next.Enabled, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Entry")) {
    PipeInsertLength entry;
    if (!ReadText(node, "material", entry.Material, Presence::Required) ||
        !ReadText(node, "connection", entry.Connection, Presence::Required) ||
        !ReadDouble(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !ReadDouble(node, "length", entry.Length, Presence::Required))
      return false;
    next.Entries.push_back(std::move(entry));
  }
  *this = std::move(next);
  return true;
}

void PipeInsertLengthSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  WriteBool(root, "enabled", Enabled);
  for (const PipeInsertLength& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    WriteText(node, "material", entry.Material);
    WriteText(node, "connection", entry.Connection);
    WriteDouble(node, "diameter", entry.NominalDiameter);
    WriteDouble(node, "length", entry.Length);
  }
}

}  // namespace Halvex::Tools
