#include "halvex/tools/documentdata/LayerCreateItems.h"

#include "tools/documentdata/XmlValues.h"

namespace Halvex::Tools {

using namespace DocumentDataXml;

const LayerCreateSet* LayerCreateItems::SelectedSet() const {
  if (SelectedIndex < 0 || static_cast<size_t>(SelectedIndex) >= Sets.size()) return nullptr;
  return &Sets[static_cast<size_t>(SelectedIndex)];
}

bool LayerCreateItems::ReadXml(const pugi::xml_node& root) {
  SelectedIndex = ReadInt32(root, "selectedIndex", 0);
  Sets.clear();
  for (pugi::xml_node setNode : root.children("Set")) {
    LayerCreateSet set;
    set.Name = RequireString(setNode, "name");
    for (pugi::xml_node node : setNode.children("Layer")) {
      LayerCreateInfo layer;
      layer.Name = RequireString(node, "name");
      layer.PenColor = ReadInt16(node, "penColor", 7);
      layer.LineType = ReadString(node, "lineType", "Continuous");
      layer.Visible = ReadBoolean(node, "visible", true);
      layer.Locked = ReadBoolean(node, "locked", false);
      set.Layers.push_back(std::move(layer));
    }
    RequireUnique(set.Layers, [](const LayerCreateInfo& l) { return l.Name; }, "layer name");
    Sets.push_back(std::move(set));
  }
  RequireUnique(Sets, [](const LayerCreateSet& s) { return s.Name; }, "set name");
  return true;
}

void LayerCreateItems::WriteXml(pugi::xml_node& root) const {
  WriteInt32(root, "selectedIndex", SelectedIndex);
  for (const LayerCreateSet& set : Sets) {
    pugi::xml_node setNode = root.append_child("Set");
    WriteString(setNode, "name", set.Name);
    for (const LayerCreateInfo& layer : set.Layers) {
      pugi::xml_node node = setNode.append_child("Layer");
      WriteString(node, "name", layer.Name);
      WriteInt32(node, "penColor", layer.PenColor);
      WriteString(node, "lineType", layer.LineType);
      WriteBoolean(node, "visible", layer.Visible);
      WriteBoolean(node, "locked", layer.Locked);
    }
  }
}

}  // namespace Halvex::Tools
