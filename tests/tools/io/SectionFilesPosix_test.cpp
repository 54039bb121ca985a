// Section files on POSIX, where a folder's permission bits stop a writer.
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "halvex/tools/io/MemoryStream.h"
#include "halvex/tools/io/SectionFileReader.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::MemoryStream;
using Halvex::Tools::SectionFileReader;

class SectionFilesPosixTest : public ::testing::Test {
 protected:
  TempDir dir;
};

// ReadFile on the reader writes the stream's bytes to the path and reports failure by returning
// false.
TEST_F(SectionFilesPosixTest, ReadFileFailureKeepsTheOldFile) {
  const std::string folder = dir.Folder("locked");
  const std::string path = dir.Write("locked/book.xlsx", "old");
  // Without write permission on the folder no file in it can be created, renamed or replaced.
  ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
  // Root ignores permission bits, so the write would succeed; the mode is restored before skipping
  // so the scratch folder can be removed.
  if (::access(folder.c_str(), W_OK) == 0) {
    ::chmod(folder.c_str(), 0700);
    GTEST_SKIP() << "running with rights that ignore permissions";
  }
  MemoryStream stream("new bytes");
  EXPECT_FALSE(SectionFileReader::ReadFile(stream, path));
  ::chmod(folder.c_str(), 0700);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(stream.Position(), 0);
  // A missing parent folder also gives false, not an exception.
  EXPECT_FALSE(SectionFileReader::ReadFile(stream, dir.Path() + "no/such/folder/x.bin"));
}

}  // namespace
