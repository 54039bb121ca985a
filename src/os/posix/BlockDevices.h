#pragma once
// The removable flag sysfs keeps for each block device, apart from the drive query so that it
// can be read from a prepared folder in place of /sys.

#include <string>

namespace Halvex::OS::Posix {

// Whether the block device major:minor reports removable under `sysfsRoot` (normally "/sys"):
// <root>/dev/block/<major>:<minor> leads to the device's folder; a partition has no flag of
// its own and takes its disk's, one folder up. False when the device or the flag is missing.
bool IsRemovableBlockDevice(const std::string& sysfsRoot, unsigned major, unsigned minor);

}  // namespace Halvex::OS::Posix
