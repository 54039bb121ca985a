/*
 * Checks the path, folder and file helpers, from pure text work to real files in a scratch folder.
 * The path tests touch no disk and use tables written with '/', which N turns into the platform's
 * separator. The other tests share a fixture that owns the scratch folder, and they build long,
 * linked, read-only and malformed paths below it. Failures are told apart by exception type: a
 * malformed path gives invalid_argument, while a refused folder operation or copy gives
 * filesystem_error.
 */
#include "halvex/tools/io/LongPathUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "halvex/os/FileSystem.h"
#include "halvex/os/PathSeparator.h"
#include "support/TempDir.h"
#include "tools/io/FilePermissions.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Testing::TryCreateSymlink;
using Directory = Halvex::Tools::LongPathUtils::Directory;
using File = Halvex::Tools::LongPathUtils::File;
using Path = Halvex::Tools::LongPathUtils::Path;
namespace fs = std::filesystem;

// The path with each '/' made the platform separator, so one table serves every platform.
std::string N(std::string path) {
  for (char& c : path) {
    if (c == '/') c = Halvex::OS::PathSeparator;
  }
  return path;
}

// The folder path without its trailing separator, as callers combine it.
std::string Root(const TempDir& dir) { return dir.Path().substr(0, dir.Path().size() - 1); }

// A folder whose full path is far beyond 260 characters.
std::string LongFolder(const TempDir& dir) {
  std::string path = Root(dir);
  // Each round adds a separator and 60 equal letters, so eight rounds add 8 * 61 = 488 characters.
  // Every single name stays short; only the whole path is long.
  for (int i = 0; i < 8; ++i) path += N("/") + std::string(60, static_cast<char>('a' + i));
  return path;
}

// ---- Path --------------------------------------------------------------------------------

TEST(LongPathUtilsPathTest, TextOperations) {
  // The file name is what follows the last separator, and the extension starts at the last dot of
  // that name, so the dot in "/a.b/c" does not count. A lone final dot, as in "b.", is no
  // extension but is still cut from the name without extension. The parent of "/a//b." is "/a"
  // with both separators gone, while "/" has no parent at all.
  const struct {
    std::string path;
    std::string fileName;
    std::string withoutExtension;
    std::string directoryName;
    std::string extension;
  } cases[] = {
      {"/a/b/Book1.xlsx", "Book1.xlsx", "Book1", "/a/b", ".xlsx"},
      {"/a/b/archive.tar.gz", "archive.tar.gz", "archive.tar", "/a/b", ".gz"},
      {"/a/b/", "", "", "/a/b", ""},
      {"/a/b", "b", "b", "/a", ""},
      {"/a", "a", "a", "/", ""},
      {"/", "", "", "", ""},
      {"name.txt", "name.txt", "name", "", ".txt"},
      {"/a.b/c", "c", "c", "/a.b", ""},
      {"/a//b.", "b.", "b", "/a", ""},
      {"/a/.profile", ".profile", "", "/a", ".profile"},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    const std::string path = N(c.path);
    EXPECT_EQ(Path::GetFileName(path), c.fileName) << path;
    EXPECT_EQ(Path::GetFileNameWithoutExtension(path), c.withoutExtension) << path;
    // Of the expected values only the directory can hold separators, so only it goes through N.
    EXPECT_EQ(Path::GetDirectoryName(path), N(c.directoryName)) << path;
    EXPECT_EQ(Path::GetExtension(path), c.extension) << path;
    EXPECT_EQ(Path::HasExtension(path), !c.extension.empty()) << path;
  }
}

TEST(LongPathUtilsPathTest, CombineAndChangeExtension) {
  // A separator is added only where the first part lacks one, an empty part adds nothing, and a
  // rooted second part replaces the first.
  const struct {
    std::string first, second, expected;
  } combines[] = {{"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"", "b", "b"},
                  {"/a", "", "/a"},    {"/a", "/b", "/b"},   {"a", "b/c.txt", "a/b/c.txt"}};
  for (const auto& c : combines) {
    EXPECT_EQ(Path::Combine(N(c.first), N(c.second)), N(c.expected)) << c.first << "+" << c.second;
  }
  EXPECT_EQ(Path::Combine(N("/x"), "y", "z.xml"), N("/x/y/z.xml"));

  // The new extension may come with or without its dot, and an empty one removes the old dot too.
  // In "/a.d/b" the dot belongs to the folder, so ".xml" is appended.
  const struct {
    std::string path, extension, expected;
  } changes[] = {{"/a/b.txt", ".xml", "/a/b.xml"},
                 {"/a/b.txt", "xml", "/a/b.xml"},
                 {"/a/b.txt", "", "/a/b"},
                 {"/a.d/b", ".xml", "/a.d/b.xml"}};
  for (const auto& c : changes) EXPECT_EQ(Path::ChangeExtension(N(c.path), c.extension), N(c.expected)) << c.path;
  EXPECT_TRUE(Path::IsPathRooted(N("/a")));
  EXPECT_FALSE(Path::IsPathRooted(N("a/b")));
}

// ---- Directory ---------------------------------------------------------------------------

class LongPathUtilsFileSystemTest : public ::testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so files never carry over from one test
  // to another.
  TempDir dir;
};

// The files are written out of order, so the sorted result cannot come from creation order.
// "sub1/inner.xml" must not appear, because a listing covers one level only. "*.xml" ignores case
// and takes "a.XML", but it must match the whole name and so leaves out "d.xmlx".
TEST_F(LongPathUtilsFileSystemTest, ListsFilesAndDirectoriesWithFullPathsSorted) {
  dir.Write("b.xml", "1");
  dir.Write("a.XML", "2");
  dir.Write("c.txt", "3");
  dir.Write("noext", "4");
  dir.Write("d.xmlx", "5");
  dir.Folder("sub2");
  dir.Folder("sub1");
  dir.Write("sub1/inner.xml", "6");
  const std::string root = Root(dir);
  const std::string in = root + N("/");

  EXPECT_EQ(Directory::GetFiles(root),
            (std::vector<std::string>{in + "a.XML", in + "b.xml", in + "c.txt", in + "d.xmlx", in + "noext"}));
  // A trailing separator on the folder gives the same paths.
  EXPECT_EQ(Directory::GetFiles(dir.Path(), "*.xml"), (std::vector<std::string>{in + "a.XML", in + "b.xml"}));
  EXPECT_EQ(Directory::GetDirectories(root), (std::vector<std::string>{in + "sub1", in + "sub2"}));
  EXPECT_EQ(Path::GetFileName(Directory::GetDirectories(root)[0]), "sub1");
  EXPECT_EQ(Directory::GetDirectories(root, "*2"), (std::vector<std::string>{in + "sub2"}));
}

TEST_F(LongPathUtilsFileSystemTest, LinksAreListedAsWhatTheyLeadTo) {
  dir.Write("c.txt", "3");
  dir.Folder("sub");
  // Creating links may be refused on some systems, and then the test is skipped, not failed.
  if (!TryCreateSymlink(dir.Path() + "c.txt", dir.Path() + "link.txt", false) ||
      !TryCreateSymlink(dir.Path() + "sub", dir.Path() + "linkdir", true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  const std::string in = dir.Path();
  // A link is sorted into files or folders by its target but is listed under its own path.
  EXPECT_EQ(Directory::GetFiles(Root(dir)), (std::vector<std::string>{in + "c.txt", in + "link.txt"}));
  EXPECT_EQ(Directory::GetDirectories(Root(dir)), (std::vector<std::string>{in + "linkdir", in + "sub"}));
}

TEST_F(LongPathUtilsFileSystemTest, WildcardPatterns) {
  const std::vector<std::string> names = {"a.xml", "B.XML", "ab.txt", "abc.txt", "noext", "Ärger.dat", "x.y.z"};
  for (const auto& name : names) dir.Write(name, "");
  const struct {
    std::string pattern;
    std::vector<std::string> expected;
  } cases[] = {
      {"*", {"B.XML", "a.xml", "ab.txt", "abc.txt", "noext", "x.y.z", "Ärger.dat"}},
      {"*.*", {"B.XML", "a.xml", "ab.txt", "abc.txt", "noext", "x.y.z", "Ärger.dat"}},
      {"*.xml", {"B.XML", "a.xml"}},
      {"a?.txt", {"ab.txt"}},
      {"a*.txt", {"ab.txt", "abc.txt"}},
      {"??.txt", {"ab.txt"}},
      {"?rger.*", {"Ärger.dat"}},
      {"ärger.DAT", {"Ärger.dat"}},
      {"*.y.*", {"x.y.z"}},
      {"*e*t", {"noext", "Ärger.dat"}},
      {"nothing*", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    // Only the names are compared, since the full paths depend on the scratch folder.
    for (const auto& path : Directory::GetFiles(Root(dir), c.pattern)) got.push_back(Path::GetFileName(path));
    EXPECT_EQ(got, c.expected) << c.pattern;
  }
}

TEST_F(LongPathUtilsFileSystemTest, WorksOnPathsLongerThan260Characters) {
  const std::string folder = LongFolder(dir);
  // Guards the test itself: with a shorter path the steps below would prove nothing about long
  // ones.
  ASSERT_GT(folder.size(), 400u);
  EXPECT_FALSE(Directory::Exists(folder));
  // One call has to create all eight missing levels.
  Directory::CreateDirectory(folder);
  EXPECT_TRUE(Directory::Exists(folder));
  const std::string source = Path::Combine(folder, "source.bin");
  Halvex::OS::ReplaceFileContents(source, "long path contents");
  const std::string copy = Path::Combine(folder, "copy.bin");
  File::Copy(source, copy, false);
  EXPECT_EQ(ReadFile(copy), "long path contents");
  EXPECT_EQ(Directory::GetFiles(folder, "*.bin"), (std::vector<std::string>{copy, source}));
  // The copy is still read-only when the tree is deleted below, so the recursive delete has to
  // deal with that as well.
  File::SetAttributes(copy, Halvex::OS::ReadOnly);
  EXPECT_TRUE(File::GetAttributes(copy) & Halvex::OS::ReadOnly);
  // Names the first of the eight levels, the one made of 'a', so the delete has to walk down
  // through the long paths.
  Directory::Delete(Root(dir) + N("/") + std::string(60, 'a'), true);
  EXPECT_FALSE(Directory::Exists(folder));
}

TEST_F(LongPathUtilsFileSystemTest, CreateAndDelete) {
  const std::string nested = dir.Path() + "x/y/z";
  Directory::CreateDirectory(nested);
  Directory::CreateDirectory(nested);  // existing: nothing happens
  EXPECT_TRUE(Directory::Exists(nested));
  const std::string file = dir.Write("file.txt", "f");
  EXPECT_FALSE(Directory::Exists(file));
  // An existing folder is accepted, but a file of that name is an error.
  EXPECT_THROW(Directory::CreateDirectory(file), std::filesystem::filesystem_error);

  dir.Write("x/y/z/leaf.txt", "l");
  // Without the second argument the delete is not recursive. It must refuse before removing
  // anything, which the next check confirms.
  EXPECT_THROW(Directory::Delete(dir.Path() + "x"), std::filesystem::filesystem_error);  // not empty
  EXPECT_TRUE(Directory::Exists(nested));
  Directory::Delete(dir.Path() + "x", true);
  EXPECT_FALSE(Directory::Exists(dir.Path() + "x"));
  EXPECT_THROW(Directory::Delete(dir.Path() + "x", true), std::filesystem::filesystem_error);  // missing
  EXPECT_THROW(Directory::Delete(file, true), std::filesystem::filesystem_error);  // a file
  EXPECT_TRUE(FileExists(file));
  Directory::CreateDirectory(dir.Path() + "empty");
  Directory::Delete(dir.Path() + "empty");
  EXPECT_FALSE(Directory::Exists(dir.Path() + "empty"));
}

// Following the link inside "victim" would empty "outside", so the surviving keep.txt is the proof
// that only the link was removed.
TEST_F(LongPathUtilsFileSystemTest, RecursiveDeleteNeverFollowsLinks) {
  const std::string outside = dir.Folder("outside");
  dir.Write("outside/keep.txt", "keep");
  dir.Folder("victim");
  if (!TryCreateSymlink(outside, dir.Path() + N("victim/link"), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  Directory::Delete(dir.Path() + "victim", true);
  EXPECT_FALSE(Directory::Exists(dir.Path() + "victim"));
  EXPECT_EQ(ReadFile(dir.Path() + N("outside/keep.txt")), "keep");

  // A link given as the directory is removed, not what it points to.
  ASSERT_TRUE(TryCreateSymlink(outside, dir.Path() + "alias", true));
  Directory::Delete(dir.Path() + "alias", true);
  // symlink_status looks at the link itself. A plain exists follows links and would miss one left
  // behind with its target gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.Path() + "alias")));
  EXPECT_EQ(ReadFile(dir.Path() + N("outside/keep.txt")), "keep");
}

TEST_F(LongPathUtilsFileSystemTest, ListingAMissingDirectoryThrows) {
  EXPECT_THROW(Directory::GetFiles(dir.Path() + "missing"), std::filesystem::filesystem_error);
  EXPECT_THROW(Directory::GetDirectories(dir.Path() + "missing"), std::filesystem::filesystem_error);
  // A path that leads to a file fails in the same way as a missing one.
  EXPECT_THROW(Directory::GetFiles(dir.Write("f", "")), std::filesystem::filesystem_error);
}

TEST_F(LongPathUtilsFileSystemTest, BadPathsAreRejected) {
  // The length is given because the constructor would otherwise stop at the zero byte and make the
  // valid name "a".
  const std::string withNul("a\0b", 3);
  // An empty path and one with a zero byte inside are bad in themselves. The Exists calls just
  // answer false, while the calls that act throw invalid_argument, not the filesystem_error used
  // for a missing folder.
  for (const std::string& bad : {std::string(), withNul}) {
    EXPECT_FALSE(Directory::Exists(bad));
    EXPECT_FALSE(File::Exists(bad));
    EXPECT_THROW(Directory::CreateDirectory(bad), std::invalid_argument);
    EXPECT_THROW(Directory::GetFiles(bad), std::invalid_argument);
    EXPECT_THROW(Directory::Delete(bad, true), std::invalid_argument);
    EXPECT_THROW(File::Copy(bad, dir.Path() + "x", true), std::invalid_argument);
    EXPECT_THROW(File::Delete(bad), std::invalid_argument);
    EXPECT_THROW(File::GetAttributes(bad), std::invalid_argument);
  }
}

// ---- File --------------------------------------------------------------------------------

TEST_F(LongPathUtilsFileSystemTest, CopyCreatesAndOverwrites) {
  // The zero byte and 0xFF show that the copy treats contents as bytes, not as text that ends
  // early.
  const std::string source = dir.Write("src.bin", std::string("a\0b\xFF", 4));
  // Set before the copy, so the target can have these permissions only if Copy carried them over.
  Halvex::Testing::GiveUnusualPermissions(source);
  const std::string target = dir.Path() + "dst.bin";
  File::Copy(source, target, false);
  EXPECT_EQ(ReadFile(target), std::string("a\0b\xFF", 4));
  EXPECT_TRUE(Halvex::Testing::HasUnusualPermissions(target));

  Halvex::OS::ReplaceFileContents(source, "second");
  // The refused copy must leave the target as it was, so its old bytes are read back before
  // overwriting is allowed.
  EXPECT_THROW(File::Copy(source, target, false), std::filesystem::filesystem_error);
  EXPECT_EQ(ReadFile(target), std::string("a\0b\xFF", 4));
  File::Copy(source, target, true);
  EXPECT_EQ(ReadFile(target), "second");
  // No temporary files are left beside the destination.
  EXPECT_EQ(Directory::GetFiles(Root(dir)).size(), 2u);
}

// Every case passes overwrite as true, so each refusal has another cause. Afterwards both files
// must hold their old contents, which matters most for the copy onto itself, where opening the
// target could empty the source. The final count of two is src.txt and ro.txt: the folder is not a
// file, and no partial output may remain.
TEST_F(LongPathUtilsFileSystemTest, CopyRefusals) {
  const std::string source = dir.Write("src.txt", "s");
  const std::string folder = dir.Folder("folder");
  const std::string readOnly = dir.Write("ro.txt", "ro");
  File::SetAttributes(readOnly, Halvex::OS::ReadOnly);
  const struct {
    std::string from, to;
    bool overwrite;
  } cases[] = {
      {dir.Path() + "missing.txt", dir.Path() + "out.txt", true},  // no source
      {folder, dir.Path() + "out.txt", true},                      // source is a folder
      {source, folder, true},                                      // destination is a folder
      {source, source, true},                                      // onto itself
      {source, readOnly, true},                                    // read-only destination
      {source, dir.Path() + "no/such/dir/out.txt", true},          // missing parent
  };
  for (const auto& c : cases) {
    EXPECT_THROW(File::Copy(c.from, c.to, c.overwrite), std::filesystem::filesystem_error) << c.from << " -> " << c.to;
  }
  EXPECT_EQ(ReadFile(source), "s");
  EXPECT_EQ(ReadFile(readOnly), "ro");
  EXPECT_FALSE(FileExists(dir.Path() + "out.txt"));
  EXPECT_EQ(Directory::GetFiles(Root(dir)).size(), 2u);
}

TEST_F(LongPathUtilsFileSystemTest, FileExistsAndDelete) {
  const std::string file = dir.Write("f.txt", "x");
  const std::string folder = dir.Folder("d");
  EXPECT_TRUE(File::Exists(file));
  EXPECT_FALSE(File::Exists(folder));
  EXPECT_FALSE(File::Exists(dir.Path() + "none"));
  File::Delete(file);
  EXPECT_FALSE(File::Exists(file));
  // Deleting a file that is already gone is not an error, unlike Directory::Delete, which throws
  // for a missing folder.
  EXPECT_NO_THROW(File::Delete(file));
  EXPECT_THROW(File::Delete(folder), std::filesystem::filesystem_error);
  EXPECT_TRUE(Directory::Exists(folder));
}

// SetAttributes replaces the whole set, while RemoveAttributes clears just the bits it is given. A
// file with nothing special set reports Normal, and it does so again once ReadOnly is removed.
TEST_F(LongPathUtilsFileSystemTest, AttributesSetExactlyAndRemoveSelectively) {
  const std::string file = dir.Write("a.txt", "x");
  EXPECT_EQ(File::GetAttributes(file), static_cast<uint32_t>(Halvex::OS::Normal));
  File::SetAttributes(file, Halvex::OS::ReadOnly);
  EXPECT_EQ(File::GetAttributes(file), static_cast<uint32_t>(Halvex::OS::ReadOnly));
  File::RemoveAttributes(file, Halvex::OS::ReadOnly);
  EXPECT_EQ(File::GetAttributes(file), static_cast<uint32_t>(Halvex::OS::Normal));
  File::SetAttributes(file, Halvex::OS::ReadOnly);
  File::RemoveAttributes(file, Halvex::OS::Hidden);  // other bits are kept
  EXPECT_TRUE(File::GetAttributes(file) & Halvex::OS::ReadOnly);
  File::SetAttributes(file, Halvex::OS::Normal);
  EXPECT_FALSE(File::GetAttributes(file) & Halvex::OS::ReadOnly);
  // system_error is the base of filesystem_error, so either type passes here.
  EXPECT_THROW(File::GetAttributes(dir.Path() + "none"), std::system_error);
}

}  // namespace
