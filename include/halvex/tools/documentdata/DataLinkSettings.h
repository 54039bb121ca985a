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

// A link between entity properties and the rows of an external table (CSV or workbook).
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

  // The link of exactly that name, or nullopt.
  std::optional<DataLink> Find(std::string_view name) const;

  std::string_view RootElementName() const override { return "DataLinkSettings"; }
  // Reads the links from their file's root element, replacing those held (a missing kind is
  // Csv, a missing enabled flag true). A link without a name, a name used twice or an unknown
  // kind throws, so the load fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every link, its kind by name ("Csv" or "Workbook").
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const DataLinkSettings& a, const DataLinkSettings& b) { return a.Links == b.Links; }
};

}  // namespace Halvex::Tools
