/*
 * Holds named sets of layers to create, plus the index of the selected set, and moves them to and
 * from XML. ReadXml rebuilds the sets but takes the index as it is; SelectedSet checks it when
 * asked. WriteXml keeps the order of the sets, on which the meaning of the index depends.
 */
#include "halvex/tools/documentdata/LayerCreateItems.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// Points into Sets, so the result is good only until Sets is changed or read again. With two sets,
// index 0 or 1 gives a set, while -1 or 2 gives nullptr.
const LayerCreateSet* LayerCreateItems::SelectedSet() const {
  if (SelectedIndex < 0 || static_cast<size_t>(SelectedIndex) >= Sets.size()) return nullptr;
  return &Sets[static_cast<size_t>(SelectedIndex)];
}

bool LayerCreateItems::ReadXml(const pugi::xml_node& root) {
  SelectedIndex = OptionalInt(root, "selectedIndex", 0);
  Sets.clear();
  for (pugi::xml_node setNode : root.children("Set")) {
    LayerCreateSet set;
    set.Name = RequiredNonEmpty(setNode, "name");
    for (pugi::xml_node node : setNode.children("Layer")) {
      LayerCreateInfo layer;
      layer.Name = RequiredNonEmpty(node, "name");
      layer.PenColor = OptionalInt16(node, "penColor", 7);
      layer.LineType = OptionalText(node, "lineType", "Continuous");
      layer.Visible = OptionalBool(node, "visible", true);
      layer.Locked = OptionalBool(node, "locked", false);
      set.Layers.push_back(std::move(layer));
    }
    // Layer names must differ within one set only; two sets may both have a layer of the same
    // name.
    RequireUnique(set.Layers, [](const LayerCreateInfo& l) { return l.Name; }, "layer name");
    Sets.push_back(std::move(set));
  }
  RequireUnique(Sets, [](const LayerCreateSet& s) { return s.Name; }, "set name");
  return true;
}

void LayerCreateItems::WriteXml(pugi::xml_node& root) const {
  SetInt(root, "selectedIndex", SelectedIndex);
  for (const LayerCreateSet& set : Sets) {
    pugi::xml_node setNode = root.append_child("Set");
    SetText(setNode, "name", set.Name);
    for (const LayerCreateInfo& layer : set.Layers) {
      pugi::xml_node node = setNode.append_child("Layer");
      SetText(node, "name", layer.Name);
      SetInt(node, "penColor", layer.PenColor);
      SetText(node, "lineType", layer.LineType);
      SetBool(node, "visible", layer.Visible);
      SetBool(node, "locked", layer.Locked);
    }
  }
}

}  // namespace Halvex::Tools
