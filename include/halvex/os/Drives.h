#pragma once
// What the library asks about the drive a path lies on. One implementation per OS is chosen
// at build time (CreateNativeDrives); tests may install their own.

#include <memory>
#include <string>

namespace Halvex::OS {

class Drives {
 public:
  virtual ~Drives() = default;

  // True when the path (an existing file or folder) lies on a removable drive: Windows, the
  // drive named by the path's first letter; Linux, the block device behind the file system
  // that holds it, as sysfs reports it. False when that cannot be examined (a network path,
  // a file system without a block device).
  virtual bool IsOnRemovableDrive(const std::string& path) const = 0;
};

std::shared_ptr<Drives> CreateNativeDrives();
// The drives in use: the native ones unless a replacement was installed.
Drives& CurrentDrives();
// Installs a replacement; null goes back to the native implementation.
void InstallDrives(std::shared_ptr<Drives> drives);

}  // namespace Halvex::OS
