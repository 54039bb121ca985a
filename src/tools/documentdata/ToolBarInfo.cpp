/*
 * Reads and writes a flag and an ordered list of command ids as XML, one Command element per id,
 * so the list order is the element order both ways.
 */
#include "halvex/tools/documentdata/ToolBarInfo.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

bool ToolBarInfo::ReadXml(const pugi::xml_node& root) {
  ShowBelowRibbon = OptionalBool(root, "showBelowRibbon", false);
  // Without this, a second read would add its ids to those of the first.
  Commands.clear();
  for (pugi::xml_node command : root.children("Command")) Commands.push_back(RequiredNonEmpty(command, "id"));
  return true;
}

void ToolBarInfo::WriteXml(pugi::xml_node& root) const {
  SetBool(root, "showBelowRibbon", ShowBelowRibbon);
  for (const std::string& command : Commands) {
    pugi::xml_node node = root.append_child("Command");
    SetText(node, "id", command);
  }
}

}  // namespace Halvex::Tools
