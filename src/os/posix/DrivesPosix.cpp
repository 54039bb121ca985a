// Drives on Linux: the file system's device number leads to its block device in sysfs.

#include <sys/stat.h>
#if defined(__linux__)
#include <sys/sysmacros.h>
#endif

#include <memory>
#include <string>

#include "halvex/os/Drives.h"
#include "os/posix/BlockDevices.h"

namespace Halvex::OS {
namespace {

class PosixDrives : public Drives {
 public:
  bool IsOnRemovableDrive(const std::string& path) const override {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return Posix::IsRemovableBlockDevice("/sys", major(st.st_dev), minor(st.st_dev));
  }
};

}  // namespace

std::shared_ptr<Drives> CreateNativeDrives() { return std::make_shared<PosixDrives>(); }

}  // namespace Halvex::OS
