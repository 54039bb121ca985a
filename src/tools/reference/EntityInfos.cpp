/*
 * Keeps entity descriptions in order, with an index from type name to list position, and converts
 * them to and from XML. Reading clears both and sends each entity through Add, which keeps list
 * and index in step. Copies are deep, so changing an entity in one collection leaves the other
 * alone.
 */
#include "halvex/tools/reference/EntityInfos.h"

#include <algorithm>
#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

// With duplicate names the first match wins. The pointer leads into Properties, so it must not be
// used after that vector has changed.
const EntityPropertyInfo* EntityInfo::Property(const std::string& name) const {
  for (const EntityPropertyInfo& property : Properties)
    if (property.Name == name) return &property;
  return nullptr;
}

// The index can be copied as it is, because the clones are pushed in the same order and every
// position still fits.
EntityInfos::EntityInfos(const EntityInfos& other) : Document<EntityInfos>(other), positions_(other.positions_) {
  items_.reserve(other.items_.size());
  for (const auto& item : other.items_) items_.push_back(std::make_shared<EntityInfo>(*item));
}

EntityInfos& EntityInfos::operator=(const EntityInfos& other) {
  if (this != &other) {
    // The copy is finished before this object is touched, so a throw while cloning changes nothing
    // here. The move after it must reach a move assignment; with this overload alone it would call
    // itself without end.
    EntityInfos copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool EntityInfos::ReadXml(const pugi::xml_node& root) {
  Clear();
  for (pugi::xml_node node : root.children("Entity")) {
    auto info = std::make_shared<EntityInfo>();
    info->Type = X::Required(node, "type");
    if (info->Type.empty()) throw std::invalid_argument("empty entity type");
    // An entity with type "Wall" and no name is displayed as "Wall"; properties fall back to their
    // own name in the same way.
    info->DisplayName = X::OptionalText(node, "name", info->Type);
    info->Category = X::OptionalText(node, "category");
    for (pugi::xml_node property : node.children("Property")) {
      EntityPropertyInfo p;
      p.Name = X::Required(property, "name");
      p.DisplayName = X::OptionalText(property, "displayName", p.Name);
      p.ValueType = X::OptionalText(property, "type", "String");
      info->Properties.push_back(std::move(p));
    }
    Add(std::move(info));
  }
  return true;
}

void EntityInfos::WriteXml(pugi::xml_node& root) const {
  for (const auto& info : items_) {
    pugi::xml_node node = root.append_child("Entity");
    X::SetText(node, "type", info->Type);
    X::SetText(node, "name", info->DisplayName);
    if (!info->Category.empty()) X::SetText(node, "category", info->Category);
    for (const EntityPropertyInfo& p : info->Properties) {
      pugi::xml_node property = node.append_child("Property");
      X::SetText(property, "name", p.Name);
      X::SetText(property, "displayName", p.DisplayName);
      X::SetText(property, "type", p.ValueType);
    }
  }
}

std::shared_ptr<EntityInfo> EntityInfos::Item(const std::string& type) const {
  const auto found = positions_.find(type);
  return found == positions_.end() ? nullptr : items_[found->second];
}

void EntityInfos::Add(std::shared_ptr<EntityInfo> info) {
  if (!info) return;
  const auto found = positions_.find(info->Type);
  if (found != positions_.end()) {
    // Replacing in the slot keeps the order and all other positions valid. With Wall at 0 and Door
    // at 1, adding another Wall swaps slot 0 and the size stays 2.
    items_[found->second] = std::move(info);
    return;
  }
  // Indexed before the push: size() is still the position the item will get, and info is empty
  // once it has been moved.
  positions_.emplace(info->Type, items_.size());
  items_.push_back(std::move(info));
}

void EntityInfos::Clear() {
  items_.clear();
  positions_.clear();
}

bool operator==(const EntityInfos& a, const EntityInfos& b) {
  return std::equal(a.items_.begin(), a.items_.end(), b.items_.begin(), b.items_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
