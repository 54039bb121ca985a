#pragma once
// The kinds of quantity aggregation (bills of material) the program offers, by name.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// One aggregation kind: its key, the name shown to the user and its output's extension.
struct AggregateInfo {
  std::string Name;         // the kind's key
  std::string DisplayName;
  std::string Extension;    // file extension of its output, e.g. ".csv"

  friend bool operator==(const AggregateInfo&, const AggregateInfo&) = default;
};

class AggregateInfos : public Document<AggregateInfos> {
 public:
  std::string_view RootElementName() const override { return "AggregateInfos"; }
  // Replaces the kinds with the root's <Aggregate> children. A missing or empty name fails
  // the load; the display name defaults to the name; a repeated name replaces the earlier one.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one <Aggregate> element per kind, in order; the extension only when set.
  void WriteXml(pugi::xml_node& root) const override;

  // The kind of that name, or null.
  const AggregateInfo* Item(const std::string& name) const;
  // Whether a kind of that name (compared exactly) is listed.
  bool Contains(const std::string& name) const { return Item(name) != nullptr; }
  // Appends the kind, or replaces the listed kind of the same name in its place.
  void Add(const AggregateInfo& info);
  // The kinds in file (or first insertion) order.
  const std::vector<AggregateInfo>& Items() const { return items_; }
  // The number of kinds.
  size_t Count() const { return items_.size(); }

  friend bool operator==(const AggregateInfos& a, const AggregateInfos& b) { return a.items_ == b.items_; }

 private:
  std::vector<AggregateInfo> items_;
};

}  // namespace Halvex::Tools
