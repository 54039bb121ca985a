#pragma once
// What a POSIX test asks of a path: its permission bits, whether it is a symbolic link.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace Halvex::Testing {

// The permission bits of what `path` leads to (links followed); a failed stat fails the test.
inline mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Whether `path` itself is a symbolic link.
inline bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace Halvex::Testing
