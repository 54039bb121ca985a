/*
 * Tests copying between an in-memory stream and files on disk. WriteFile fills the stream from a
 * file, and ReadFile goes the other way, writing the stream's bytes from its current position to a
 * file. The stream position is the shared state to watch: loading sets it to 0, saving moves it to
 * the end, and a failed call leaves it where it was. Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <string>

#include "halvex/tools/io/SectionFileReader.h"
#include "halvex/tools/io/SectionFileWriter.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::MemoryStream;
using Halvex::Tools::SectionFileReader;
using Halvex::Tools::SectionFileWriter;

// 37 is odd, so i * 37 modulo 256 runs through all 256 byte values before repeating. The data
// therefore holds zero bytes and line-end bytes, which text-mode or null-terminated handling would
// damage.
std::string BinaryBytes() {
  std::string bytes;
  for (int i = 0; i < 3000; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xFF));
  return bytes;
}

class SectionFilesTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(SectionFilesTest, WriteFileReplacesTheStreamWithTheFile) {
  const std::string path = dir.Write("SupportSelectionTable.xlsx", BinaryBytes());
  MemoryStream stream("older and much longer contents that must disappear entirely........");
  stream.SetPosition(10);
  ASSERT_TRUE(SectionFileWriter::WriteFile(stream, path));
  EXPECT_EQ(std::string(stream.View()), BinaryBytes());
  EXPECT_EQ(stream.Position(), 0);
}

TEST_F(SectionFilesTest, WriteFileOfAMissingFileLeavesTheStream) {
  MemoryStream stream("keep");
  stream.SetPosition(2);
  EXPECT_FALSE(SectionFileWriter::WriteFile(stream, dir.Path() + "missing.xlsx"));
  // A path that names a folder is refused just like a missing file.
  EXPECT_FALSE(SectionFileWriter::WriteFile(stream, dir.Path()));
  EXPECT_EQ(std::string(stream.View()), "keep");
  EXPECT_EQ(stream.Position(), 2);
}

TEST_F(SectionFilesTest, ReadFileWritesFromThePositionAndReplacesTheFile) {
  const std::string path = dir.Write("out.xlsx", "a previous file that is longer than the new one");
  MemoryStream stream(BinaryBytes());
  stream.SetPosition(0);
  ASSERT_TRUE(SectionFileReader::ReadFile(stream, path));
  EXPECT_EQ(ReadFile(path), BinaryBytes());
  EXPECT_EQ(stream.Position(), stream.Length());

  // Ten of the 3000 bytes are left from here. The file already holds all 3000, so the save must
  // truncate it rather than overwrite its start.
  stream.SetPosition(2990);
  ASSERT_TRUE(SectionFileReader::ReadFile(stream, path));
  EXPECT_EQ(ReadFile(path), BinaryBytes().substr(2990));
}

TEST_F(SectionFilesTest, ReadFileAtTheEndWritesAnEmptyFile) {
  MemoryStream stream("abc");
  // Position 3 equals the length, so nothing is left to write. That counts as success and still
  // creates the file.
  stream.SetPosition(3);
  const std::string path = dir.Path() + "empty.bin";
  ASSERT_TRUE(SectionFileReader::ReadFile(stream, path));
  EXPECT_TRUE(Halvex::Testing::FileExists(path));
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(SectionFilesTest, ReadFileOntoSomethingThatIsNotAFileFails) {
  const std::string blocker = dir.Write("blocker", "a file, not a folder");
  dir.Write("folder/inside.txt", "inside");
  MemoryStream stream("new bytes");
  // The parent of x.bin is a plain file, so the target cannot be created. The next call aims at an
  // existing folder, whose contents must survive.
  EXPECT_FALSE(SectionFileReader::ReadFile(stream, blocker + "/x.bin"));
  EXPECT_FALSE(SectionFileReader::ReadFile(stream, dir.Path() + "folder"));
  EXPECT_EQ(ReadFile(dir.Path() + "folder/inside.txt"), "inside");
  EXPECT_EQ(ReadFile(blocker), "a file, not a folder");
  EXPECT_EQ(stream.Position(), 0);
}

TEST_F(SectionFilesTest, RoundTripThroughAFileIsExact) {
  const std::string path = dir.Path() + "round.bin";
  MemoryStream first(BinaryBytes());
  ASSERT_TRUE(SectionFileReader::ReadFile(first, path));
  MemoryStream second;
  ASSERT_TRUE(SectionFileWriter::WriteFile(second, path));
  // The first stream now stands at its end and the second at 0, so equality here depends on the
  // contents, not on the position.
  EXPECT_EQ(second, first);
}

}  // namespace
