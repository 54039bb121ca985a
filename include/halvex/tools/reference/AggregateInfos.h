#pragma once
// The kinds of quantity aggregation (bills of material) the program offers, by name.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

struct AggregateInfo {
  std::string Name;         // the kind's key
  std::string DisplayName;
  std::string Extension;    // file extension of its output, e.g. ".csv"

  friend bool operator==(const AggregateInfo&, const AggregateInfo&) = default;
};

class AggregateInfos : public Document<AggregateInfos> {
 public:
  std::string_view RootElementName() const override { return "AggregateInfos"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  // The kind of that name, or null.
  const AggregateInfo* Item(const std::string& name) const;
  bool Contains(const std::string& name) const { return Item(name) != nullptr; }
  void Add(const AggregateInfo& info);
  const std::vector<AggregateInfo>& Items() const { return items_; }
  size_t Count() const { return items_.size(); }

  friend bool operator==(const AggregateInfos& a, const AggregateInfos& b) { return a.items_ == b.items_; }

 private:
  std::vector<AggregateInfo> items_;
};

}  // namespace Halvex::Tools
