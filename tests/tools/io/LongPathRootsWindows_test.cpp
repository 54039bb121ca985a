// Path text on Windows: drive letters are roots, both separators are accepted, and full paths
// come back with '\'.
#include <gtest/gtest.h>

#include <string>

#include "halvex/tools/io/LongPathUtils.h"

namespace {

using Path = Halvex::Tools::LongPathUtils::Path;

// The parent of "C:\a" keeps its separator, because "C:" alone means the current folder of that
// drive. "1:" is no drive, so "1:\a" is not rooted, though it still splits at the backslash.
TEST(LongPathUtilsRoots, DriveLettersAreRoots) {
  const struct {
    std::string path, fileName, directoryName;
    bool rooted;
  } cases[] = {
      {"C:\\a\\b.txt", "b.txt", "C:\\a", true},
      {"C:\\a", "a", "C:\\", true},
      {"C:\\", "", "", true},
      {"c:a.txt", "a.txt", "c:", true},
      {"C:", "", "", true},
      {"D:/x/y", "y", "D:/x", true},
      {"\\a", "a", "\\", true},
      {"/a", "a", "/", true},
      {"a\\b", "b", "a", false},
      {"1:\\a", "a", "1:", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Path::GetFileName(c.path), c.fileName) << c.path;
    EXPECT_EQ(Path::GetDirectoryName(c.path), c.directoryName) << c.path;
    EXPECT_EQ(Path::IsPathRooted(c.path), c.rooted) << c.path;
  }
  // The drive's colon ends the root, so the name is ".profile" and all of it is the extension.
  EXPECT_EQ(Path::GetExtension("C:.profile"), ".profile");
  EXPECT_EQ(Path::GetFileNameWithoutExtension("C:\\a.b\\c"), "c");
}

// "\b" names no drive but has a root, so it replaces "C:\a" whole and does not take over "C:".
// "a/" already ends in a separator, so none is added.
TEST(LongPathUtilsRoots, CombineKeepsTheSecondWhenItHasARoot) {
  const struct {
    std::string first, second, expected;
  } cases[] = {{"C:\\a", "D:\\b", "D:\\b"}, {"C:\\a", "b", "C:\\a\\b"}, {"C:\\", "b", "C:\\b"},
               {"a/", "b", "a/b"},          {"C:\\a", "\\b", "\\b"}};
  for (const auto& c : cases) EXPECT_EQ(Path::Combine(c.first, c.second), c.expected) << c.first << "+" << c.second;
}

// In "D:\..\x" there is nothing above the root, so the ".." is dropped.
TEST(LongPathUtilsRoots, FullPathsResolveDotsWithBackslashes) {
  const struct {
    std::string path, expected;
  } cases[] = {{"C:\\a\\b\\..\\c\\.\\d", "C:\\a\\c\\d"}, {"C:/a/b/../c", "C:\\a\\c"}, {"D:\\..\\x", "D:\\x"}};
  for (const auto& c : cases) EXPECT_EQ(Path::GetFullPath(c.path), c.expected) << c.path;
}

}  // namespace
