/*
 * Keeps named sets of pen widths and the name of the current one, and converts both to and from
 * XML. CurrentSetName is plain text that Add, Remove and Clear leave alone, so it can name a set
 * that is not in the list; ContainsSetName tells whether a name is there. Reset replaces
 * everything with a single standard set.
 */
#include "halvex/tools/reference/PrintPenWidths.h"

#include <algorithm>
#include <stdexcept>

#include "tools/documents/XmlValues.h"
#include "tools/reference/NamedSets.h"
#include "halvex/tools/reference/Widths.h"

namespace Halvex::Tools {

namespace X = XmlValues;

PrintPenWidths::PrintPenWidths(const PrintPenWidths& other)
    : Document<PrintPenWidths>(other), CurrentSetName(other.CurrentSetName) {
  sets_.reserve(other.sets_.size());
  // Clones the set, so that SetWidth through one collection does not reach the other.
  for (const auto& set : other.sets_) sets_.push_back(std::make_shared<PrintPenWidth>(*set));
}

PrintPenWidths& PrintPenWidths::operator=(const PrintPenWidths& other) {
  if (this != &other) {
    PrintPenWidths copy(other);
    *this = std::move(copy);
  }
  return *this;
}

std::string PrintPenWidths::StandardSetName() { return "Standard"; }

bool PrintPenWidths::ReadXml(const pugi::xml_node& root) {
  sets_.clear();
  // Without the attribute the standard name is taken, whether or not the file holds a set of that
  // name.
  CurrentSetName = X::OptionalText(root, "current", StandardSetName());
  for (pugi::xml_node node : root.children("Set")) {
    auto set = std::make_shared<PrintPenWidth>(std::string(X::Required(node, "name")));
    if (set->Name.empty()) throw std::invalid_argument("empty set name");
    for (pugi::xml_node pen : node.children("Pen")) {
      const double width = X::RequiredDouble(pen, "width");
      // Written as a negation to catch NaN as well, since NaN < 0.0 is false. So -0.1 and NaN
      // throw, and 0 passes.
      if (!(width >= 0.0)) throw std::invalid_argument("negative width");
      set->SetWidth(X::RequiredInt(pen, "number", 0, INT16_MAX), width);
    }
    Add(std::move(set));
  }
  return true;
}

void PrintPenWidths::WriteXml(pugi::xml_node& root) const {
  X::SetText(root, "current", CurrentSetName);
  for (const auto& set : sets_) {
    pugi::xml_node node = root.append_child("Set");
    X::SetText(node, "name", set->Name);
    for (const auto& [number, width] : set->Widths()) {
      pugi::xml_node pen = node.append_child("Pen");
      X::SetInt(pen, "number", number);
      X::SetDouble(pen, "width", width);
    }
  }
}

void PrintPenWidths::Reset(const Widths& widths) {
  // Filled completely before sets_ is cleared, so a throw on the way leaves the old sets in place.
  auto standard = std::make_shared<PrintPenWidth>(StandardSetName());
  // The index of the item becomes the pen number: index 3 with width 0.25 makes pen 3 0.25 wide.
  for (const WidthItem& item : widths.Items()) standard->SetWidth(item.Index, item.Width);
  sets_.clear();
  sets_.push_back(std::move(standard));
  // The former current set is gone by now, so the name has to follow the one set that is left.
  CurrentSetName = StandardSetName();
}

bool PrintPenWidths::ContainsSetName(const std::string& name) const { return Item(name) != nullptr; }

std::shared_ptr<PrintPenWidth> PrintPenWidths::Item(const std::string& name) const {
  return Detail::FindNamedSet(sets_, name);
}

void PrintPenWidths::Add(std::shared_ptr<PrintPenWidth> set) { Detail::AddNamedSet(sets_, std::move(set)); }

bool PrintPenWidths::Remove(const std::string& name) { return Detail::RemoveNamedSet(sets_, name); }

void PrintPenWidths::Clear() { sets_.clear(); }

bool operator==(const PrintPenWidths& a, const PrintPenWidths& b) {
  // Two collections with equal sets still differ when another set is current.
  return a.CurrentSetName == b.CurrentSetName &&
         std::equal(a.sets_.begin(), a.sets_.end(), b.sets_.begin(), b.sets_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
