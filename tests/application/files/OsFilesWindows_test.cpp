// The Windows side of the OS seam that the file utilities use: the drive type of a path,
// file copies for trees and their flush, the sharing of chunked streams, Shift_JIS names.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/CodePage932.h"
#include "halvex/os/Drives.h"
#include "halvex/os/FileStream.h"
#include "halvex/os/TreeCopy.h"
#include "support/TempDir.h"

namespace {

namespace OS = Halvex::OS;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;

// Converts UTF-8 to UTF-16 in two calls: the first returns the length needed, the second fills the
// string. The size is passed instead of -1, so no terminator is counted, and an empty text gives
// length 0 and an empty string.
std::wstring Wide(const std::string& text) {
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// Asks Windows for the type of the root "X:\", which gives the tests an expected value that does
// not come from the code under test.
bool Removable(wchar_t letter) {
  const wchar_t root[] = {letter, L':', L'\\', L'\0'};
  return ::GetDriveTypeW(root) == DRIVE_REMOVABLE;
}

// The expected answers come from the machine's own drives, so the test holds wherever it runs. A
// share and an empty path carry no drive letter and must answer false.
TEST(DrivesWindows, EveryFormOfAPathAsksTheTypeOfItsOwnDrive) {
  const auto drives = OS::CreateNativeDrives();
  wchar_t current[MAX_PATH] = {};
  // The result is the length without the terminator, and 0 means failure. The first character is
  // then taken as the current drive's letter.
  ASSERT_GT(::GetCurrentDirectoryW(MAX_PATH, current), 1u);
  const wchar_t currentDrive = current[0];
  const struct {
    std::string path;
    bool removable;
  } cases[] = {
      {"C:\\Windows", Removable(L'C')},
      {"c:/windows/system32", Removable(L'C')},
      {"\\\\?\\C:\\Windows", Removable(L'C')},
      // Relative names lie on the current drive, whatever letter they start with.
      {"a.txt", Removable(currentDrive)},
      {"z\\file.txt", Removable(currentDrive)},
      {"\\\\server\\share\\file.txt", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(drives->IsOnRemovableDrive(c.path), c.removable) << c.path;
  // Each lettered drive that exists answers as its type says.
  const DWORD letters = ::GetLogicalDrives();
  // Bit 0 of the mask stands for A and bit 25 for Z, so a mask of 1100 in binary means that C and
  // D exist.
  for (int i = 0; i < 26; ++i) {
    if (!(letters & (1u << i))) continue;
    const char letter = static_cast<char>('A' + i);
    EXPECT_EQ(drives->IsOnRemovableDrive(std::string(1, letter) + ":\\x"), Removable(static_cast<wchar_t>(L'A' + i)))
        << letter;
  }
}

TEST(TreeCopyWindows, ACopyKeepsBytesAndTimeAndIsNeverReadOnly) {
  TempDir temp;
  // The length is given because the content holds a zero byte, at which a plain literal would end.
  // The "\r\n" would show a copy made in text mode.
  const std::string source = temp.Write("source.bin", std::string("a\0b\r\n", 5));
  // Changing the time needs just the right to write attributes, not access to the data.
  HANDLE file = ::CreateFileW(Wide(source).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  // FILETIME takes its low half first. A fixed time in the past differs from the present, so a
  // copy stamped with the time of copying would fail below.
  const FILETIME written{0x12345600u, 0x01D00000u};
  ASSERT_TRUE(::SetFileTime(file, nullptr, nullptr, &written));
  ::CloseHandle(file);
  // Two attributes are set so that the copy can show both outcomes: read-only is dropped, hidden
  // is carried over.
  ASSERT_TRUE(::SetFileAttributesW(Wide(source).c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN));

  const std::string copy = temp.Path() + "copy.bin";
  OS::CopyToNewFile(source, copy);
  EXPECT_EQ(ReadFile(copy), std::string("a\0b\r\n", 5));
  const DWORD attributes = ::GetFileAttributesW(Wide(copy).c_str());
  EXPECT_EQ(attributes & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
  WIN32_FILE_ATTRIBUTE_DATA data{};
  ASSERT_TRUE(::GetFileAttributesExW(Wide(copy).c_str(), GetFileExInfoStandard, &data));
  EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, written.dwHighDateTime);
  EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, written.dwLowDateTime);

  // An existing destination is refused and kept.
  const std::string taken = temp.Write("taken.bin", "mine");
  // Caught by hand so that the code can be compared with the portable condition, whichever Windows
  // error number stands behind it.
  try {
    OS::CopyToNewFile(source, taken);
    ADD_FAILURE() << "copied over an existing file";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
  EXPECT_EQ(ReadFile(taken), "mine");
  ::SetFileAttributesW(Wide(source).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(TreeCopyWindows, FlushingATreeTakesEveryFormOfItsFolder) {
  TempDir temp;
  temp.Write("tree/a.txt", "a");
  temp.Write("tree/sub/b.txt", "b");
  const std::string readOnly = temp.Write("tree/sub/readonly.txt", "r");
  // Windows refuses to open a read-only file for writing, so the flush has to cope with one inside
  // the tree.
  ASSERT_TRUE(::SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string tree = temp.Path() + "tree";
  for (const std::string& folder : {tree, tree + "\\", "\\\\?\\" + tree, "\\\\?\\" + tree + "\\"})
    EXPECT_NO_THROW(OS::FlushToDisk(folder)) << folder;
  EXPECT_THROW(OS::FlushToDisk(temp.Path() + "missing"), std::system_error);
  ::SetFileAttributesW(Wide(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FileStreamWindows, AWriterLetsNobodyInAReaderLetsOthersRead) {
  TempDir temp;
  const std::string path = temp.Path() + "stream.bin";
  // Shares reading, writing and deleting itself, so a refusal comes from the share mode of the
  // stream that already has the file open. Returns the Windows error code.
  auto tryOpen = [&](DWORD access) {
    HANDLE other = ::CreateFileW(Wide(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (other == INVALID_HANDLE_VALUE) return ::GetLastError();
    ::CloseHandle(other);
    // ERROR_SUCCESS is not a DWORD constant, and a lambda without a stated return type needs both
    // returns to have the same type.
    return static_cast<DWORD>(ERROR_SUCCESS);
  };
  {
    // The inner block ends the writer's life before the reader opens the same path, which the
    // writer would otherwise keep locked.
    OS::FileStream writer = OS::FileStream::CreateForWriting(path);
    const std::string bytes = "written";
    writer.Write(bytes);
    EXPECT_EQ(tryOpen(GENERIC_READ), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(tryOpen(GENERIC_WRITE), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  }
  OS::FileStream reader = OS::FileStream::OpenForReading(path);
  EXPECT_EQ(tryOpen(GENERIC_READ), static_cast<DWORD>(ERROR_SUCCESS));
  char buffer[16] = {};
  // The buffer has room for 16 bytes but the file holds 7, so a short read must report the count
  // it got.
  EXPECT_EQ(reader.Read(buffer), 7u);
  EXPECT_EQ(std::string(buffer, 7), "written");
}

TEST(CodePage932Windows, NamesFromJapaneseSystemsBecomeUtf8) {
  // The bytes 93 FA form one character, U+65E5, which is E6 97 A5 in UTF-8. B1 and B2 are
  // single-byte katakana and grow to three bytes each.
  const struct {
    std::string bytes, utf8;
  } cases[] = {
      {"plain.txt", "plain.txt"},
      {"\x93\xfa\x96\x7b\x8c\xea.txt", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt"},  // 日本語
      {"\x82\xa0", "\xE3\x81\x82"},                                                // あ
      {"\xb1\xb2", "\xEF\xBD\xB1\xEF\xBD\xB2"},                                    // half-width ｱｲ
      {"a\\b", "a\\b"},  // 0x5C stays the backslash a Windows name means by it
  };
  for (const auto& c : cases) EXPECT_EQ(OS::DecodeCodePage932(c.bytes), c.utf8) << c.bytes;
}

}  // namespace
