// POSIX implementation of halvex/os/TreeCopy.h: each file through the one writer
// (halvex/os/FileReplacement.h) without a flush of its own, and syncfs for the one flush.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "halvex/os/FileReplacement.h"
#include "halvex/os/TreeCopy.h"
#include "os/posix/UniqueDescriptor.h"

namespace Halvex::OS {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::string& path) {
  throw std::system_error(error, std::generic_category(), what + " '" + path + "'");
}

}  // namespace

void CopyToNewFile(const std::string& source, const std::string& destination) {
  ReplacementOptions options;
  options.links = LinkAtTarget::Replace;  // never followed; with overwrite false, refused
  options.overwrite = false;
  options.permissionsFrom = source;
  options.ownerWritable = true;
  options.keepTimes = true;
  options.flush = false;
  FileReplacement file(destination, options);
  file.WriteContentsOf(source);
  file.Commit();
}

void FlushToDisk(const std::string& folder) {
  const Posix::UniqueDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd.IsValid()) ThrowErrno(errno, "Cannot open", folder);
#if defined(__linux__)
  if (::syncfs(fd.Get()) != 0) ThrowErrno(errno, "Cannot flush", folder);
#else
  ::sync();
#endif
}

}  // namespace Halvex::OS
