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

// One output file of the list: its display name, its aggregation kind and its path.
struct AggregateFile {
  std::string Name;
  std::string Kind;  // an AggregateInfo name
  std::string Path;

  friend bool operator==(const AggregateFile&, const AggregateFile&) = default;
};

class AggregateFiles : public Document<AggregateFiles> {
 public:
  std::string_view RootElementName() const override { return "AggregateFiles"; }
  // Replaces the list with the root's <File> children (name optional; kind and path
  // required, a missing one fails the load). While Load with aggregation kinds runs, entries
  // of a kind they do not know are dropped.
  bool ReadXml(const pugi::xml_node& root);
  // Writes one <File> element per entry, in list order, with its name, kind and path.
  void WriteXml(pugi::xml_node& root) const override;

  // Loads the file or stream as it is, every entry kept whatever its kind.
  using DataDocument::Load;
  // Loads the file, keeping only the entries whose kind the given aggregation kinds know
  // (all entries when aggregateInfos is null).
  bool Load(const std::string& path, const std::shared_ptr<AggregateInfos>& aggregateInfos);

  // Appends the entry at the end; an entry equal to one already listed is added again.
  void Add(const AggregateFile& file) { files_.push_back(file); }
  // The entries in file (or insertion) order.
  const std::vector<AggregateFile>& Items() const { return files_; }
  // The number of entries.
  size_t Count() const { return files_.size(); }

  friend bool operator==(const AggregateFiles& a, const AggregateFiles& b) { return a.files_ == b.files_; }

 private:
  std::vector<AggregateFile> files_;
  std::shared_ptr<AggregateInfos> filter_;  // used while loading only
};

}  // namespace Halvex::Tools
