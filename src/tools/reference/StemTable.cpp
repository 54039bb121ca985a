/*
 * Loads a comma-separated table from a fixed file name in a folder and looks rows up by type and
 * size. Loading builds a separate list and moves it in at the end, so a failed load keeps the rows
 * already held. Fields cannot contain commas, as quotes have no special meaning.
 */
#include "halvex/tools/reference/StemTable.h"

#include <stdexcept>
#include <string_view>
#include <system_error>

#include "PathsAndWords.h"
#include "halvex/math/StringConvert.h"
#include "tools/documents/XmlValues.h"
#include "halvex/os/FileSystem.h"

namespace Halvex::Tools {

namespace {

// Empty fields are kept, so n commas give n + 1 fields: "A,,5" gives "A", "" and "5". The views
// point into the text behind `line`.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (;;) {
    const size_t comma = line.find(',');
    fields.push_back(Math::StringConvert::Trim(line.substr(0, comma)));
    if (comma == std::string_view::npos) return fields;
    line.remove_prefix(comma + 1);
  }
}

}  // namespace

bool StemTable::LoadCSV(const std::string& folder) {
  std::string text;
  try {
    text = OS::ReadFileContents(ReferenceText::WithTrailingSeparator(folder) + FileName);
  } catch (const std::system_error&) {
    return false;
  }
  std::string_view rest(text);
  // A UTF-8 byte order mark would otherwise stick to the first header field and make the header
  // check fail.
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  std::vector<StemTableRow> rows;
  bool header = false;
  try {
    while (!rest.empty()) {
      const size_t end = rest.find('\n');
      const std::string_view line = Math::StringConvert::Trim(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (line.empty()) continue;
      const std::vector<std::string_view> fields = SplitFields(line);
      if (!header) {
        if (fields != std::vector<std::string_view>{"Type", "Size", "Length", "HandleDiameter"}) return false;
        header = true;
        continue;
      }
      if (fields.size() != 4 || fields[0].empty() || fields[1].empty()) return false;
      rows.push_back(StemTableRow{std::string(fields[0]), std::string(fields[1]),
                                  XmlValues::ParseDouble(fields[2]),
                                  XmlValues::ParseDouble(fields[3])});
    }
  } catch (const std::invalid_argument&) {
    return false;
  }
  // A file without a header fails, but a header alone succeeds and empties the table.
  if (!header) return false;
  rows_ = std::move(rows);
  return true;
}

// Walks the rows from the front, so the first of two rows with the same type and size wins.
std::optional<StemTableRow> StemTable::Item(const std::string& type, const std::string& size) const {
  for (const StemTableRow& row : rows_)
    if (row.Type == type && row.Size == size) return row;
  return std::nullopt;
}

}  // namespace Halvex::Tools
