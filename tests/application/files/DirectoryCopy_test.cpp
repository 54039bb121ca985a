/*
 * Checks the copying of folder trees and of named files, and the question whether one path lies
 * inside another. The copy tests work on real files: they lay out a source tree under src/ in a
 * temporary folder, copy into dst/ beside it, and then look at the result, at the source, or at
 * files outside both. Tests that need symbolic links skip themselves where these cannot be made.
 * The path tests use no fixture, since they judge paths that need not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stop_token>
#include <string>
#include <vector>

#include "halvex/application/files/Directories.h"
#include "halvex/application/files/FileErrors.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/common/LowerStringCollection.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Application::Directories;
using Halvex::Application::DirectoryNotFoundError;
using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Halvex::Tools::LowerStringCollection;

// The bit test turns into a bool, so other attributes set beside ReadOnly do not change the
// answer.
bool IsReadOnly(const std::string& path) { return Halvex::OS::GetAttributes(path) & Halvex::OS::ReadOnly; }

// GoogleTest builds a new fixture for each test, so the temporary folder is not shared between
// them. The fixture does not create dst/, which lets a test prove that a copy made nothing at all.
class DirectoryCopyTest : public ::testing::Test {
 protected:
  // The parts are joined as plain text, so this relies on temp_.Path() ending in a separator.
  std::string Source(const std::string& relative) const { return temp_.Path() + "src/" + relative; }
  std::string Dest(const std::string& relative = "") const { return temp_.Path() + "dst/" + relative; }
  void Write(const std::string& relative, const std::string& contents = "x") const {
    temp_.Write("src/" + relative, contents);
  }

  Halvex::Testing::TempDir temp_;
};

TEST_F(DirectoryCopyTest, MissingSourceDoesNothing) {
  // A missing source is accepted silently here, whereas FileCopy raises DirectoryNotFoundError for
  // one.
  Directories::DirectoryCopy(Source("absent"), Dest(), true);
  EXPECT_FALSE(fs::exists(Dest()));
}

TEST_F(DirectoryCopyTest, CopiesTheTreeOverwritingAndClearsReadOnly) {
  Write("a.txt", "new");
  Write("sub/deeper/b.dat", "b");
  // Set after the file is written, and only on the source, so a read-only result in dst/ could
  // come only from the copy carrying the attribute over.
  Halvex::OS::SetAttributes(Source("a.txt"), Halvex::OS::ReadOnly);
  temp_.Write("dst/a.txt", "old");

  Directories::DirectoryCopy(Source(""), Dest(), true);

  EXPECT_EQ(ReadFile(Dest("a.txt")), "new");
  EXPECT_FALSE(IsReadOnly(Dest("a.txt")));
  // Clearing the attribute must be done on the copy; the source keeps its own.
  EXPECT_TRUE(IsReadOnly(Source("a.txt")));
  EXPECT_EQ(ReadFile(Dest("sub/deeper/b.dat")), "b");
}

TEST_F(DirectoryCopyTest, WithoutSubDirsOnlyTheTopFilesAreCopied) {
  Write("a.txt");
  Write("sub/b.txt");
  Directories::DirectoryCopy(Source(""), Dest(), false);
  EXPECT_TRUE(FileExists(Dest("a.txt")));
  EXPECT_FALSE(fs::exists(Dest("sub")));
}

// The pattern is matched without regard to case, so "*.xml" takes b.XML as well. It is applied to
// files only: NoXml holds no matching file and still appears in dst/, empty.
TEST_F(DirectoryCopyTest, PatternFiltersFilesButEveryFolderIsMade) {
  Write("a.xml");
  Write("a.txt");
  Write("Sub/b.XML");
  Write("Sub/b.txt");
  Write("NoXml/c.txt");

  Directories::DirectoryCopy(Source(""), "*.xml", Dest(), true);

  EXPECT_TRUE(FileExists(Dest("a.xml")));
  EXPECT_FALSE(fs::exists(Dest("a.txt")));
  EXPECT_TRUE(FileExists(Dest("Sub/b.XML")));
  EXPECT_FALSE(fs::exists(Dest("Sub/b.txt")));
  EXPECT_TRUE(fs::is_directory(Dest("NoXml")));
  EXPECT_TRUE(fs::is_empty(Dest("NoXml")));
}

// Names are excluded at the top level in both cases. With topOnly true, the entries of the same
// names inside Sub are copied; with false, they are left out at that depth too.
TEST_F(DirectoryCopyTest, ExclusionsIgnoreCaseAndTopOnlyKeepsDeeperEntries) {
  struct Case {
    bool topOnly;
    bool deeperFolderCopied;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(c.topOnly);
    // Clears the previous round's result. Without this, Sub/LibraryFiles/deep.txt copied in the
    // first case would still be there in the second, which expects it to be absent.
    fs::remove_all(Dest());
    Write("LibraryFiles/top.txt");
    Write("LIBRARYPANEL.DAT");
    Write("Sub/LibraryFiles/deep.txt");
    Write("Sub/libraryPanel.dat");
    Write("kept.txt");
    // The spelling differs from the files on purpose: "LibraryPanel.dat" has to match both
    // LIBRARYPANEL.DAT and libraryPanel.dat. The same list names a folder and a file, so both
    // kinds are covered.
    const LowerStringCollection exclusions{"LibraryFiles", "LibraryPanel.dat"};

    Directories::DirectoryCopy(Source(""), "", &exclusions, c.topOnly, Dest(), true);

    EXPECT_TRUE(FileExists(Dest("kept.txt")));
    EXPECT_FALSE(fs::exists(Dest("LibraryFiles")));
    EXPECT_FALSE(fs::exists(Dest("LIBRARYPANEL.DAT")));
    EXPECT_EQ(FileExists(Dest("Sub/LibraryFiles/deep.txt")), c.deeperFolderCopied);
    EXPECT_EQ(FileExists(Dest("Sub/libraryPanel.dat")), c.deeperFolderCopied);
  }
}

TEST_F(DirectoryCopyTest, LinksAreCopiedAsLinksAndNeverFollowed) {
  const std::string outside = temp_.Write("outside/secret.txt", "secret");
  Write("inner/file.txt", "inner");
  fs::create_directories(Source(""));
  if (!Halvex::Testing::TryCreateSymlink(temp_.Path() + "outside", Source("toOutside"), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  // From inside inner, ".." leads back to src/, so a copy that followed this link would descend
  // into itself without end.
  if (!Halvex::Testing::TryCreateSymlink("..", Source("inner/loop"), true))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  if (!Halvex::Testing::TryCreateSymlink("inner/file.txt", Source("fileLink.txt"), false))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  // A link with no target cannot be opened as a file or listed as a folder; it can only be copied
  // as a link.
  if (!Halvex::Testing::TryCreateSymlink("missing-target", Source("dangling"), false))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;

  Directories::DirectoryCopy(Source(""), Dest(), true);

  ASSERT_TRUE(fs::is_symlink(Dest("toOutside")));
  // The target text must arrive unchanged: the absolute one still points outside, and the relative
  // ones below stay relative.
  EXPECT_EQ(fs::read_symlink(Dest("toOutside")), Halvex::OS::PathFromUtf8(temp_.Path() + "outside"));
  EXPECT_TRUE(fs::is_symlink(Dest("inner/loop")));
  EXPECT_EQ(fs::read_symlink(Dest("inner/loop")), Halvex::OS::PathFromUtf8(".."));
  ASSERT_TRUE(fs::is_symlink(Dest("fileLink.txt")));
  EXPECT_EQ(ReadFile(Dest("fileLink.txt")), "inner");  // relative: now the copy's own file
  ASSERT_TRUE(fs::is_symlink(fs::symlink_status(Dest("dangling"))));
  EXPECT_EQ(fs::read_symlink(Dest("dangling")), Halvex::OS::PathFromUtf8("missing-target"));
  EXPECT_EQ(ReadFile(outside), "secret");
}

// Opening dst/a.txt for writing would follow the link and overwrite outside.txt. The copy
// therefore has to put a regular file in place of the link, and the last check shows that the old
// target kept its contents.
TEST_F(DirectoryCopyTest, ALinkInTheDestinationIsReplacedNotWrittenThrough) {
  const std::string outside = temp_.Write("outside.txt", "untouched");
  Write("a.txt", "copied");
  fs::create_directories(Dest());
  if (!Halvex::Testing::TryCreateSymlink(outside, Dest("a.txt"), false)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;

  Directories::DirectoryCopy(Source(""), Dest(), true);

  EXPECT_FALSE(fs::is_symlink(Dest("a.txt")));
  EXPECT_EQ(ReadFile(Dest("a.txt")), "copied");
  EXPECT_EQ(ReadFile(outside), "untouched");
}

TEST_F(DirectoryCopyTest, AFolderWhereAFileGoesStopsTheCopyWithWhatWasCopied) {
  Write("a.txt");
  Write("b.txt");
  Write("sub/c.txt");
  // The folder is given a child so that it is not empty and cannot simply be removed to make room
  // for the file b.txt.
  fs::create_directories(Dest("b.txt/blocker"));

  EXPECT_ANY_THROW(Directories::DirectoryCopy(Source(""), Dest(), true));
  // Nothing is rolled back after the error, and a.txt is there because it was copied before b.txt
  // failed.
  EXPECT_TRUE(FileExists(Dest("a.txt")));
  EXPECT_FALSE(fs::exists(Dest("sub")));  // files come before folders
}

TEST_F(DirectoryCopyTest, FileCopyCopiesTheNamedFilesWithNormalAttributes) {
  Write("a.txt", "a");
  Write("b.txt", "b");
  Halvex::OS::SetAttributes(Source("a.txt"), Halvex::OS::ReadOnly);

  // Three things are covered by one call: new/ is created on demand, a listed file that does not
  // exist is passed over without an error, and b.txt stays behind because it is not listed.
  Directories::FileCopy(Source(""), Dest("new/"), {"a.txt", "missing.txt"});

  EXPECT_EQ(ReadFile(Dest("new/a.txt")), "a");
  // Compares the whole value, not just the ReadOnly bit, so no other attribute may be left on the
  // copy either.
  EXPECT_EQ(Halvex::OS::GetAttributes(Dest("new/a.txt")), static_cast<uint32_t>(Halvex::OS::Normal));
  EXPECT_FALSE(fs::exists(Dest("new/b.txt")));
  EXPECT_FALSE(fs::exists(Dest("new/missing.txt")));
}

TEST_F(DirectoryCopyTest, FileCopyFromAMissingFolderThrowsWithTheFolder) {
  const std::string missing = Source("absent/");
  try {
    Directories::FileCopy(missing, Dest(), {"a.txt"});
    FAIL() << "no error";
  } catch (const DirectoryNotFoundError& error) {
    EXPECT_EQ(std::string(error.what()), "Source directory does not exist or could not be found: " + missing);
  }
  // The source is checked before the destination is created, so a failed call leaves no empty
  // folder.
  EXPECT_FALSE(fs::exists(Dest()));
}

TEST(IsSubDirectoryTest, AnswersByPathAloneIgnoringCase) {
  struct Case {
    std::string parent;
    std::string child;
    bool expected;
  };
  // A path counts as inside itself, and a trailing separator makes no difference. The match must
  // end at a separator, so "/A/BC" is not under "/A/B", and ".." is resolved first, which turns
  // "/A/X/../B/C" into "/A/B/C". The explicit length 4 keeps the embedded null character in the
  // string; such a path gives false instead of an exception.
  const std::vector<Case> cases = {
      {"/A/B", "/A/B", true},      {"/A/B", "/A/B/C", true},   {"/A/B/", "/A/B/C/D", true},
      {"/A/B", "/A/X", false},     {"/A/B/", "/A/X", false},   {"/A/B", "/A/BC", false},
      {"/A/B/C", "/A/B", false},   {"/", "/A/B", true},        {"/a/b", "/A/B/c", true},
      {"/A/B", "/A/X/../B/C", true}, {"", "/A", false},        {std::string("/A\0B", 4), "/A", false},
      // Ordinal: each character to its own uppercase, never one to two, no normal forms.
      {"/a/straße", "/A/STRAßE/x", true}, {"/a/straße", "/a/strasse", false}, {"/a/strasse", "/a/straße/x", false},
      {"/Ä/Ω", "/ä/ω/x", true},           {"/a/é", "/a/e\u0301", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent + " | " + c.child);
    EXPECT_EQ(Directories::IsSubDirectory(c.parent, c.child), c.expected);
  }
}

TEST(IsSubDirectoryTest, RelativePathsAreTakenAgainstTheCurrentDirectory) {
  const std::string current = Halvex::OS::Utf8FromPath(fs::current_path());
  // some/child does not have to exist, as only the path text is resolved.
  EXPECT_TRUE(Directories::IsSubDirectory(current, "some/child"));
  EXPECT_TRUE(Directories::IsSubDirectory(".", current));
  EXPECT_FALSE(Directories::IsSubDirectory("some/child", current));
}

TEST_F(DirectoryCopyTest, ALinkWhoseTargetIsAwayFollowsThePatternLikeAFile) {
  fs::create_directories(Source(""));
  if (!Halvex::Testing::TryCreateSymlink("/media/usb-stick/drawings.xml", Source("stick.xml"), false))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  if (!Halvex::Testing::TryCreateSymlink("/media/usb-stick/notes.txt", Source("notes.txt"), false))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;

  // The targets do not exist, so the copy cannot learn from them whether the links stand for files
  // or folders. They are held to the pattern as files are, while a real folder would be made
  // whatever its name.
  Directories::DirectoryCopy(Source(""), "*.xml", Dest(), true);

  ASSERT_TRUE(fs::is_symlink(fs::symlink_status(Dest("stick.xml"))));
  EXPECT_EQ(fs::read_symlink(Dest("stick.xml")), Halvex::OS::PathFromUtf8("/media/usb-stick/drawings.xml"));
  // Uses symlink_status because fs::exists on the path itself follows the link, and would report a
  // wrongly copied dangling link as absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(Dest("notes.txt"))));
}

TEST_F(DirectoryCopyTest, AStoppedCopyRaisesCancelledAndWritesNothing) {
  Write("a.txt", "a");
  temp_.Write("dst/a.txt", "old");
  std::stop_source stop;
  // The stop is requested before the copy starts, so both calls have to look at the token before
  // they write their first file.
  stop.request_stop();

  EXPECT_THROW(Directories::DirectoryCopy(Source(""), "", nullptr, false, Dest(), true, stop.get_token()),
               Halvex::Application::OperationCancelledError);
  EXPECT_THROW(Directories::FileCopy(Source(""), Dest(), {"a.txt"}, stop.get_token()),
               Halvex::Application::OperationCancelledError);
  EXPECT_EQ(ReadFile(Dest("a.txt")), "old");

  // A token never stopped changes nothing.
  Directories::FileCopy(Source(""), Dest(), {"a.txt"}, std::stop_source().get_token());
  EXPECT_EQ(ReadFile(Dest("a.txt")), "a");
}

}  // namespace
