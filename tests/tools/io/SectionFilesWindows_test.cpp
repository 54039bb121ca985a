// Section files on Windows, where permission bits do not stop a writer but another program
// holding the file open without sharing does: the write fails and the old file stays.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvex/tools/io/MemoryStream.h"
#include "halvex/tools/io/SectionFileReader.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::NamesIn;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::MemoryStream;
using Halvex::Tools::SectionFileReader;

TEST(SectionFilesWindows, AFileHeldOpenUnsharedIsKeptWhenTheWriteFails) {
  TempDir dir;
  const std::string path = dir.Write("locked\\book.xlsx", "old");
  std::wstring wide(path.begin(), path.end());  // the scratch folder's path is ASCII
  HANDLE holder = ::CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  MemoryStream stream("new bytes");
  EXPECT_FALSE(SectionFileReader::ReadFile(stream, path));
  ::CloseHandle(holder);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(NamesIn(dir.Path() + "locked"), std::vector<std::string>{"book.xlsx"});
  // Released, the same write goes through.
  EXPECT_TRUE(SectionFileReader::ReadFile(stream, path));
  EXPECT_EQ(ReadFile(path), "new bytes");
}

}  // namespace
