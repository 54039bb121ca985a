// The file operations of the OS seam on Windows: attributes read and set exactly and kept by
// a replacement, the leftover rule (held while open unshared, taken only when over a minute
// old), paths beyond 260 characters, and links where the system lets a test make them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileSystem.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Testing::TryCreateSymlink;
namespace OS = Halvex::OS;

std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

// Converts UTF-8 in two calls: the first, without a buffer, returns the number of UTF-16 units,
// the second fills them in. The byte count is passed, so no terminator is counted: the two bytes
// of "é" give a length of 1. Empty text gives an empty result.
std::wstring Wide(const std::string& text) {
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// The attributes as Win32 reports them, for checking the library's mapping from outside.
DWORD Win32Attributes(const std::string& path) { return ::GetFileAttributesW(Wide(path).c_str()); }

// The same without the archive bit, which Wine reports for every file, and with
// FILE_ATTRIBUTE_NORMAL for none, as Windows reports a file without others.
DWORD SetBits(const std::string& path) {
  // A file with only the archive bit, 0x20, comes out as 0 and is returned as 0x80; an archived
  // read-only file, 0x21, comes out as 0x1.
  const DWORD bits = Win32Attributes(path) & ~static_cast<DWORD>(FILE_ATTRIBUTE_ARCHIVE);
  return bits == 0 ? FILE_ATTRIBUTE_NORMAL : bits;
}

// Sets the last write time `minutes` back through an open handle.
void MakeOlder(HANDLE file, int minutes) {
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER ticks{};
  // The two halves are joined into one 64-bit number so that the subtraction can borrow from the
  // high half.
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = now.dwHighDateTime;
  // File times count in steps of 100 nanoseconds, 10000000 to the second, so 5 minutes are 5 * 60
  // * 10000000 = 3000000000 steps. That is more than an int holds, hence the cast before
  // multiplying.
  ticks.QuadPart -= static_cast<ULONGLONG>(minutes) * 60ull * 10'000'000ull;
  FILETIME then{ticks.LowPart, ticks.HighPart};
  // The null pointers leave the creation and access times as they are. A failed ASSERT leaves only
  // this helper; the calling test is marked as failed but runs on.
  ASSERT_TRUE(::SetFileTime(file, nullptr, nullptr, &then));
}

void MakeOlder(const std::string& path, int minutes) {
  // The right to write attributes is all SetFileTime needs. This opens the file a second time, so
  // it does not work on one held open unshared; such a file is aged through the handle that holds
  // it.
  HANDLE file = ::CreateFileW(Wide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  MakeOlder(file, minutes);
  ::CloseHandle(file);
}

// temp is declared first because the folder path is made through it. Tests that set the read-only
// bit clear it again where the clean-up has to delete the file.
class FileSystemWindowsTest : public ::testing::Test {
 protected:
  TempDir temp;
  std::string folder = temp.Folder("work");
};

TEST_F(FileSystemWindowsTest, AttributesAreReadAndSetExactly) {
  const std::string file = temp.Write("work/file.txt", "x");
  // A new file carries the archive bit; the interface reads it as a plain writable file.
  EXPECT_EQ(OS::GetAttributes(file), static_cast<uint32_t>(OS::Normal));
  // Each row gives the bits passed in, what Win32 must then report and what the library must read
  // back. The last column holds plain numbers, so a changed constant in the library would show up.
  const struct {
    uint32_t set;
    DWORD win32;  // what Win32 then reports
    uint32_t read;
  } cases[] = {
      {OS::ReadOnly, FILE_ATTRIBUTE_READONLY, 0x1},
      {OS::Normal, FILE_ATTRIBUTE_NORMAL, 0x80},
      {OS::Hidden, FILE_ATTRIBUTE_HIDDEN, 0x2},
      {OS::ReadOnly | OS::Hidden, FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, 0x3},
      {OS::ReadOnly | OS::Normal, FILE_ATTRIBUTE_READONLY, 0x1},  // Normal stands only alone
      {0, FILE_ATTRIBUTE_NORMAL, 0x80},
  };
  // The rows work on one file in this order, so each also proves that the bits of the row before
  // are gone: after ReadOnly | Hidden, the row ReadOnly | Normal must read 0x1 and not 0x3. The
  // last row leaves the file writable.
  for (const auto& c : cases) {
    OS::SetAttributes(file, c.set);
    EXPECT_EQ(SetBits(file), c.win32) << c.set;
    EXPECT_EQ(OS::GetAttributes(file), c.read) << c.set;
  }
  EXPECT_EQ(OS::GetAttributes(temp.Folder("work/dir")), static_cast<uint32_t>(OS::Directory));
  EXPECT_THROW(OS::GetAttributes(folder + "missing"), std::system_error);
  EXPECT_THROW(OS::SetAttributes(folder + "missing", OS::Normal), std::system_error);
}

TEST_F(FileSystemWindowsTest, AReplacementKeepsTheAttributesOfTheFileItReplaces) {
  const DWORD kept[] = {FILE_ATTRIBUTE_NORMAL, FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN,
                        FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN};
  for (const DWORD attributes : kept) {
    // The attribute value is part of the name (128 gives "file128"), so the four rounds leave four
    // different files for the count at the end.
    const std::string path = temp.Write("work/file" + std::to_string(attributes), "old");
    ASSERT_TRUE(::SetFileAttributesW(Wide(path).c_str(), attributes));
    // 3 + 1 + 5 + 2 = 11 bytes. The zero byte and the line end show that the contents are neither
    // cut short nor translated as text.
    OS::ReplaceFileContents(path, std::string("new\0bytes\r\n", 11));
    EXPECT_EQ(ReadFile(path), std::string("new\0bytes\r\n", 11)) << attributes;
    // Only these two bits are compared, as the archive bit may be set on the new file. For
    // FILE_ATTRIBUTE_NORMAL both sides are 0.
    EXPECT_EQ(Win32Attributes(path) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN),
              attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN))
        << attributes;
  }
  EXPECT_EQ(FilesIn(folder).size(), std::size(kept));  // no temporary or backup is left
}

TEST_F(FileSystemWindowsTest, AFileOpenForSharedReadingCanStillBeReplaced) {
  const std::string path = temp.Write("work/open.xml", "old");
  // Sharing includes FILE_SHARE_DELETE, which is what lets the name be given to another file while
  // this handle is open.
  HANDLE reader = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  OS::ReplaceFileContents(path, "new");
  ::CloseHandle(reader);
  EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(FileSystemWindowsTest, AFileLockedAgainstWritersIsReportedAndKept) {
  const std::string path = temp.Write("work/locked.xml", "old");
  // A share mode of 0 keeps out every other open, for reading too. The handle is therefore closed
  // before the contents are checked.
  HANDLE holder = ::CreateFileW(Wide(path).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_THROW(OS::ReplaceFileContents(path, "new"), std::system_error);
  ::CloseHandle(holder);
  EXPECT_EQ(ReadFile(path), "old");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"locked.xml"}));
}

TEST_F(FileSystemWindowsTest, ALeftoverIsTakenOnlyWhenClosedAndOverAMinuteOld) {
  // Each row differs from the one that is removed in a single condition: age, an open handle, the
  // read-only attribute or the form of the suffix.
  const struct {
    const char* name;
    int minutesOld;
    bool heldOpen;
    bool readOnly;
    bool removed;
  } cases[] = {
      {"young.xml.tmp-aaaa0001", 0, false, false, false},  // a writer may be about to rename it
      {"old.xml.tmp-bbbb0002", 5, false, false, true},
      {"held.xml.tmp-cccc0003", 5, true, false, false},  // open unshared: a live writer's
      {"readonly.xml.tmp-dddd0004", 5, false, true, false},  // not one a writer makes
      {"other.xml.tmp-NOTMINE", 5, false, false, false},  // not the writers' form
  };
  std::vector<HANDLE> held;
  for (const auto& c : cases) {
    const std::string path = folder + c.name;
    // The file is created unshared, so its time has to be set through this same handle. The
    // read-only attribute does not hinder that, because it does not restrict the handle that
    // creates the file.
    HANDLE file = ::CreateFileW(Wide(path).c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, 0, nullptr, CREATE_NEW,
                                c.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << c.name;
    // Nothing is written after this, as a write would make the file young again.
    if (c.minutesOld > 0) MakeOlder(file, c.minutesOld);
    if (c.heldOpen) {
      held.push_back(file);
    } else {
      ::CloseHandle(file);
    }
  }
  OS::RemoveStaleTemporaries(folder, false);
  for (const auto& c : cases) EXPECT_EQ(FileExists(folder + c.name), !c.removed) << c.name;

  // Once its writer has closed it, the old one held open is a leftover too.
  for (HANDLE file : held) ::CloseHandle(file);
  // The held file is still 5 minutes old, so closing it is all that changed. The young one is
  // spared again, still less than a minute after its creation.
  OS::RemoveStaleTemporaries(folder, false);
  EXPECT_FALSE(FileExists(folder + "held.xml.tmp-cccc0003"));
  EXPECT_TRUE(FileExists(folder + "young.xml.tmp-aaaa0001"));
  ::SetFileAttributesW(Wide(folder + "readonly.xml.tmp-dddd0004").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileSystemWindowsTest, ASaveSweepsOnlyItsOwnOldLeftovers) {
  const std::string target = folder + "Settings.xml";
  const std::string own = temp.Write("work/Settings.xml.tmp-aaaa1111", "half");
  const std::string young = temp.Write("work/Settings.xml.tmp-bbbb2222", "half, just written");
  const std::string other = temp.Write("work/Other.xml.tmp-cccc3333", "another file's");
  // Only these two are aged. Settings.xml.tmp-bbbb2222 keeps the present time and is spared for
  // its age, Other.xml.tmp-cccc3333 for belonging to another target.
  MakeOlder(own, 5);
  MakeOlder(other, 5);
  OS::ReplaceFileContents(target, "saved");
  EXPECT_EQ(FilesIn(folder),
            (std::vector<std::string>{"Other.xml.tmp-cccc3333", "Settings.xml", "Settings.xml.tmp-bbbb2222"}));
  EXPECT_EQ(ReadFile(young), "half, just written");
}

TEST_F(FileSystemWindowsTest, PathsLongerThan260CharactersWork) {
  std::string deep = folder;
  // Each level adds 50 letters and a backslash, 6 * 51 = 306 characters beyond the folder's own
  // path.
  for (int i = 0; i < 6; ++i) deep += std::string(50, static_cast<char>('a' + i)) + "\\";
  ASSERT_GT(deep.size(), 300u);
  // The test's own Win32 calls need this prefix to get past the length limit. It also switches off
  // path normalisation, so the rest must be an absolute path with backslashes. The library is
  // given the path without the prefix and has to cope by itself.
  std::wstring wide = L"\\\\?\\" + Wide(folder);
  for (int i = 0; i < 6; ++i) {
    wide += std::wstring(50, static_cast<wchar_t>(L'a' + i)) + L"\\";
    // CreateDirectoryW makes one level at a time and fails if the parent is missing.
    ASSERT_TRUE(::CreateDirectoryW(wide.c_str(), nullptr)) << ::GetLastError();
  }
  const std::string file = deep + "data.xml";
  OS::ReplaceFileContents(file, "first");
  OS::ReplaceFileContents(file, "second");
  EXPECT_EQ(OS::ReadFileContents(file), "second");
  OS::CopyFileContents(file, deep + "copy.xml", false);
  EXPECT_EQ(OS::ReadFileContents(deep + "copy.xml"), "second");
  OS::SetAttributes(deep + "copy.xml", OS::ReadOnly);
  EXPECT_EQ(OS::GetAttributes(deep + "copy.xml"), static_cast<uint32_t>(OS::ReadOnly));
  // DeleteFileW refuses a read-only file, so the attribute is taken off before the clean-up below.
  OS::SetAttributes(deep + "copy.xml", OS::Normal);

  // The leftover lies six levels below the folder the sweep starts from, so it is found only if
  // the sweep goes down into subfolders and handles long paths there too.
  const std::wstring leftover = wide + L"data.xml.tmp-eeee5555";
  HANDLE handle = ::CreateFileW(leftover.c_str(), GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE);
  MakeOlder(handle, 5);
  ::CloseHandle(handle);
  OS::RemoveStaleTemporaries(folder, true);
  // INVALID_FILE_ATTRIBUTES is what the call returns when it finds no file; data.xml beside it
  // must still be there.
  EXPECT_EQ(::GetFileAttributesW(leftover.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(::GetFileAttributesW((wide + L"data.xml").c_str()), INVALID_FILE_ATTRIBUTES);
  // The test folder's clean-up cannot reach this deep.
  for (const wchar_t* name : {L"data.xml", L"copy.xml"}) ::DeleteFileW((wide + name).c_str());
  for (int i = 5; i >= 0; --i) {
    ::RemoveDirectoryW(wide.c_str());
    // Cuts off one level, 50 letters and the backslash. The innermost folder goes first, because
    // RemoveDirectoryW takes only empty ones; after six rounds the path is back at the test's
    // folder.
    wide.resize(wide.size() - 51);
  }
}

TEST_F(FileSystemWindowsTest, ACopyTakesTheSourcesAttributes) {
  const std::string source = temp.Write("work/source.bin", std::string("a\0b\r\n", 5));
  ASSERT_TRUE(::SetFileAttributesW(Wide(source).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
  OS::CopyFileContents(source, folder + "copy.bin", false);
  EXPECT_EQ(ReadFile(folder + "copy.bin"), std::string("a\0b\r\n", 5));
  EXPECT_EQ(Win32Attributes(folder + "copy.bin") & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY),
            static_cast<DWORD>(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"copy.bin", "source.bin"}));
  // Both files are read-only by now and could not be deleted by the clean-up otherwise.
  for (const char* name : {"copy.bin", "source.bin"}) ::SetFileAttributesW(Wide(folder + name).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FileSystemWindowsTest, BehindALinkTheTargetIsReplacedAndTheLinkStays) {
  const std::string target = temp.Write("work\\data\\real.xml", "old");
  const std::string link = folder + "link.xml";
  // Windows lets a process create links only with a certain privilege or setting, so the test is
  // skipped where that is not given.
  if (!TryCreateSymlink(target, link, false)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  OS::ReplaceFileContents(link, "through the link");
  EXPECT_EQ(ReadFile(target), "through the link");
  // GetFileAttributesW describes the link itself and does not follow it, so a lost reparse point
  // bit would mean that a plain file had taken the link's place.
  EXPECT_NE(Win32Attributes(link) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
  EXPECT_EQ(Win32Attributes(target) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
}

TEST_F(FileSystemWindowsTest, ALinkToAFolderIsALinkEntryAndItsFolderIsNot) {
  const std::string target = temp.Folder("work\\data");
  const std::string link = folder + "data-link";
  // These two checks need no link and come before the possible skip, so they run on every system.
  EXPECT_FALSE(OS::IsLinkEntry(target));
  EXPECT_FALSE(OS::IsLinkEntry(folder + "missing"));
  if (!TryCreateSymlink(target, link, true)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  EXPECT_TRUE(OS::IsLinkEntry(link));
}

}  // namespace
