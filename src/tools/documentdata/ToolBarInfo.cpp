#include "halvex/tools/documentdata/ToolBarInfo.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

bool ToolBarInfo::ReadXml(const pugi::xml_node& root) {
  ShowBelowRibbon = ReadBoolean(root, "showBelowRibbon", false);
  Commands.clear();
  for (pugi::xml_node command : root.children("Command")) Commands.push_back(RequireString(command, "id"));
  return true;
}

void ToolBarInfo::WriteXml(pugi::xml_node& root) const {
  WriteBoolean(root, "showBelowRibbon", ShowBelowRibbon);
  for (const std::string& command : Commands) {
    pugi::xml_node node = root.append_child("Command");
    WriteString(node, "id", command);
  }
}

}  // namespace Halvex::Tools
