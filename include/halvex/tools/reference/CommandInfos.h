#pragma once
// The command descriptions of the host, read from "CommandInfos_*.xml".
//
// Each entry may carry option words. Loading with a list of option words selects, per command,
// the entry that applies: an entry with option words applies only when one of them is in the
// list, and it then wins over the command's entry without words; an entry without words
// applies always. The first applying entry of a command in file order wins among equals.
// Every entry is kept, so a save writes the file as read.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/CommandInfo.h"

namespace Halvex::Tools {

class CommandInfos : public Document<CommandInfos> {
 public:
  CommandInfos() = default;
  // A deep copy: the copy's entries are new objects, not shared with the other list.
  CommandInfos(const CommandInfos& other);
  // Replaces the content with a deep copy of the other's.
  CommandInfos& operator=(const CommandInfos& other);
  CommandInfos(CommandInfos&&) noexcept = default;
  CommandInfos& operator=(CommandInfos&&) noexcept = default;

  std::string_view RootElementName() const override { return "CommandInfos"; }
  // Replaces the entries with the root's <Command> children (id required and not empty;
  // name, description, image and space-separated options optional) and selects the
  // applying ones with the current option words.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every entry as read, selected or not, in file order; empty fields are left out.
  void WriteXml(pugi::xml_node& root) const override;

  // Loads the file or stream selecting with the option words already held (none on a new
  // object: then only entries without option words apply).
  using DataDocument::Load;
  // Reads the stream with the given option words; a null stream reads nothing and returns
  // false, leaving the object as it was.
  bool Load(std::istream* stream, const std::vector<std::string>& optionWords);
  // The option words the entries were selected with.
  const std::vector<std::string>& OptionWords() const { return optionWords_; }

  // The applying entry of the command, or null.
  std::shared_ptr<CommandInfo> Item(const std::string& command) const;
  // Commands with an applying entry, in file order.
  std::vector<std::string> Commands() const;
  // The number of commands with an applying entry.
  size_t Count() const { return selected_.size(); }
  // Every entry as read, also those the option words do not select.
  const std::vector<std::shared_ptr<CommandInfo>>& AllEntries() const { return entries_; }

  friend bool operator==(const CommandInfos& a, const CommandInfos& b);

 private:
  void Select();
  std::vector<std::string> optionWords_;
  std::vector<std::shared_ptr<CommandInfo>> entries_;
  std::vector<size_t> order_;                          // selected entries in file order
  std::unordered_map<std::string, size_t> selected_;  // command -> entry position
};

}  // namespace Halvex::Tools
