#pragma once
// Charts (tables placed in a drawing) that are linked to a range of a workbook and refreshed
// from it, stored as "LinkedChartSettings.dat". File format: docs/formats/document-data.md.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

// A chart in the drawing that shows a cell range of a workbook sheet.
struct LinkedChart {
  std::string Name;        // unique, not empty
  std::string SourceFile;  // workbook path
  std::string SheetName;
  std::string Range;       // cell range such as "A1:F20"
  bool UpdateOnOpen = true;
  friend bool operator==(const LinkedChart&, const LinkedChart&) = default;
};

class LinkedChartSettings : public Document<LinkedChartSettings> {
 public:
  LinkedChartSettings() = default;

  std::vector<LinkedChart> Charts;

  // Reads the file. Returns false, changing nothing, when it is missing or malformed.
  bool Read(const std::string& path) { return Load(path); }

  // The chart of exactly that name, or nullopt.
  std::optional<LinkedChart> Find(std::string_view name) const;
  // Whether the text is a cell range "A1:F20" (column letters, row number, both corners).
  static bool IsValidRange(std::string_view range);

  std::string_view RootElementName() const override { return "LinkedChartSettings"; }
  // Reads the charts from their file's root element, replacing those held (a missing
  // update-on-open flag is true). False for a range that is neither empty nor valid
  // (IsValidRange); a chart without a name or a name used twice throws; either way the load
  // fails and nothing changes.
  bool ReadXml(const pugi::xml_node& root);
  // Writes every chart.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const LinkedChartSettings& a, const LinkedChartSettings& b) { return a.Charts == b.Charts; }
};

}  // namespace Halvex::Tools
