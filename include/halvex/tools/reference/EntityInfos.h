#pragma once
// The entity types of the drawing with their display names and the properties each offers.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One property an entity type offers: its key, display name and value type.
struct EntityPropertyInfo {
  std::string Name;         // the property's key
  std::string DisplayName;  // shown to the user
  std::string ValueType;    // "String", "Double", "Int32", "Boolean", ...

  friend bool operator==(const EntityPropertyInfo&, const EntityPropertyInfo&) = default;
};

// One entity type: its key, display name, category and properties in file order.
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
  // A deep copy: the copy's entries are new objects, not shared with the other list.
  EntityInfos(const EntityInfos& other);
  // Replaces the content with a deep copy of the other's.
  EntityInfos& operator=(const EntityInfos& other);
  EntityInfos(EntityInfos&&) noexcept = default;
  EntityInfos& operator=(EntityInfos&&) noexcept = default;

  std::string_view RootElementName() const override { return "EntityInfos"; }
  // Replaces the list with the root's <Entity> children (type required and not empty; name
  // defaults to the type, category optional) and their <Property> children (name required;
  // displayName defaults to the name, type to "String"). A repeated type replaces the earlier.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every entity type in order with its properties; the category only when set.
  void WriteXml(pugi::xml_node& root) const override;

  // The entity type's information, or null.
  std::shared_ptr<EntityInfo> Item(const std::string& type) const;
  // Whether an entity type of exactly that key is listed.
  bool Contains(const std::string& type) const { return positions_.count(type) != 0; }
  // Appends the entity type (shared, not copied), or puts it in the place of the listed type
  // with the same key. A null info is ignored.
  void Add(std::shared_ptr<EntityInfo> info);
  // The number of entity types.
  size_t Count() const { return items_.size(); }
  // In file order.
  const std::vector<std::shared_ptr<EntityInfo>>& Items() const { return items_; }
  // Removes every entity type.
  void Clear();

  friend bool operator==(const EntityInfos& a, const EntityInfos& b);

 private:
  std::vector<std::shared_ptr<EntityInfo>> items_;
  std::unordered_map<std::string, size_t> positions_;
};

}  // namespace Halvex::Tools
