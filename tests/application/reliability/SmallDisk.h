#pragma once
// A folder on a file system with little room: a size-limited tmpfs mounted over it, in a mount
// namespace of this test process alone, so that the mount goes away with the process however
// it ends. Needs the right to mount (root on a machine that allows it); Available() says
// whether this process has it.

#include <cstdint>
#include <string>

namespace Halvex::Testing::Reliability {

class SmallDisk {
 public:
  // True when this process can mount (it enters its own mount namespace the first time).
  static bool Available();

  // Mounts an empty file system of `bytes` over the folder (which must exist).
  SmallDisk(std::string folder, int64_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Fills the file system with filler files until a write fails, then frees enough of them
  // to leave about `freeBytes` (rounded up to whole pages).
  void FillLeaving(int64_t freeBytes) const;

 private:
  std::string folder_;
};

}  // namespace Halvex::Testing::Reliability
