/*
 * Keeps tool tip texts by command, in the order in which the commands were first set, with an
 * index from command to place in the list. A lookup tries the command's own text first and then
 * the name from CommandInfos, if one is attached.
 */
#include "halvex/tools/reference/ToolTipInfos.h"

#include <stdexcept>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

bool ToolTipInfos::ReadXml(const pugi::xml_node& root) {
  tips_.clear();
  positions_.clear();
  for (pugi::xml_node node : root.children("ToolTip")) {
    const std::string_view command = X::Required(node, "command");
    if (command.empty()) throw std::invalid_argument("empty command");
    SetToolTip(std::string(command), node.text().get());
  }
  return true;
}

void ToolTipInfos::WriteXml(pugi::xml_node& root) const {
  for (const auto& [command, text] : tips_) {
    pugi::xml_node node = root.append_child("ToolTip");
    X::SetText(node, "command", command);
    node.text().set(text.c_str());
  }
}

std::optional<std::string> ToolTipInfos::OwnToolTip(const std::string& command) const {
  const auto found = positions_.find(command);
  if (found == positions_.end()) return std::nullopt;
  return tips_[found->second].second;
}

std::optional<std::string> ToolTipInfos::ToolTip(const std::string& command) const {
  // An empty own text counts as none here, though OwnToolTip still returns it.
  if (auto own = OwnToolTip(command); own && !own->empty()) return own;
  if (CommandInfos)
    if (auto info = CommandInfos->Item(command)) return info->Name;
  return std::nullopt;
}

void ToolTipInfos::SetToolTip(const std::string& command, const std::string& text) {
  const auto found = positions_.find(command);
  if (found != positions_.end()) {
    tips_[found->second].second = text;
    return;
  }
  // The index entry is made first, while tips_.size() is still the position the new text will get.
  positions_.emplace(command, tips_.size());
  tips_.emplace_back(command, text);
}

}  // namespace Halvex::Tools
