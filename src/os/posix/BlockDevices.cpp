/*
 * Resolves a device number to its sysfs folder and reads the removable flag there, or one folder
 * up for a partition; only the value 1 counts as removable.
 */
#include "os/posix/BlockDevices.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace Halvex::OS::Posix {
namespace {

namespace fs = std::filesystem;

// The flag's value, or -1 when the folder has none.
int ReadFlag(const fs::path& folder) {
  std::ifstream in(folder / "removable");
  int value = -1;
  // A failed extraction can store 0, so the failure itself is tested.
  if (!(in >> value)) return -1;
  return value;
}

}  // namespace

bool IsRemovableBlockDevice(const std::string& sysfsRoot, unsigned major, unsigned minor) {
  std::error_code ec;
  const fs::path link = fs::path(sysfsRoot) / "dev" / "block" / (std::to_string(major) + ":" + std::to_string(minor));
  // Links are resolved first so that parent_path() below names the disk's folder, not dev/block.
  const fs::path device = fs::canonical(link, ec);
  if (ec) return false;
  const int own = ReadFlag(device);
  if (own >= 0) return own == 1;
  if (fs::exists(device / "partition", ec)) return ReadFlag(device.parent_path()) == 1;
  return false;
}

}  // namespace Halvex::OS::Posix
