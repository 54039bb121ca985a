/*
 * Checks that a path's own mode bits, not those of a link's target, are exactly owner-only.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "application/files/OwnerOnly.h"

namespace Halvex::Testing {

void ExpectOwnerOnly(const std::string& path, bool folder) {
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0) << path;
  // The mask drops the file type but keeps the set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, folder ? 0700u : 0600u) << path;
}

}  // namespace Halvex::Testing
