/*
 * Maps shortcut keys to commands and moves the bindings to and from XML. SetItem and ReadXml both
 * keep empty commands out of the map, so an empty result from Item means that the key is unbound.
 * The map is sorted, which makes Keys and WriteXml deliver the bindings in key order.
 */
#include "halvex/tools/usersettings/ShortcutKeys.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

std::string ShortcutKeys::Item(const std::string& key) const {
  auto found = bindings_.find(key);
  return found == bindings_.end() ? std::string() : found->second;
}

// Assigning a command to a bound key replaces the old one; an empty command removes the binding.
void ShortcutKeys::SetItem(const std::string& key, const std::string& command) {
  if (command.empty())
    bindings_.erase(key);
  else
    bindings_[key] = command;
}

std::vector<std::string> ShortcutKeys::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(bindings_.size());
  for (const auto& binding : bindings_) keys.push_back(binding.first);
  return keys;
}

bool ShortcutKeys::ReadXml(const pugi::xml_node& root) {
  // Collected apart from bindings_, so that a failed read leaves the current shortcuts in force.
  std::map<std::string, std::string> bindings;
  for (pugi::xml_node node : root.children("Key")) {
    std::string key;
    std::string command;
    if (!TryRead(node, "name", key, Presence::Required) || !TryRead(node, "command", command, Presence::Required) ||
        key.empty())
      return false;
    // A key bound twice is ambiguous: which command would run depends on the reader.
    if (!bindings.emplace(key, command).second) return false;
  }
  // An empty command in the file means "unbound", as SetItem treats it.
  std::erase_if(bindings, [](const auto& binding) { return binding.second.empty(); });
  // Empty commands are removed only after the loop, so a key listed once with an empty command and
  // once with a real one still counts as bound twice.
  bindings_ = std::move(bindings);
  return true;
}

void ShortcutKeys::WriteXml(pugi::xml_node& root) const {
  for (const auto& [key, command] : bindings_) {
    pugi::xml_node node = root.append_child("Key");
    SetText(node, "name", key);
    SetText(node, "command", command);
  }
}

}  // namespace Halvex::Tools
