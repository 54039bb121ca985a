#pragma once
// Links from entity properties to an external data source (a CSV file or a workbook
// sheet): which source, which key field matches which entity property.
// File format: docs/formats/document-data.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

enum class DataLinkSourceKind {
  Csv = 0,
  Workbook = 1,
};

struct DataLink {
  std::string Name;  // unique, not empty
  DataLinkSourceKind Kind = DataLinkSourceKind::Csv;
  std::string Source;       // file path
  std::string Sheet;        // workbook sheet; empty for CSV
  std::string KeyField;     // field of the source that identifies a row
  std::string KeyProperty;  // entity property matched against the key field
  bool Enabled = true;
  friend bool operator==(const DataLink&, const DataLink&) = default;
};

class DataLinkSettings : public Document<DataLinkSettings> {
 public:
  DataLinkSettings() = default;

  std::vector<DataLink> Links;

  std::optional<DataLink> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "DataLinkSettings"; }
  bool ReadXml(const pugi::xml_node& root);
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const DataLinkSettings& a, const DataLinkSettings& b) { return a.Links == b.Links; }
};

}  // namespace Halvex::Tools
