// Archives written by Compress and CompressFile and read back by Decompress and
// DecompressFile: the records each option asks for, the atomic replacement of the target,
// and the errors of extraction.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "application/zip/ArchiveRecords.h"
#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::ZipTesting {
namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;

struct WriteCase {
  const char* label;
  // An empty password means the entries are written without encryption.
  std::string password;
  bool useZip64;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.label; }

class ZipWriteOptionsTest : public ZipTest, public ::testing::WithParamInterface<WriteCase> {};

// A large file goes through the chunked path, which with a password writes a data descriptor.
TEST_P(ZipWriteOptionsTest, RoundTripsAndWritesTheRecordsAskedFor) {
  const WriteCase& c = GetParam();
  Tree tree = SmallTree();
  // 3 MiB of one letter deflate to almost nothing, while the 2 MiB of noise after them hardly
  // shrink. The extra 123 bytes keep the size from being a whole number of MiB.
  tree["sub/large.bin"] = std::string(3 << 20, 'x') + NoiseBytes((2 << 20) + 123, 2);
  const std::string source = MakeSource(tree);
  const std::string archive = dir.Path() + "out.zip";
  Zip::Compress(source, archive, c.password, "", 0, 100, false, c.useZip64);

  const Listing listing = ListEntries(archive);
  ASSERT_TRUE(listing.ok);
  // Folders have entries of their own, so the number of entries equals the size of the whole tree.
  ASSERT_EQ(listing.entries.size(), tree.size());
  EXPECT_EQ(listing.zip64End, c.useZip64);
  for (const ListedEntry& entry : listing.entries) {
    SCOPED_TRACE(entry.name);
    EXPECT_TRUE(tree.count(entry.name));
    EXPECT_TRUE(entry.flags & 0x800) << "UTF-8 flag";
    const bool folder = entry.name.back() == '/';
    // Bit 0 marks an encrypted entry. A folder entry, known by its trailing slash, has no contents
    // to encrypt and stays unmarked even when a password is given.
    EXPECT_EQ((entry.flags & 1) != 0, !c.password.empty() && !folder) << "encryption";
    // The Zip64 fields must follow the option and not the size: these files would all fit the
    // ordinary 32-bit fields.
    EXPECT_EQ(entry.zip64Local, c.useZip64);
    EXPECT_EQ(entry.zip64Central, c.useZip64);
  }

  const std::string target = dir.Path() + "target";
  Zip::Decompress(archive, target, c.password, "");
  EXPECT_EQ(ReadTree(target), tree);
}

INSTANTIATE_TEST_SUITE_P(Options, ZipWriteOptionsTest,
                         ::testing::Values(WriteCase{"Plain", "", false}, WriteCase{"Password", "geheim", false},
                                           WriteCase{"Zip64", "", true}, WriteCase{"Zip64Password", "pw", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ZipTest, CompressFileStoresOneEntryUnderItsBareNameAndDecompressFileReturnsItsPath) {
  const std::string file = dir.Write("deep/inside/報告書.txt", "report");
  const std::string archive = dir.Path() + "one.zip";
  Zip::CompressFile(file, archive, "", "", 0, 100, false);
  const Listing listing = ListEntries(archive);
  ASSERT_EQ(listing.entries.size(), 1u);
  // The folders deep/inside do not appear in the stored name.
  EXPECT_EQ(listing.entries[0].name, "報告書.txt");

  const std::string target = dir.Path() + "target";
  const std::optional<std::string> path = Zip::DecompressFile(archive, target, "", "", 0, 100);
  ASSERT_TRUE(path);
  // Joined with the platform's separator.
  EXPECT_EQ(*path, target + std::string(OS::PathSeparatorText) + "報告書.txt");
  EXPECT_EQ(ReadFile(*path), "report");
}

TEST_F(ZipTest, DecompressFileTakesOnlyTheFirstEntry) {
  const std::string source = MakeSource({{"1.txt", "one"}, {"2.txt", "two"}, {"3.txt", "three"}});
  const std::string archive = dir.Path() + "three.zip";
  Zip::Compress(source, archive, "", "");
  // This target already ends in a separator, so the returned path must not gain a second one.
  const std::string target = dir.Path() + "target/";
  const std::optional<std::string> path = Zip::DecompressFile(archive, target, "", "", 0, 100);
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, target + "1.txt");
  // Comparing the whole tree shows that 2.txt and 3.txt were not extracted as well.
  EXPECT_EQ(ReadTree(target), (Tree{{"1.txt", "one"}}));
}

TEST_F(ZipTest, DecompressFileAnswersEmptyForNoEntryAMissingArchiveAndAFailure) {
  const std::string archive = dir.Path() + "empty.zip";
  // Compressing an empty folder gives a valid archive without entries, which is a different case
  // from the missing archive below.
  Zip::Compress(dir.Folder("nothing"), archive, "", "");
  EXPECT_FALSE(Zip::DecompressFile(archive, dir.Path() + "t1", "", "", 0, 100));
  EXPECT_FALSE(Zip::DecompressFile(dir.Path() + "missing.zip", dir.Path() + "t2", "", "", 0, 100));

  Zip::CompressFile(dir.Write("secret.txt", "s"), dir.Path() + "locked.zip", "right", "", 0, 100, false);
  // A wrong password gives an empty answer here, whereas Decompress throws PasswordError for it.
  EXPECT_FALSE(Zip::DecompressFile(dir.Path() + "locked.zip", dir.Path() + "t3", "wrong", "", 0, 100));
  EXPECT_FALSE(fs::exists(dir.Path() + "t3/secret.txt"));
}

TEST_F(ZipTest, ReplacesAnExistingArchiveAndLeavesItAloneWhenWritingFails) {
  const std::string archive = dir.Write("out.zip", "old contents");
  // The old contents are no archive at all, so the single entry found below shows that the file
  // was replaced and not added to.
  Zip::Compress(MakeSource({{"new.txt", "new"}}), archive, "", "");
  const Listing listing = ListEntries(archive);
  ASSERT_EQ(listing.entries.size(), 1u);

  const std::string before = ReadFile(archive);
  // The missing source folder makes the second Compress fail while a good archive is in place,
  // which must then keep its exact bytes.
  EXPECT_THROW(Zip::Compress(dir.Path() + "no such folder", archive, "", ""), Zip::Error);
  EXPECT_EQ(ReadFile(archive), before);
  EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
}

// A sparse file of 4 GiB costs no disk space and is refused before it is read.
TEST_F(ZipTest, AnArchiveThatNeedsZip64FailsWithoutItAndLeavesNoPartialArchive) {
  const std::string source = MakeSource({{"small.txt", "s"}});
  {
    // The block closes the new empty file before it is resized.
    std::ofstream big(source + "big.bin", std::ios::binary);
  }
  // The size is one byte over 4 GiB, and an ordinary ZIP size field ends at 4 GiB minus 1.
  fs::resize_file(source + "big.bin", (uint64_t{4} << 30) + 1);
  const std::string archive = dir.Path() + "out.zip";
  try {
    Zip::Compress(source, archive, "", "", 0, 100, false, false);
    FAIL() << "no error";
  } catch (const Zip::Zip64RequiredError& error) {
    // The message has to name the entry that is too large, not just the archive.
    EXPECT_NE(std::string(error.what()).find("big.bin"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
}

TEST_F(ZipTest, AnEncryptedEntryNeedsTheRightPasswordAndAFailedOneLeavesNoFile) {
  Zip::Compress(MakeSource({{"secret.txt", "classified"}}), dir.Path() + "locked.zip", "right", "");
  for (const char* password : {"", "wrong"}) {
    SCOPED_TRACE(password);
    // Each password gets a folder of its own, "target" and "targetwrong", so one round cannot
    // leave files that the next would find.
    const std::string target = dir.Path() + "target" + password;
    EXPECT_THROW(Zip::Decompress(dir.Path() + "locked.zip", target, password, ""), Zip::PasswordError);
    EXPECT_FALSE(fs::exists(target + "/secret.txt"));
    EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
  }
}

// A byte of the deflate data changed: the checksum no longer fits, and the file that was
// being written is not left in place.
TEST_F(ZipTest, DamagedDataIsAnErrorAndLeavesNoFile) {
  const std::string archive = dir.Path() + "out.zip";
  Zip::Compress(MakeSource({{"data.bin", NoiseBytes(5000, 3)}}), archive, "", "");
  std::string bytes = ReadFile(archive);
  // The local header has 30 fixed bytes and the name "data.bin" 8. Noise hardly shrinks, so the
  // data is close to 5000 bytes long and 100 bytes further on is still within it, even behind a
  // short extra field. XOR with a nonzero value is certain to change the byte.
  bytes[30 + 8 + 100] ^= 0x55;  // inside the data, after the local header and name
  std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
  const std::string target = dir.Path() + "target";
  EXPECT_THROW(Zip::Decompress(archive, target), Zip::Error);
  EXPECT_FALSE(fs::exists(target + "/data.bin"));
  EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
}

// The same among many small files, which are written side by side: the error names the
// damaged entry, no temporary stays, and every file that was put in place is whole.
TEST_F(ZipTest, DamagedDataAmongManyFilesLeavesOnlyWholeFiles) {
  Tree tree;
  // The index is the seed, so each file has its own noise and contents that ended up under another
  // file's name would be noticed.
  for (int i = 0; i < 40; ++i) tree["f" + std::to_string(i) + ".bin"] = NoiseBytes(3000, static_cast<unsigned>(i));
  const std::string archive = dir.Path() + "many.zip";
  Zip::Compress(MakeSource(tree), archive, "", "");
  std::string bytes = ReadFile(archive);
  const size_t name = bytes.find("f27.bin");  // the first time: its local header
  ASSERT_NE(name, std::string::npos);
  // The name follows the 30 fixed bytes of the local header, so the header starts 30 bytes before
  // it.
  const size_t header = name - 30;
  // The length of the extra field is a little-endian 16-bit number at offsets 28 and 29. The casts
  // keep a byte above 0x7F from becoming negative where char is signed.
  const size_t extra = static_cast<uint8_t>(bytes[header + 28]) | (static_cast<uint8_t>(bytes[header + 29]) << 8);
  // The data begins after the 7 bytes of the name and the extra field. With an extra field of 9
  // bytes, for example, the byte changed would be at name + 116.
  bytes[name + 7 + extra + 100] ^= 0x55;
  std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
  const std::string target = dir.Path() + "target";
  try {
    Zip::Decompress(archive, target);
    // Unlike FAIL, this does not leave the test, so the checks of the target folder still run.
    ADD_FAILURE() << "no error";
  } catch (const Zip::Error& error) {
    EXPECT_NE(std::string(error.what()).find("f27.bin"), std::string::npos) << error.what();
  }
  EXPECT_FALSE(fs::exists(target + "/f27.bin"));
  // How many of the other files were put in place before the error is left open; those that are
  // there must match their source.
  for (const auto& [file, contents] : ReadTree(target)) EXPECT_EQ(contents, tree.at(file)) << file;
  EXPECT_EQ(LeftoverTemporaries(dir.Path()), 0);
}

TEST_F(ZipTest, NotAnArchiveIsAnError) {
  // Decompress throws both for a file that is no archive and for a missing one, where
  // DecompressFile answers empty for the missing one.
  EXPECT_THROW(Zip::Decompress(dir.Write("junk.zip", "this is not a zip file"), dir.Path() + "t"), Zip::Error);
  EXPECT_THROW(Zip::Decompress(dir.Path() + "missing.zip", dir.Path() + "t"), Zip::Error);
}

// The time comes back to the second (the extended timestamp), whatever the zone; a file of
// before 1980, which the DOS fields cannot hold, too.
TEST_F(ZipTest, ExtractedFilesGetTheTimesTheyWereArchivedWith) {
  using namespace std::chrono;
  // DOS times count in steps of two seconds, so the odd second of 12:00:01 survives only through
  // the extended timestamp.
  const sys_seconds times[] = {sys_days{2026y / June / 1} + 12h + 1s, sys_days{1975y / March / 3} + 8h};
  const std::string source = MakeSource({{"new.txt", "n"}, {"old.txt", "o"}});
  // The times are set before Compress runs, because it reads them from the source files.
  fs::last_write_time(OS::PathFromUtf8(source + "new.txt"), file_clock::from_sys(times[0]));
  fs::last_write_time(OS::PathFromUtf8(source + "old.txt"), file_clock::from_sys(times[1]));
  const std::string archive = dir.Path() + "times.zip";
  Zip::Compress(source, archive, "", "");
  Zip::Decompress(archive, dir.Path() + "out");
  const auto timeOf = [&](const std::string& name) {
    // The file system may keep finer fractions, so the time is cut to whole seconds before it is
    // compared.
    return floor<seconds>(file_clock::to_sys(fs::last_write_time(OS::PathFromUtf8(dir.Path() + "out/" + name))));
  };
  EXPECT_EQ(timeOf("new.txt"), times[0]);
  EXPECT_EQ(timeOf("old.txt"), times[1]);
}

TEST_F(ZipTest, ExtractionOverwritesExistingFiles) {
  const std::string archive = dir.Path() + "out.zip";
  Zip::Compress(MakeSource({{"f.txt", "new"}}), archive, "", "");
  const std::string target = dir.Folder("target");
  // The old text is longer than the new one, so writing over it without truncating would leave
  // "new and longer".
  dir.Write("target/f.txt", "old and longer");
  Zip::Decompress(archive, target);
  EXPECT_EQ(ReadFile(target + "f.txt"), "new");
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
