// The POSIX conditions of the full-disk saves: a small tmpfs filled to a few bytes short, and
// a user folder read-only to an unprivileged user (the child drops to it before the save).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "DiskFull.h"
#include "SmallDisk.h"

namespace Halvex::Testing::Reliability {
namespace {

namespace fs = std::filesystem;

constexpr uid_t Nobody = 65534;

void ChownTree(const std::string& root, uid_t user) {
  ASSERT_EQ(::chown(root.c_str(), user, user), 0);
  // lchown changes a symbolic link itself, not what it points to, which may lie outside the tree.
  for (const auto& entry : fs::recursive_directory_iterator(root))
    ASSERT_EQ(::lchown(entry.path().c_str(), user, user), 0) << entry.path();
}

// Only folder modes change, between 755 and 555. Without write permission on a folder its owner
// cannot create, rename or remove entries in it, while files keep their own modes.
void SetFoldersWritable(const std::string& root, bool writable) {
  const auto perms = writable ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec
                              : fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(root, perms);
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_directory()) fs::permissions(entry.path(), perms);
}

class OnSmallDisk : public StarvedFolder {
 public:
  // disk_ is built before the copy so that the old files land on the small file system, and the
  // filling comes last so that freeBytes is what remains beside them. 16 << 20 is 16 MiB.
  OnSmallDisk(const Condition& condition, const CopyRoots& copy, const std::string& saved)
      : disk_(copy.User(), 16 << 20) {
    CopyTree(saved, copy.User());
    disk_.FillLeaving(condition.freeBytes);
  }

 private:
  SmallDisk disk_;
};

class ReadOnlyToNobody : public StarvedFolder {
 public:
  ReadOnlyToNobody(const CopyRoots& copy, const std::string& saved) : user_(copy.User()) {
    CopyTree(saved, copy.User());
    // The whole copy changes hands, not only the user folder, because the child writes its report
    // into the copy's root as the unprivileged user.
    ChownTree(copy.root, Nobody);
    SetFoldersWritable(user_, false);
  }
  ~ReadOnlyToNobody() override { AfterSave(); }
  void AfterSave() override {
    // Called after the save and again from the destructor; the flag keeps the second call from
    // walking the folder again.
    if (!writable_) SetFoldersWritable(user_, true);
    writable_ = true;
  }

 private:
  std::string user_;
  bool writable_ = false;
};

}  // namespace

std::vector<Condition> SystemConditions() {
  return {
      {"NoRoom", Starve::SmallFileSystem, 0},
      {"EightKiB", Starve::SmallFileSystem, 8192},
      {"SixtyFourKiB", Starve::SmallFileSystem, 65536},
      {"ReadOnly", Starve::ReadOnly, 0},
  };
}

std::string Unavailable(const Condition& condition) {
  if (condition.starve == Starve::SmallFileSystem && !SmallDisk::Available())
    return "this machine does not allow a small file system; the write-limit cases stand in";
  if (condition.starve == Starve::ReadOnly && ::geteuid() != 0)
    return "needs root to hand the folder to an unprivileged user";
  return {};
}

std::unique_ptr<StarvedFolder> StarveUserFolder(const Condition& condition, const CopyRoots& copy,
                                                const std::string& saved) {
  if (condition.starve == Starve::ReadOnly) return std::make_unique<ReadOnlyToNobody>(copy, saved);
  return std::make_unique<OnSmallDisk>(condition, copy, saved);
}

bool EnterStarved(const Condition& condition) {
  // The group goes first: after setuid the process no longer has the right to change it. There is
  // no way back, so this belongs in the child.
  return condition.starve != Starve::ReadOnly || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
}

}  // namespace Halvex::Testing::Reliability
