/*
 * Sets mode 0640 and compares only the nine permission bits; a file that cannot be read by stat
 * gives false.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tools/io/FilePermissions.h"

namespace Halvex::Testing {

void GiveUnusualPermissions(const std::string& path) { ASSERT_EQ(::chmod(path.c_str(), 0640), 0) << path; }

bool HasUnusualPermissions(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0777) == 0640;
}

}  // namespace Halvex::Testing
