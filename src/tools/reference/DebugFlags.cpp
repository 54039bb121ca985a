/*
 * Reads and writes a master switch and a table of named on/off flags as XML, and looks flags up by
 * name. A lookup consults the table alone, so it can give true while the switch is off.
 */
#include "halvex/tools/reference/DebugFlags.h"

#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

bool DebugFlags::ReadXml(const pugi::xml_node& root) {
  // Merges: what the file does not name keeps its present value.
  if (const std::optional<bool> enabled = X::OptionalBoolean(root, "enabled")) enabled_ = *enabled;
  for (pugi::xml_node node : root.children("Flag")) {
    const std::string_view name = X::Required(node, "name");
    if (name.empty()) throw std::invalid_argument("empty flag name");
    // A flag listed without a value counts as on; when a name is repeated, the last one read wins.
    flags_[std::string(name)] = X::OptionalBool(node, "value", true);
  }
  return true;
}

void DebugFlags::WriteXml(pugi::xml_node& root) const {
  X::SetBool(root, "enabled", enabled_);
  for (const auto& [name, value] : flags_) {
    pugi::xml_node node = root.append_child("Flag");
    X::SetText(node, "name", name);
    X::SetBool(node, "value", value);
  }
}

bool DebugFlags::Flag(const std::string& name) const {
  const auto found = flags_.find(name);
  // An unlisted name gives the same answer as a flag stored as off.
  return found != flags_.end() && found->second;
}

}  // namespace Halvex::Tools
