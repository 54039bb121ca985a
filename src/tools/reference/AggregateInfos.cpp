/*
 * Keeps a list of aggregate descriptions, looked up by exact name, and converts it from and to
 * XML. ReadXml goes through Add, so names stay unique.
 */
#include "halvex/tools/reference/AggregateInfos.h"

#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

bool AggregateInfos::ReadXml(const pugi::xml_node& root) {
  items_.clear();
  for (pugi::xml_node node : root.children("Aggregate")) {
    AggregateInfo info;
    info.Name = X::Required(node, "name");
    if (info.Name.empty()) throw std::invalid_argument("empty aggregate name");
    // Without a display name the plain name is shown instead.
    info.DisplayName = X::OptionalText(node, "displayName", info.Name);
    info.Extension = X::OptionalText(node, "extension");
    Add(info);
  }
  return true;
}

void AggregateInfos::WriteXml(pugi::xml_node& root) const {
  for (const AggregateInfo& info : items_) {
    pugi::xml_node node = root.append_child("Aggregate");
    X::SetText(node, "name", info.Name);
    X::SetText(node, "displayName", info.DisplayName);
    if (!info.Extension.empty()) X::SetText(node, "extension", info.Extension);
  }
}

// The result points into the list; ReadXml clears the list and so ends its life.
const AggregateInfo* AggregateInfos::Item(const std::string& name) const {
  for (const AggregateInfo& info : items_)
    if (info.Name == name) return &info;
  return nullptr;
}

void AggregateInfos::Add(const AggregateInfo& info) {
  for (AggregateInfo& existing : items_)
    if (existing.Name == info.Name) {
      // A later entry with the same name replaces the earlier one but keeps its place in the
      // order.
      existing = info;
      return;
    }
  items_.push_back(info);
}

}  // namespace Halvex::Tools
