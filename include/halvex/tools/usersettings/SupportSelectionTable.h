#pragma once
// The support selection table: a workbook (".xlsx", a ZIP archive of XML parts) that the
// support placement reads its selection rules from. This object checks that a file is a
// readable workbook and records its parts; the workbook's bytes themselves are kept by the
// caller, which writes them back unchanged.
//
// A file counts as a workbook when it starts with a ZIP local-file header, its end-of-
// central-directory record is found, every central-directory entry is whole and lies inside
// the file, and the entries include "[Content_Types].xml" and "xl/workbook.xml".

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Tools {

class SupportSelectionTable {
 public:
  SupportSelectionTable() = default;

  // Returns false, changing nothing, when the file is missing, unreadable or not a workbook.
  bool Load(const std::string& path);
  // The same for a workbook held in memory: a whole single-disk ZIP archive (no Zip64)
  // holding "[Content_Types].xml" and "xl/workbook.xml".
  bool LoadBytes(std::string_view bytes);

  // Whether a Load or LoadBytes has succeeded.
  bool IsLoaded() const { return loaded_; }
  // The archive's entry names in central-directory order.
  const std::vector<std::string>& EntryNames() const { return entryNames_; }
  // The worksheet parts ("xl/worksheets/sheet1.xml", ...), in archive order.
  std::vector<std::string> WorksheetNames() const;

  // A new, independent copy.
  std::shared_ptr<SupportSelectionTable> Clone() const { return std::make_shared<SupportSelectionTable>(*this); }
  // Takes over everything the source holds.
  void Copy(const SupportSelectionTable& source) { if (&source != this) *this = source; }

  friend bool operator==(const SupportSelectionTable&, const SupportSelectionTable&) = default;

 private:
  bool loaded_ = false;
  std::vector<std::string> entryNames_;
};

}  // namespace Halvex::Tools
