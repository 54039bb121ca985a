#include "halvex/tools/documentdata/LayoutCreateItems.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

const LayoutCreateSet* LayoutCreateItems::SelectedSet() const {
  if (SelectedIndex < 0 || static_cast<size_t>(SelectedIndex) >= Sets.size()) return nullptr;
  return &Sets[static_cast<size_t>(SelectedIndex)];
}

bool LayoutCreateItems::ReadXml(const pugi::xml_node& root) {
  SelectedIndex = ReadInt32(root, "selectedIndex", 0);
  Sets.clear();
  for (pugi::xml_node setNode : root.children("Set")) {
    LayoutCreateSet set;
    set.Name = RequireString(setNode, "name");
    for (pugi::xml_node node : setNode.children("Layout")) {
      LayoutCreateInfo layout;
      layout.Name = RequireString(node, "name");
      layout.PaperSize = ReadString(node, "paperSize", "A1");
      layout.Scale = ReadDouble(node, "scale", 100);
      if (layout.Scale <= 0) return false;
      set.Layouts.push_back(std::move(layout));
    }
    Sets.push_back(std::move(set));
  }
  RequireUnique(Sets, [](const LayoutCreateSet& s) { return s.Name; }, "set name");
  return true;
}

void LayoutCreateItems::WriteXml(pugi::xml_node& root) const {
  WriteInt32(root, "selectedIndex", SelectedIndex);
  for (const LayoutCreateSet& set : Sets) {
    pugi::xml_node setNode = root.append_child("Set");
    WriteString(setNode, "name", set.Name);
    for (const LayoutCreateInfo& layout : set.Layouts) {
      pugi::xml_node node = setNode.append_child("Layout");
      WriteString(node, "name", layout.Name);
      WriteString(node, "paperSize", layout.PaperSize);
      WriteDouble(node, "scale", layout.Scale);
    }
  }
}

}  // namespace Halvex::Tools
