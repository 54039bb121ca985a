/*
 * Reads command descriptions from XML and picks one entry per command according to a set of option
 * words. entries_ holds everything that was read; Select derives from it order_, the chosen
 * positions in sequence, and selected_, which finds a position by command id. Item and Commands
 * answer from that selection, while WriteXml and the comparison use all entries. The option words
 * must be in place before ReadXml runs, because it ends with Select.
 */
#include "halvex/tools/reference/CommandInfos.h"

#include <algorithm>
#include <istream>
#include <stdexcept>

#include "PathsAndWords.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

// order_ and selected_ hold positions rather than pointers, so they fit the copied entries as they
// are.
CommandInfos::CommandInfos(const CommandInfos& other)
    : Document<CommandInfos>(other), optionWords_(other.optionWords_), order_(other.order_), selected_(other.selected_) {
  entries_.reserve(other.entries_.size());
  for (const auto& entry : other.entries_) entries_.push_back(std::make_shared<CommandInfo>(*entry));
}

CommandInfos& CommandInfos::operator=(const CommandInfos& other) {
  if (this != &other) {
    // Copying first means that a failure leaves this object unchanged.
    CommandInfos copy(other);
    *this = std::move(copy);
  }
  return *this;
}

bool CommandInfos::Load(std::istream* stream, const std::vector<std::string>& optionWords) {
  if (stream == nullptr) return false;
  // The words travel with the copy that the load fills, so the selection uses them; on a
  // failed load the previous words come back with the previous content.
  const std::vector<std::string> previous = optionWords_;
  optionWords_ = optionWords;
  if (DataDocument::Load(*stream)) return true;
  optionWords_ = previous;
  return false;
}

bool CommandInfos::ReadXml(const pugi::xml_node& root) {
  entries_.clear();
  for (pugi::xml_node node : root.children("Command")) {
    auto info = std::make_shared<CommandInfo>();
    info->Command = X::Required(node, "id");
    if (info->Command.empty()) throw std::invalid_argument("empty command id");
    info->Name = X::OptionalText(node, "name");
    info->Description = X::OptionalText(node, "description");
    info->ImageKey = X::OptionalText(node, "image");
    info->Options = ReferenceText::SplitWords(X::OptionalText(node, "options"));
    entries_.push_back(std::move(info));
  }
  // Needs the complete list, since a later entry can displace an earlier one.
  Select();
  return true;
}

// Goes through the entries in file order. An entry without options is general and always a
// candidate; one with options takes part only if at least one of its words is among optionWords_.
// Between entries of the same rank the first wins, and a general entry never displaces a specific
// one.
void CommandInfos::Select() {
  order_.clear();
  selected_.clear();
  const auto selects = [this](const CommandInfo& info) {
    return std::any_of(info.Options.begin(), info.Options.end(), [this](const std::string& word) {
      return std::find(optionWords_.begin(), optionWords_.end(), word) != optionWords_.end();
    });
  };
  for (size_t i = 0; i < entries_.size(); ++i) {
    const CommandInfo& info = *entries_[i];
    const bool specific = !info.Options.empty();
    if (specific && !selects(info)) continue;
    const auto found = selected_.find(info.Command);
    if (found == selected_.end()) {
      selected_.emplace(info.Command, i);
      order_.push_back(i);
    } else if (specific && entries_[found->second]->Options.empty()) {
      // An entry chosen by an option word wins over the general entry of the command.
      std::replace(order_.begin(), order_.end(), found->second, i);
      // Must follow the replacement, which searches for the old position. If the general entry at
      // 0 gives way to one at 3, the order 0, 1 becomes 3, 1, so the command keeps its place.
      found->second = i;
    }
  }
}

void CommandInfos::WriteXml(pugi::xml_node& root) const {
  // Writes the entries that were not selected too, so saving does not lose the variants for other
  // option words.
  for (const auto& info : entries_) {
    pugi::xml_node node = root.append_child("Command");
    X::SetText(node, "id", info->Command);
    if (!info->Name.empty()) X::SetText(node, "name", info->Name);
    if (!info->Description.empty()) X::SetText(node, "description", info->Description);
    if (!info->ImageKey.empty()) X::SetText(node, "image", info->ImageKey);
    if (!info->Options.empty()) X::SetText(node, "options", ReferenceText::JoinWords(info->Options));
  }
}

std::shared_ptr<CommandInfo> CommandInfos::Item(const std::string& command) const {
  const auto found = selected_.find(command);
  // Null when the command is unknown or when none of its entries fits the option words.
  return found == selected_.end() ? nullptr : entries_[found->second];
}

std::vector<std::string> CommandInfos::Commands() const {
  std::vector<std::string> commands;
  commands.reserve(order_.size());
  for (size_t i : order_) commands.push_back(entries_[i]->Command);
  return commands;
}

bool operator==(const CommandInfos& a, const CommandInfos& b) {
  // The selection is left out because it follows from the words and entries compared here.
  return a.optionWords_ == b.optionWords_ &&
         std::equal(a.entries_.begin(), a.entries_.end(), b.entries_.begin(), b.entries_.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace Halvex::Tools
