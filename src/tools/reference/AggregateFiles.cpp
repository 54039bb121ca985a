/*
 * Reads and writes a list of "File" entries as XML, optionally keeping only those whose kind a
 * given AggregateInfos contains. Load hands that filter to ReadXml through filter_, as ReadXml
 * takes only the XML node.
 */
#include "halvex/tools/reference/AggregateFiles.h"

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

bool AggregateFiles::Load(const std::string& path, const std::shared_ptr<AggregateInfos>& aggregateInfos) {
  filter_ = aggregateInfos;
  const bool loaded = DataDocument::Load(path);
  // Cleared after the load, so the filter does not carry over to a later one.
  filter_.reset();
  return loaded;
}

bool AggregateFiles::ReadXml(const pugi::xml_node& root) {
  files_.clear();
  for (pugi::xml_node node : root.children("File")) {
    AggregateFile file;
    file.Name = X::OptionalText(node, "name");
    file.Kind = X::Required(node, "kind");
    // Kind and path are read before the filter is applied.
    file.Path = X::Required(node, "path");
    // Entries of a kind the program no longer offers are dropped.
    if (filter_ && !filter_->Contains(file.Kind)) continue;
    files_.push_back(std::move(file));
  }
  filter_.reset();
  return true;
}

void AggregateFiles::WriteXml(pugi::xml_node& root) const {
  for (const AggregateFile& file : files_) {
    pugi::xml_node node = root.append_child("File");
    X::SetText(node, "name", file.Name);
    X::SetText(node, "kind", file.Kind);
    X::SetText(node, "path", file.Path);
  }
}

}  // namespace Halvex::Tools
