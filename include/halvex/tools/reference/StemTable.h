#pragma once
// Valve stem dimensions by valve type and nominal size, read from "StemTable.csv" of the
// installation's data folder. The CSV file is UTF-8 (a leading byte order mark is skipped),
// comma-separated; the first line is the header "Type,Size,Length,HandleDiameter"; each
// further line is one row, blank lines are skipped. Lengths are millimetres.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvex::Tools {

// One row of the table: valve type, nominal size and the stem's dimensions in millimetres.
struct StemTableRow {
  std::string Type;  // valve type ("GateValve", "BallValve", ...)
  std::string Size;  // nominal size text ("20A", "50A")
  double Length = 0.0;
  double HandleDiameter = 0.0;

  friend bool operator==(const StemTableRow&, const StemTableRow&) = default;
};

class StemTable {
 public:
  static constexpr const char* FileName = "StemTable.csv";

  // Reads folder + "StemTable.csv" (the folder ends in the separator). Returns false, leaving
  // the table as it was, when the file is missing, unreadable, lacks the header or has a row
  // with a wrong number of fields or a number that does not parse.
  bool LoadCSV(const std::string& folder);

  // The row of the type and size, or empty.
  std::optional<StemTableRow> Item(const std::string& type, const std::string& size) const;
  // The rows in file order (empty until a load succeeds).
  const std::vector<StemTableRow>& Rows() const { return rows_; }
  // The number of rows.
  size_t Count() const { return rows_.size(); }

  // A new table holding the same rows.
  std::shared_ptr<StemTable> Clone() const { return std::make_shared<StemTable>(*this); }
  // Takes over the source's rows.
  void Copy(const StemTable& source) { *this = source; }
  friend bool operator==(const StemTable&, const StemTable&) = default;

 private:
  std::vector<StemTableRow> rows_;
};

}  // namespace Halvex::Tools
