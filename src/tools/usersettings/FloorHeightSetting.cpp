/*
 * Holds a list of floors in ascending level order and finds the floor that a given level belongs
 * to. ReadXml enforces the order that FloorAt depends on, so code that fills Floors in another way
 * must keep it too. The static LookUp flag is shared by the whole program and is not part of the
 * XML.
 */
#include "halvex/tools/usersettings/FloorHeightSetting.h"

#include "halvex/testing/ResetRegistry.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {

// Registered during static initialization, so that a reset puts the shared LookUp flag back to
// true.
const bool registered = Halvex::Testing::RegisterReset([] { FloorHeightSetting::LookUp = true; });

}  // namespace

std::optional<FloorHeight> FloorHeightSetting::FloorAt(double level) const {
  std::optional<FloorHeight> found;
  for (const FloorHeight& floor : Floors) {
    // Stopping at the first higher floor leaves the last one at or below the level: with floors at
    // 0, 3000 and 6000, a level of 4500 gives the one at 3000, and -1 gives none.
    if (floor.Level > level) break;
    found = floor;
  }
  return found;
}

bool FloorHeightSetting::ReadXml(const pugi::xml_node& root) {
  *this = Defaults();
  for (pugi::xml_node node : root.children("Floor")) {
    FloorHeight floor;
    if (!TryRead(node, "name", floor.Name, Presence::Required) ||
        !TryRead(node, "level", floor.Level, Presence::Required) ||
        !TryRead(node, "ceilingHeight", floor.CeilingHeight, Presence::Optional))
      return false;
    // FloorAt relies on ascending levels; two floors at one level cannot both be found.
    if (!Floors.empty() && floor.Level <= Floors.back().Level) return false;
    Floors.push_back(std::move(floor));
  }
  return true;
}

void FloorHeightSetting::WriteXml(pugi::xml_node& root) const {
  for (const FloorHeight& floor : Floors) {
    pugi::xml_node node = root.append_child("Floor");
    SetText(node, "name", floor.Name);
    SetDouble(node, "level", floor.Level);
    SetDouble(node, "ceilingHeight", floor.CeilingHeight);
  }
}

}  // namespace Halvex::Tools
