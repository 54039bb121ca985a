#pragma once
// Key-to-command bindings of the main window: key texts such as "F4" or "Shift+Up" mapped
// to command identifiers such as "Child.ZoomBar". File format: docs/formats/user-settings.md.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class ShortcutKeys : public Document<ShortcutKeys> {
 public:
  ShortcutKeys() = default;

  // Loads the program's own bindings (the installation's file), replacing all present ones.
  // Returns false, changing nothing, when the file is missing or malformed.
  bool LoadSystem(const std::string& path) { return Load(path); }

  // The command bound to the key; "" when the key has none.
  std::string Item(const std::string& key) const;
  // Binds the key; an empty command removes the binding.
  void SetItem(const std::string& key, const std::string& command);

  // Whether the key has a binding (key texts compare exactly, case included).
  bool Contains(const std::string& key) const { return bindings_.count(key) != 0; }
  // The bound keys, sorted.
  std::vector<std::string> Keys() const;
  // How many keys are bound.
  size_t Count() const { return bindings_.size(); }
  // Removes every binding.
  void Clear() { bindings_.clear(); }

  std::string_view RootElementName() const override { return "ShortcutKeys"; }
  // Replaces the bindings with the root's "Key" elements, each with "name" (required, not
  // empty) and "command" (required; empty means unbound). False, changing nothing, for a
  // missing value or a key bound twice.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one "Key" element per binding, sorted by key.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ShortcutKeys& a, const ShortcutKeys& b) { return a.bindings_ == b.bindings_; }

 private:
  std::map<std::string, std::string> bindings_;
};

}  // namespace Halvex::Tools
