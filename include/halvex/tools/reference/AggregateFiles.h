#pragma once
// The user's list of aggregation output files: each names the aggregation kind it was made
// with (AggregateInfos), a display name and the file's path.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/AggregateInfos.h"

namespace Halvex::Tools {

struct AggregateFile {
  std::string Name;
  std::string Kind;  // an AggregateInfo name
  std::string Path;

  friend bool operator==(const AggregateFile&, const AggregateFile&) = default;
};

class AggregateFiles : public Document<AggregateFiles> {
 public:
  std::string_view RootElementName() const override { return "AggregateFiles"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  using DataDocument::Load;
  // Loads the file, keeping only the entries whose kind the given aggregation kinds know
  // (all entries when aggregateInfos is null).
  bool Load(const std::string& path, const std::shared_ptr<AggregateInfos>& aggregateInfos);

  void Add(const AggregateFile& file) { files_.push_back(file); }
  const std::vector<AggregateFile>& Items() const { return files_; }
  size_t Count() const { return files_.size(); }

  friend bool operator==(const AggregateFiles& a, const AggregateFiles& b) { return a.files_ == b.files_; }

 private:
  std::vector<AggregateFile> files_;
  std::shared_ptr<AggregateInfos> filter_;  // used while loading only
};

}  // namespace Halvex::Tools
