// ListEntries and TestEntries: an archive looked into without extracting it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::ZipTesting {
namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;

TEST_F(ZipTest, ListEntriesDescribesEveryEntryAsStored) {
  const std::string archive = dir.Path() + "list.zip";
  Zip::Compress(MakeSource(SmallTree()), archive, "", "");
  // Keyed by name, so the order of the listing does not matter here.
  std::map<std::string, Zip::EntryInfo> listed;
  for (const Zip::EntryInfo& entry : Zip::ListEntries(archive)) listed[entry.Name] = entry;
  ASSERT_EQ(listed.size(), SmallTree().size());
  for (const auto& [name, contents] : SmallTree()) {
    SCOPED_TRACE(name);
    // Must come before the lookup below: operator[] on a missing name would insert a blank entry
    // instead of failing.
    ASSERT_TRUE(listed.count(name));
    const Zip::EntryInfo& entry = listed[name];
    EXPECT_EQ(entry.Directory, name.back() == '/');
    EXPECT_EQ(entry.Size, contents.size());
    EXPECT_FALSE(entry.Encrypted);
  }
  // Listed without a password: encryption hides an entry's contents, not its name or flags.
  Zip::Compress(MakeSource({{"secret.txt", "classified"}}, "locked"), dir.Path() + "locked.zip", "pw", "");
  EXPECT_TRUE(Zip::ListEntries(dir.Path() + "locked.zip").at(0).Encrypted);
  EXPECT_THROW(Zip::ListEntries(dir.Write("junk.zip", "not a zip file")), Zip::Error);
}

TEST_F(ZipTest, TestEntriesFindsEachBadEntryAndWritesNothing) {
  const std::string archive = dir.Path() + "test.zip";
  Zip::Compress(MakeSource({{"a.bin", NoiseBytes(5000, 1)}, {"b.txt", "second"}}), archive, "pw", "");
  EXPECT_TRUE(Zip::TestEntries(archive, "pw", "").empty());
  // A missing password counts like a wrong one: it is reported once per entry, not thrown for the
  // whole archive.
  for (const char* password : {"", "wrong"}) {
    SCOPED_TRACE(password);
    const std::vector<Zip::EntryFailure> failures = Zip::TestEntries(archive, password, "");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].Name, "a.bin");
    EXPECT_EQ(failures[1].Name, "b.txt");
    EXPECT_FALSE(failures[0].Reason.empty());
  }
  // A byte of the first entry's data changed: that entry fails, the second is still checked.
  const std::string plain = dir.Path() + "plain.zip";
  Zip::Compress(MakeSource({{"a.bin", NoiseBytes(5000, 2)}, {"b.txt", "second"}}, "plain"), plain, "", "");
  std::string bytes = ReadFile(plain);
  // Offset 135: 30 fixed header bytes, 5 for "a.bin", then 100 more to clear any extra field.
  // Noise barely shrinks, so about 5000 data bytes follow. XOR with a nonzero value always changes
  // the byte, and the length stays the same, so the offsets of b.txt and the central directory
  // still hold.
  bytes[30 + 5 + 100] ^= 0x55;  // inside a.bin's data, after its local header and name
  // The temporary stream closes at the end of this statement, so the changed bytes are on disk
  // before TestEntries reads them.
  std::ofstream(plain, std::ios::binary | std::ios::trunc) << bytes;
  const std::vector<Zip::EntryFailure> failures = Zip::TestEntries(plain, "", "");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Name, "a.bin");
  // The two source folders and two archives made above are all that may be here; an extracted file
  // or leftover temporary would add a name. Sorted because directory_iterator gives no fixed
  // order.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(Halvex::OS::Utf8FromPath(entry.path().filename()));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"plain", "plain.zip", "source", "test.zip"}));
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
