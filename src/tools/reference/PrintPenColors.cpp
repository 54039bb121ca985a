/*
 * Keeps named sets of pen colors in order and converts them to and from XML. Adding, finding and
 * removing go through the helpers in NamedSets.h, and reading adds its sets the same way, so a
 * name repeated in the file replaces the earlier set in its place.
 */
#include "halvex/tools/reference/PrintPenColors.h"

#include <algorithm>
#include <stdexcept>

#include "tools/documents/XmlValues.h"
#include "tools/reference/NamedSets.h"

namespace Halvex::Tools {

namespace X = XmlValues;
// Reference files are installation files that people edit by hand.
constexpr X::Reading tolerant = X::Reading::Tolerant;

PrintPenColors::PrintPenColors(const PrintPenColors& other) : Document<PrintPenColors>(other) {
  sets_.reserve(other.sets_.size());
  // Callers get the set objects themselves from Item, so sharing them between two collections
  // would let a change in one show in the other.
  for (const auto& set : other.sets_) sets_.push_back(std::make_shared<PrintPenColor>(*set));
}

PrintPenColors& PrintPenColors::operator=(const PrintPenColors& other) {
  if (this != &other) {
    PrintPenColors copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool PrintPenColors::ReadXml(const pugi::xml_node& root) {
  // Reading replaces rather than merges. A throw on a bad node leaves the sets added before it.
  sets_.clear();
  for (pugi::xml_node node : root.children("Set")) {
    auto set = std::make_shared<PrintPenColor>(std::string(X::Required(node, "name")));
    if (set->Name.empty()) throw std::invalid_argument("empty set name");
    set->Monochrome = X::OptionalBool(node, "monochrome", false);
    for (pugi::xml_node pen : node.children("Pen")) {
      const int32_t number = X::RequiredInt(pen, "number", 0, INT16_MAX);
      // Bare is also the form WriteXml formats with; the two must agree for a written file to be
      // read back.
      set->SetColor(number, X::ParseColor(X::Required(pen, "argb"), X::ColorText::Bare, tolerant));
    }
    Add(std::move(set));
  }
  return true;
}

void PrintPenColors::WriteXml(pugi::xml_node& root) const {
  for (const auto& set : sets_) {
    pugi::xml_node node = root.append_child("Set");
    X::SetText(node, "name", set->Name);
    X::SetBool(node, "monochrome", set->Monochrome);
    for (const auto& [number, color] : set->Colors()) {
      pugi::xml_node pen = node.append_child("Pen");
      X::SetInt(pen, "number", number);
      X::SetText(pen, "argb", X::FormatColor(color, X::ColorText::Bare));
    }
  }
}

std::shared_ptr<PrintPenColor> PrintPenColors::Item(const std::string& name) const {
  return Detail::FindNamedSet(sets_, name);
}

// A null set is ignored. Names are compared only at this moment, so renaming a set afterwards is
// not checked against the others.
void PrintPenColors::Add(std::shared_ptr<PrintPenColor> set) { Detail::AddNamedSet(sets_, std::move(set)); }

bool PrintPenColors::Remove(const std::string& name) { return Detail::RemoveNamedSet(sets_, name); }

void PrintPenColors::Clear() { sets_.clear(); }

bool operator==(const PrintPenColors& a, const PrintPenColors& b) {
  // Order counts, so sets A, B differ from B, A. Passing both end iterators makes lists of
  // different length unequal instead of reading past the shorter one.
  return std::equal(a.sets_.begin(), a.sets_.end(), b.sets_.begin(), b.sets_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
