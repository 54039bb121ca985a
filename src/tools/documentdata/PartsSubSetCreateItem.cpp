/*
 * Holds named sub-sets of part ids together with an optional DifferentConnections store, which the
 * object owns. Copying clones the store and comparison looks at its contents, so copies are equal
 * yet independent. The XML methods deal with the sub-sets alone. LoadRoot reads into a temporary
 * object and takes over the result only on success.
 */
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"

#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

// Clones the store if there is one; a source without a store gives a copy without one.
PartsSubSetCreateItem::PartsSubSetCreateItem(const PartsSubSetCreateItem& other)
    : Document<PartsSubSetCreateItem>(other),
      SubSets(other.SubSets),
      DifferentConnections(other.DifferentConnections ? other.DifferentConnections->Clone() : nullptr) {}

PartsSubSetCreateItem& PartsSubSetCreateItem::operator=(const PartsSubSetCreateItem& other) {
  // Self-assignment is skipped, as there is nothing to copy or clone.
  if (this != &other) {
    SubSets = other.SubSets;
    // A copy never shares the store with its source.
    DifferentConnections = other.DifferentConnections ? other.DifferentConnections->Clone() : nullptr;
  }
  return *this;
}

bool operator==(const PartsSubSetCreateItem& a, const PartsSubSetCreateItem& b) {
  if (a.SubSets != b.SubSets) return false;
  // With a store missing on either side, the two are equal only if it is missing on both; past
  // this line both pointers can be dereferenced.
  if (!a.DifferentConnections || !b.DifferentConnections) return !a.DifferentConnections && !b.DifferentConnections;
  return *a.DifferentConnections == *b.DifferentConnections;
}

std::optional<PartsSubSet> PartsSubSetCreateItem::Find(std::string_view name) const {
  return FindBy(SubSets, [](const PartsSubSet& s) { return std::string_view(s.Name); }, name);
}

// A failed read leaves the present sub-sets untouched. DifferentConnections stays as it was in
// either case, since only SubSets is moved over.
bool PartsSubSetCreateItem::LoadRoot(const pugi::xml_node& root) {
  PartsSubSetCreateItem next;
  if (!next.ReadXml(root)) return false;
  SubSets = std::move(next.SubSets);
  return true;
}

bool PartsSubSetCreateItem::ReadXml(const pugi::xml_node& root) {
  SubSets.clear();
  for (pugi::xml_node node : root.children("SubSet")) {
    PartsSubSet subSet;
    subSet.Name = RequiredNonEmpty(node, "name");
    subSet.Purpose = OptionalText(node, "purpose");
    // Part ids keep their file order, and repeats within a sub-set are kept.
    for (pugi::xml_node part : node.children("Part")) subSet.PartIds.push_back(RequiredNonEmpty(part, "id"));
    SubSets.push_back(std::move(subSet));
  }
  RequireUnique(SubSets, [](const PartsSubSet& s) { return s.Name; }, "sub-set name");
  return true;
}

void PartsSubSetCreateItem::WriteXml(pugi::xml_node& root) const {
  // DifferentConnections has a file of its own and is deliberately not written here.
  for (const PartsSubSet& subSet : SubSets) {
    pugi::xml_node node = root.append_child("SubSet");
    SetText(node, "name", subSet.Name);
    SetText(node, "purpose", subSet.Purpose);
    for (const std::string& id : subSet.PartIds) {
      pugi::xml_node part = node.append_child("Part");
      SetText(part, "id", id);
    }
  }
}

}  // namespace Halvex::Tools
