// Path text on POSIX: "/" is the only root, and full paths are made against the current folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "halvex/tools/io/LongPathUtils.h"

namespace {

using Path = Halvex::Tools::LongPathUtils::Path;

TEST(LongPathUtilsRoots, FullPathsResolveDotsAgainstTheCurrentFolder) {
  const std::string current = std::filesystem::current_path().string();
  const struct {
    std::string path, expected;
  } cases[] = {{"/a/b/../c/./d", "/a/c/d"}, {"/a//b/", "/a/b/"}, {"x/../y", current + "/y"}, {"/..", "/"}};
  for (const auto& c : cases) EXPECT_EQ(Path::GetFullPath(c.path), c.expected) << c.path;
}

TEST(LongPathUtilsRoots, ABackslashIsPartOfAName) {
  EXPECT_EQ(Path::GetFileName("/a/b\\c"), "b\\c");
  EXPECT_EQ(Path::GetDirectoryName("/a/b\\c"), "/a");
  EXPECT_FALSE(Path::IsPathRooted("C:\\a"));
  EXPECT_FALSE(Path::IsPathRooted("\\a"));
  EXPECT_EQ(Path::Combine("C:", "b"), "C:/b");
}

}  // namespace
