// Drives on Windows: the drive type of the letter the path starts with.

#include "os/windows/Win32.h"

#include <memory>
#include <string>

#include <system_error>

#include "halvex/os/Drives.h"
#include "os/windows/Utf16.h"
#include "os/windows/WidePath.h"

namespace Halvex::OS {
namespace {

class WindowsDrives : public Drives {
 public:
  bool IsOnRemovableDrive(const std::string& path) const override {
    if (path.empty()) return false;
    // The drive of the absolute form: a relative path lies on the current drive, and a long
    // path names its drive after the \\?\ prefix. A network path has no drive letter.
    std::wstring full;
    try {
      full = Windows::WithoutLongPrefix(Windows::FullPath(Windows::ToUtf16(path)));
    } catch (const std::system_error&) {
      return false;
    }
    if (full.size() < 2 || full[1] != L':') return false;
    const wchar_t letter = full[0];
    if (!((letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z'))) return false;
    const wchar_t root[] = {letter, L':', L'\\', L'\0'};
    return ::GetDriveTypeW(root) == DRIVE_REMOVABLE;
  }
};

}  // namespace

std::shared_ptr<Drives> CreateNativeDrives() { return std::make_shared<WindowsDrives>(); }

}  // namespace Halvex::OS
