/*
 * Looks up a pipe insert length by material, connection and nominal diameter, and carries the
 * table to and from XML. ReadXml replaces the whole object, beginning with the language flags and
 * the switch, and then adds the entries in document order. That order matters to Find, which
 * returns the first match.
 */
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"

#include "tools/documents/XmlValues.h"
#include "tools/usersettings/LanguageFlagsXml.h"

namespace Halvex::Tools {

using namespace XmlValues;

// An absent combination gives no value, which keeps it distinct from an entry whose length is 0.
// Enabled is not tested here, so a caller that honours the switch must do so.
std::optional<double> PipeInsertLengthSettings::Find(std::string_view material, std::string_view connection,
                                                     double nominalDiameter) const {
  for (const PipeInsertLength& entry : Entries)
    if (entry.Material == material && entry.Connection == connection && entry.NominalDiameter == nominalDiameter)
      return entry.Length;
  return std::nullopt;
}

bool PipeInsertLengthSettings::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  if (!ReadLanguageFlags(root, *this) || !TryRead(root, "enabled", Enabled, Presence::Optional)) return false;
  for (pugi::xml_node node : root.children("Entry")) {
    PipeInsertLength entry;
    // Length is required as well as the three lookup keys, so an entry without one fails the whole
    // read.
    if (!TryRead(node, "material", entry.Material, Presence::Required) ||
        !TryRead(node, "connection", entry.Connection, Presence::Required) ||
        !TryRead(node, "diameter", entry.NominalDiameter, Presence::Required) ||
        !TryRead(node, "length", entry.Length, Presence::Required))
      return false;
    Entries.push_back(std::move(entry));
  }
  return true;
}

void PipeInsertLengthSettings::WriteXml(pugi::xml_node& root) const {
  WriteLanguageFlags(root, *this);
  SetBool(root, "enabled", Enabled);
  for (const PipeInsertLength& entry : Entries) {
    pugi::xml_node node = root.append_child("Entry");
    SetText(node, "material", entry.Material);
    SetText(node, "connection", entry.Connection);
    SetDouble(node, "diameter", entry.NominalDiameter);
    SetDouble(node, "length", entry.Length);
  }
}

}  // namespace Halvex::Tools
