#pragma once
// The entity types of the drawing with their display names and the properties each offers.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct EntityPropertyInfo {
  std::string Name;         // the property's key
  std::string DisplayName;  // shown to the user
  std::string ValueType;    // "String", "Double", "Int32", "Boolean", ...

  friend bool operator==(const EntityPropertyInfo&, const EntityPropertyInfo&) = default;
};

struct EntityInfo {
  std::string Type;         // the entity type's key ("Pipe", "Duct", ...)
  std::string DisplayName;
  std::string Category;     // e.g. "Piping", "Ducting", "Electric"
  std::vector<EntityPropertyInfo> Properties;

  // The property of that name, or null.
  const EntityPropertyInfo* Property(const std::string& name) const;
  friend bool operator==(const EntityInfo&, const EntityInfo&) = default;
};

class EntityInfos : public Document<EntityInfos> {
 public:
  EntityInfos() = default;
  EntityInfos(const EntityInfos& other);
  EntityInfos& operator=(const EntityInfos& other);
  EntityInfos(EntityInfos&&) noexcept = default;
  EntityInfos& operator=(EntityInfos&&) noexcept = default;

  std::string_view RootElementName() const override { return "EntityInfos"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  // The entity type's information, or null.
  std::shared_ptr<EntityInfo> Item(const std::string& type) const;
  bool Contains(const std::string& type) const { return positions_.count(type) != 0; }
  void Add(std::shared_ptr<EntityInfo> info);
  size_t Count() const { return items_.size(); }
  // In file order.
  const std::vector<std::shared_ptr<EntityInfo>>& Items() const { return items_; }
  void Clear();

  friend bool operator==(const EntityInfos& a, const EntityInfos& b);

 private:
  std::vector<std::shared_ptr<EntityInfo>> items_;
  std::unordered_map<std::string, size_t> positions_;
};

}  // namespace Halvex::Tools
