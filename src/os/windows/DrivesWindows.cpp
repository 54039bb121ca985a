// Drives on Windows: the drive type of the letter the path starts with.

#include "os/windows/Win32.h"

#include <memory>
#include <string>

#include "halvex/os/Drives.h"

namespace Halvex::OS {
namespace {

class WindowsDrives : public Drives {
 public:
  bool IsOnRemovableDrive(const std::string& path) const override {
    if (path.empty()) return false;
    const char letter = path.front();
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', L'\0'};
    return ::GetDriveTypeW(root) == DRIVE_REMOVABLE;
  }
};

}  // namespace

std::shared_ptr<Drives> CreateNativeDrives() { return std::make_shared<WindowsDrives>(); }

}  // namespace Halvex::OS
