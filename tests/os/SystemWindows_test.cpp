// The Windows side of the system services: known folders come from the shell, the user and
// the program from the security system and the loader, each as UTF-8.
#include <gtest/gtest.h>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <string>
#include <vector>

#include "halvex/os/System.h"
#include "os/windows/Utf16.h"

namespace {

using Halvex::OS::KnownFolder;
using Halvex::OS::Windows::ToUtf16;
using Halvex::OS::Windows::ToUtf8;

// Asks the shell directly, as an independent source for the expected path. KF_FLAG_DONT_VERIFY
// returns the path even when the folder does not exist.
std::wstring ShellAnswer(const KNOWNFOLDERID& id) {
  PWSTR path = nullptr;
  EXPECT_TRUE(SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)));
  // The text is copied before CoTaskMemFree releases the shell's buffer, which the caller owns.
  std::wstring folder = path ? path : L"";
  ::CoTaskMemFree(path);
  return folder;
}

struct FolderCase {
  KnownFolder folder;
  const KNOWNFOLDERID* id;
  const char* name;
};

// Each of our folder names is paired with the shell identifier it must match, and the answers must
// also differ from one another, so two names mapped to one folder are noticed.
TEST(SystemWindows, KnownFoldersAreTheShellsAbsolutePathsWithoutTrailingSeparator) {
  const auto system = Halvex::OS::CreateNativeSystem();
  const FolderCase cases[] = {
      {KnownFolder::Documents, &FOLDERID_Documents, "Documents"},
      {KnownFolder::LocalApplicationData, &FOLDERID_LocalAppData, "LocalApplicationData"},
      {KnownFolder::CommonApplicationData, &FOLDERID_ProgramData, "CommonApplicationData"},
  };
  std::vector<std::string> seen;
  for (const auto& c : cases) {
    const std::string path = system->KnownFolderPath(c.folder);
    // Trailing separators are trimmed from the expected path only while it is longer than three
    // characters, so a drive root such as "C:\" keeps its own.
    std::wstring expected = ShellAnswer(*c.id);
    while (expected.size() > 3 && (expected.back() == L'\\' || expected.back() == L'/')) expected.pop_back();
    EXPECT_EQ(path, ToUtf8(expected)) << c.name;
    // Stops the test on a shorter path, because substr and back below rely on there being
    // characters to read.
    ASSERT_GE(path.size(), 3u) << c.name;
    EXPECT_EQ(path.substr(1, 2), ":\\") << c.name << ": " << path;
    EXPECT_NE(path.back(), '\\') << c.name;
    for (const auto& other : seen) EXPECT_NE(path, other) << c.name;
    seen.push_back(path);
  }
}

TEST(SystemWindows, UserAndProgramAreTheSystemsOwn) {
  const auto system = Halvex::OS::CreateNativeSystem();

  wchar_t user[256] = {};
  // The length goes in as the buffer's size in characters, terminator included.
  DWORD userLength = 256;
  ASSERT_TRUE(::GetUserNameW(user, &userLength));
  EXPECT_EQ(system->UserLogonName(), ToUtf8(user));

  const std::string program = system->ExecutablePath();
  wchar_t module[MAX_PATH] = {};
  ASSERT_GT(::GetModuleFileNameW(nullptr, module, MAX_PATH), 0u);
  EXPECT_EQ(program, ToUtf8(module));
  // Converting the UTF-8 path back to UTF-16 and looking the file up shows that the text still
  // names a real file.
  EXPECT_NE(::GetFileAttributesW(ToUtf16(program).c_str()), INVALID_FILE_ATTRIBUTES) << program;
  EXPECT_TRUE(program.ends_with(".exe")) << program;
}

}  // namespace
