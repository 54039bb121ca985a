#pragma once
// Tool tip texts of host commands. A command without a text of its own shows the display
// name of its command information.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/CommandInfos.h"

namespace Halvex::Tools {

class ToolTipInfos : public Document<ToolTipInfos> {
 public:
  std::string_view RootElementName() const override { return "ToolTipInfos"; }
  // Replaces the tips with the root's <ToolTip> children: command required and not empty,
  // the element's text as the tip. A repeated command's later text wins, in the first place.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every tip of the file in file order; the attached command set is not written.
  void WriteXml(pugi::xml_node& root) const override;

  // The command set whose names stand in for missing tips; set by the owner after loading.
  std::shared_ptr<::Halvex::Tools::CommandInfos> CommandInfos;

  // The tip text of the command: its own text, else the Name of its command information,
  // else null.
  std::optional<std::string> ToolTip(const std::string& command) const;
  // The tip of the file only; null when the file has none.
  std::optional<std::string> OwnToolTip(const std::string& command) const;
  // Sets the command's own tip, replacing its text in place or adding it last. An empty text
  // is kept, but ToolTip then falls back to the command information's name.
  void SetToolTip(const std::string& command, const std::string& text);
  // The number of commands with a tip of their own.
  size_t Count() const { return tips_.size(); }

  // Compares the tips; the attached command set is not part of the content.
  friend bool operator==(const ToolTipInfos& a, const ToolTipInfos& b) { return a.tips_ == b.tips_; }

 private:
  std::vector<std::pair<std::string, std::string>> tips_;  // file order
  std::unordered_map<std::string, size_t> positions_;
};

}  // namespace Halvex::Tools
