/*
 * Builds small ZIP archives in memory and checks how SupportSelectionTable loads them, from a file
 * or straight from bytes. Put16 and Put32 write the number fields from which Zip assembles an
 * archive, and kWorkbook is the five-entry content most cases start from. The tests expect a sound
 * workbook to be listed, a damaged one to be refused with the table left as it was, and clones and
 * copies to be independent of their source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvex/tools/usersettings/SupportSelectionTable.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 0x04034b50 comes out as the bytes 50 4B 03 04, the order ZIP readers expect.
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// A ZIP archive with stored (uncompressed) entries, as a spreadsheet program writes them
// apart from the compression.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& comment = "") {
  std::string out;
  // Collected apart from the entries because the central directory has to follow the last of them.
  std::string directory;
  for (const auto& [name, data] : entries) {
    // Taken before the header is written, since the directory must point at the header's first
    // byte: 0 for the first entry of kWorkbook, 57 for the second.
    const auto offset = static_cast<uint32_t>(out.size());
    Put32(out, 0x04034b50);
    Put16(out, 20);
    Put16(out, 0);
    Put16(out, 0);  // stored
    Put32(out, 0);  // time, date
    Put32(out, 0);  // crc (not checked here)
    Put32(out, static_cast<uint32_t>(data.size()));
    Put32(out, static_cast<uint32_t>(data.size()));
    Put16(out, static_cast<uint32_t>(name.size()));
    Put16(out, 0);
    out += name + data;

    Put32(directory, 0x02014b50);
    Put16(directory, 20);
    Put16(directory, 20);
    Put16(directory, 0);
    Put16(directory, 0);
    Put32(directory, 0);
    Put32(directory, 0);
    Put32(directory, static_cast<uint32_t>(data.size()));
    Put32(directory, static_cast<uint32_t>(data.size()));
    Put16(directory, static_cast<uint32_t>(name.size()));
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, 0);
    Put32(directory, 0);
    Put32(directory, offset);
    directory += name;
  }
  const auto directoryOffset = static_cast<uint32_t>(out.size());
  out += directory;
  Put32(out, 0x06054b50);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put32(out, static_cast<uint32_t>(directory.size()));
  Put32(out, directoryOffset);
  Put16(out, static_cast<uint32_t>(comment.size()));
  out += comment;
  return out;
}

// The .rels entry lies below the worksheets folder without being a worksheet, so a match on the
// folder alone would list one name too many.
const std::vector<std::pair<std::string, std::string>> kWorkbook = {
    {"[Content_Types].xml", "<Types/>"},
    {"xl/workbook.xml", "<workbook/>"},
    {"xl/worksheets/sheet1.xml", "<worksheet/>"},
    {"xl/worksheets/_rels/sheet1.xml.rels", "<Relationships/>"},
    {"xl/worksheets/sheet2.xml", "<worksheet/>"}};

TEST(SupportSelectionTable, ReadsAWorkbookAndListsItsWorksheets) {
  Halvex::Testing::TempDir dir;
  SupportSelectionTable table;
  EXPECT_FALSE(table.IsLoaded());
  ASSERT_TRUE(table.Load(dir.Write("SupportSelectionTable.xlsx", Zip(kWorkbook, "made by a test"))));
  EXPECT_TRUE(table.IsLoaded());
  EXPECT_EQ(table.EntryNames().size(), kWorkbook.size());
  EXPECT_EQ(table.WorksheetNames(), (std::vector<std::string>{"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml"}));
}

TEST(SupportSelectionTable, RefusesWhatIsNotAWholeWorkbook) {
  const std::string good = Zip(kWorkbook);
  std::string badDirectoryOffset = good;
  // With no comment, the 22-byte end record closes with a 4-byte directory offset and a 2-byte
  // comment length. Six bytes from the end is thus the offset's lowest byte, and flipping its
  // lowest bit moves the offset by one.
  badDirectoryOffset[badDirectoryOffset.size() - 6] ^= 0x01;
  std::string badLocalSignature = good;
  // The first entry takes 30 bytes of header, 19 of name and 8 of data, so index 57 is the "P" of
  // the next signature.
  badLocalSignature[30 + 19 + 8] = 'X';  // the second entry's local header
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "just some text that is long enough to hold an end record......"},
      {"truncated in the middle", good.substr(0, good.size() / 2)},
      {"end record cut off", good.substr(0, good.size() - 3)},
      {"trailing bytes after the comment", good + "xx"},
      {"central directory moved", badDirectoryOffset},
      {"local header damaged", badLocalSignature},
      {"zip without workbook part", Zip({{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<w/>"}})},
      {"zip without content types", Zip({{"xl/workbook.xml", "<workbook/>"}})},
      {"empty zip", Zip({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SupportSelectionTable table;
    // Loaded with good content first, so that a refused load which cleared or half-filled the
    // table would show in the comparison below.
    ASSERT_TRUE(table.LoadBytes(good));
    const SupportSelectionTable before = table;
    EXPECT_FALSE(table.LoadBytes(c.bytes));
    EXPECT_TRUE(table == before);
  }
  SupportSelectionTable table;
  EXPECT_FALSE(table.Load("/nonexistent/SupportSelectionTable.xlsx"));
  EXPECT_FALSE(table.IsLoaded());
}

TEST(SupportSelectionTable, CloneAndCopyAreDeep) {
  SupportSelectionTable table;
  ASSERT_TRUE(table.LoadBytes(Zip(kWorkbook)));
  std::shared_ptr<SupportSelectionTable> clone = table.Clone();
  EXPECT_TRUE(*clone == table);
  // Replacing the clone's five entries with two must leave the original at five; shared storage
  // would change both.
  ASSERT_TRUE(clone->LoadBytes(Zip({{"[Content_Types].xml", ""}, {"xl/workbook.xml", ""}})));
  EXPECT_EQ(table.EntryNames().size(), kWorkbook.size());
  SupportSelectionTable target;
  const SupportSelectionTable* identity = &target;
  target.Copy(*clone);
  EXPECT_EQ(&target, identity);
  EXPECT_TRUE(target == *clone);
}

}  // namespace
