// Windows starves the full-disk saves with the write limit alone: it mounts no small file
// system here, and an unprivileged user's read-only folder needs accounts a test cannot make.

#include <stdexcept>

#include "DiskFull.h"

namespace Halvex::Testing::Reliability {

std::vector<Condition> SystemConditions() { return {}; }

std::string Unavailable(const Condition&) { return {}; }

std::unique_ptr<StarvedFolder> StarveUserFolder(const Condition& condition, const CopyRoots&, const std::string&) {
  throw std::logic_error(std::string("no such condition on Windows: ") + condition.name);
}

bool EnterStarved(const Condition&) { return true; }

}  // namespace Halvex::Testing::Reliability
