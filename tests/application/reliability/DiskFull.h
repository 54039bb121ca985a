#pragma once
// The conditions that starve a save on a full or read-only disk. The write limit of the OS seam
// starves it on every system (DiskFull_test.cpp); the conditions only a system can make (POSIX:
// a small file system, a folder read-only to an unprivileged user) come from its own file.

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "UserFolderRun.h"

namespace Halvex::Testing::Reliability {

// How the save is starved: a small file system filled to `freeBytes` short, the OS seam's write
// limit at `freeBytes` (where nothing can be mounted, this is the disk that fills up), or a
// read-only folder.
enum class Starve { SmallFileSystem, WriteLimit, ReadOnly };

struct Condition {
  const char* name;
  Starve starve;
  int64_t freeBytes;
};
inline void PrintTo(const Condition& condition, std::ostream* out) { *out << condition.name; }

// A user folder put back in its old state and starved; destroying it ends the starving.
class StarvedFolder {
 public:
  virtual ~StarvedFolder() = default;
  // After the save's child ended: what the checks need to read the folder again.
  virtual void AfterSave() {}
};

// The conditions this system makes beyond the write limit.
std::vector<Condition> SystemConditions();
// Why this machine cannot make the condition; empty when it can.
std::string Unavailable(const Condition& condition);
// Copies `saved` back into the copy's user folder and starves it as the condition says.
std::unique_ptr<StarvedFolder> StarveUserFolder(const Condition& condition, const CopyRoots& copy,
                                                const std::string& saved);
// In the save's child, before the save: takes the condition on (false: could not).
bool EnterStarved(const Condition& condition);

// The files and folders below `from` into `to`, created when missing.
void CopyTree(const std::string& from, const std::string& to);

}  // namespace Halvex::Testing::Reliability
