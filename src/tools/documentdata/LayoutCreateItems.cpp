/*
 * Holds named sets of layouts to create, each layout with a paper size and scale, and moves them
 * to and from XML. The selected set is kept as an index into the list, so reordering Sets changes
 * what SelectedSet returns.
 */
#include "halvex/tools/documentdata/LayoutCreateItems.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// Returns nullptr for an index outside the list, which includes any index when there are no sets.
// The pointer refers to an element of Sets and must not be kept across a change to it.
const LayoutCreateSet* LayoutCreateItems::SelectedSet() const {
  if (SelectedIndex < 0 || static_cast<size_t>(SelectedIndex) >= Sets.size()) return nullptr;
  return &Sets[static_cast<size_t>(SelectedIndex)];
}

bool LayoutCreateItems::ReadXml(const pugi::xml_node& root) {
  SelectedIndex = OptionalInt(root, "selectedIndex", 0);
  Sets.clear();
  for (pugi::xml_node setNode : root.children("Set")) {
    LayoutCreateSet set;
    set.Name = RequiredNonEmpty(setNode, "name");
    for (pugi::xml_node node : setNode.children("Layout")) {
      LayoutCreateInfo layout;
      layout.Name = RequiredNonEmpty(node, "name");
      layout.PaperSize = OptionalText(node, "paperSize", "A1");
      layout.Scale = OptionalDouble(node, "scale", 100);
      // Written as a negation so that NaN is refused along with zero and negative scales.
      if (!(layout.Scale > 0)) return false;
      set.Layouts.push_back(std::move(layout));
    }
    Sets.push_back(std::move(set));
  }
  // Only set names must differ; layouts within a set are not compared.
  RequireUnique(Sets, [](const LayoutCreateSet& s) { return s.Name; }, "set name");
  return true;
}

void LayoutCreateItems::WriteXml(pugi::xml_node& root) const {
  SetInt(root, "selectedIndex", SelectedIndex);
  for (const LayoutCreateSet& set : Sets) {
    pugi::xml_node setNode = root.append_child("Set");
    SetText(setNode, "name", set.Name);
    for (const LayoutCreateInfo& layout : set.Layouts) {
      pugi::xml_node node = setNode.append_child("Layout");
      SetText(node, "name", layout.Name);
      SetText(node, "paperSize", layout.PaperSize);
      SetDouble(node, "scale", layout.Scale);
    }
  }
}

}  // namespace Halvex::Tools
