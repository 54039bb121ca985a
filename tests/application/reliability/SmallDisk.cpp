/*
 * Mounts a size-limited tmpfs over a folder and uses up its room one page per file. The
 * constructor goes through Available(), whose first call detaches the process from the machine's
 * mount table, so the later mount stays private.
 */
#include "SmallDisk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Halvex::Testing::Reliability {

namespace {

constexpr int64_t Page = 4096;

bool EnterOwnMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0) return false;
  // Mounts made here must not reach the rest of the machine.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  char folder[] = "/tmp/halvex-mount-probe-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return false;
  // Entering the namespace does not prove that tmpfs may be mounted, so a small one is tried on a
  // throwaway folder.
  const bool mounted = ::mount("tmpfs", folder, "tmpfs", 0, "size=64k") == 0;
  if (mounted) ::umount2(folder, MNT_DETACH);
  ::rmdir(folder);
  return mounted;
}

}  // namespace

bool SmallDisk::Available() {
  static const bool available = EnterOwnMountNamespace();
  return available;
}

SmallDisk::SmallDisk(std::string folder, int64_t bytes) : folder_(std::move(folder)) {
  if (!Available()) throw std::runtime_error("mounting is not allowed here");
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0)
    throw std::system_error(errno, std::generic_category(), "mount " + folder_);
}

SmallDisk::~SmallDisk() { ::umount2(folder_.c_str(), MNT_DETACH); }

void SmallDisk::FillLeaving(int64_t freeBytes) const {
  const std::string filler = folder_ + "/.filler-";
  const std::vector<char> page(Page, 'f');
  int files = 0;
  for (;; ++files) {
    const int fd = ::open((filler + std::to_string(files)).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) break;
    const bool written = ::write(fd, page.data(), page.size()) == Page;
    ::close(fd);
    // A file cut short is removed and not counted, so files 0 to files - 1 each hold one full
    // page, which the loop below relies on.
    if (!written) {
      ::unlink((filler + std::to_string(files)).c_str());
      break;
    }
  }
  // Deletes from the highest number down. With freeBytes at 5000, freed passes 0 and 4096 and
  // stops at 8192, so two files go.
  for (int64_t freed = 0; freed < freeBytes && files > 0; freed += Page)
    ::unlink((filler + std::to_string(--files)).c_str());
}

}  // namespace Halvex::Testing::Reliability
