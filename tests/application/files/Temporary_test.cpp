// Temporary names, streams and folders in the temporary directory, and their removal.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <system_error>

#include "application/files/OwnerOnly.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/Temporary.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/TimeOfDay.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Testing::TryCreateSymlink;

// Five groups of lower-case hex digits, 8-4-4-4-12, spliced into larger patterns that must match
// the whole name.
const std::string Identifier = "[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}";

// The path with each '/' made the platform separator.
std::string N(std::string path) {
  // Where the platform separator is '/', this changes nothing.
  for (char& c : path) {
    if (c == '/') c = OS::PathSeparator;
  }
  return path;
}

// The temporary directory T is a folder below a fresh test folder; `existing` says whether
// it is there already.
class TemporaryTest : public ::testing::Test {
 protected:
  // SetUp already calls this with true; a test that needs a missing directory calls it again with
  // false. Then both `missing` and `tmp` below it are absent, so creating the directory takes more
  // than one level.
  void UseTemporary(bool existing) {
    temporary = root.Path() + N(existing ? "user/tmp/" : "user/missing/tmp/");
    if (existing) fs::create_directories(temporary);
    Directories::Initialize(root.Folder("startup"), root.Folder("local"), root.Folder("common"), temporary);
    ASSERT_EQ(Directories::Temporary(), temporary);
  }
  void SetUp() override { UseTemporary(true); }

  TempDir root;
  // Ends with a separator, so tests append names to it directly.
  std::string temporary;
};

struct ExtensionCase {
  const char* name;
  const char* ext;
  const char* suffix;  // what follows the identifier
};

// GoogleTest prints a parameter with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const ExtensionCase& c) { return out << c.name; }

class CreateFileNameExtensions : public TemporaryTest, public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(CreateFileNameExtensions, AppendTheExtensionUnchangedAfterADot) {
  const std::string name = Temporary::CreateFileName(GetParam().ext);
  // The directory is literal text, so each character with a meaning in a pattern gets a backslash
  // in front: `a.b` becomes `a\.b`. On Windows this also covers the backslashes of the path. The
  // suffix needs it only for its dots.
  const std::regex pattern(std::regex_replace(temporary, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                           "TemporaryFile" + Identifier + std::regex_replace(GetParam().suffix, std::regex(R"(\.)"), R"(\.)"));
  EXPECT_TRUE(std::regex_match(name, pattern)) << name;
  // symlink_status does not follow links, so even a dangling link under the name would count as
  // existing.
  EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << "the file is not created";
}

// The dot is added whatever the extension holds: ".tmp" gives two dots, and an empty extension
// leaves a name that ends in one.
INSTANTIATE_TEST_SUITE_P(Temporary, CreateFileNameExtensions,
                         ::testing::Values(ExtensionCase{"Plain", "tmp", ".tmp"},
                                           ExtensionCase{"WithDot", ".tmp", "..tmp"},
                                           ExtensionCase{"Empty", "", "."},
                                           ExtensionCase{"Double", "tar.gz", ".tar.gz"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemporaryTest, CreateFileNameGivesFreshNamesEachTime) {
  std::set<std::string> names;
  // The set drops duplicates, so its size falls below 200 if a single name repeats.
  for (int i = 0; i < 200; ++i) names.insert(Temporary::CreateFileName("tmp"));
  EXPECT_EQ(names.size(), 200u);
}

TEST_F(TemporaryTest, CreateFileNameWorksBeforeTheDirectoryExists) {
  UseTemporary(false);
  const std::string name = Temporary::CreateFileName("tmp");
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  EXPECT_EQ(name.rfind(temporary + "TemporaryFile", 0), 0u) << name;
  EXPECT_FALSE(fs::exists(temporary)) << "naming creates nothing";
}

TEST_F(TemporaryTest, CreateStreamMakesAFileOpenForReadingAndWriting) {
  std::shared_ptr<TemporaryStream> stream = Temporary::CreateStream();
  ASSERT_TRUE(stream);
  const std::string name = stream->Name();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(.*[/\\]TemporaryFile)" + Identifier + R"(\.dat)"))) << name;
  EXPECT_EQ(name.rfind(temporary, 0), 0u);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));

  *stream << "scratch data";
  // Until the flush the text may still be in the stream's buffer, where a second reader of the
  // file cannot see it.
  stream->flush();
  EXPECT_EQ(ReadFile(name), "scratch data") << "another reader sees the data";
  // Reading and writing share one file position, so the stream must seek between them; without it
  // the read would start behind the text just written.
  stream->seekg(0);
  std::string word;
  *stream >> word;
  EXPECT_EQ(word, "scratch");

  // Deletion closes the stream and removes the file, while the object lives on through the shared
  // pointer and can still be asked for its state.
  Temporary::DeleteStream(stream);
  EXPECT_FALSE(stream->IsOpen());
  EXPECT_FALSE(fs::exists(fs::symlink_status(name)));
}

// Apart from the tests above, so that where the permissions cannot be checked (Wine) only
// this check is left out.
TEST_F(TemporaryTest, StreamsAndFoldersAreTheOwnersOnly) {
  std::shared_ptr<TemporaryStream> stream = Temporary::CreateStream();
  Halvex::Testing::ExpectOwnerOnly(stream->Name(), false);
  Temporary::DeleteStream(stream);
  const std::string folder = Temporary::CreateFolder();
  Halvex::Testing::ExpectOwnerOnly(folder, true);
  Temporary::DeleteFolder(folder);
}

TEST_F(TemporaryTest, CreateStreamGivesEveryCallItsOwnFile) {
  // Both streams are open at the same time, so the second cannot reuse the name of the first.
  auto first = Temporary::CreateStream();
  auto second = Temporary::CreateStream();
  EXPECT_NE(first->Name(), second->Name());
  *first << "1";
  *second << "2";
  first->flush();
  second->flush();
  EXPECT_EQ(ReadFile(first->Name()), "1");
  EXPECT_EQ(ReadFile(second->Name()), "2");
  Temporary::DeleteStream(first);
  Temporary::DeleteStream(second);
  // The directory started empty, so this shows that both files went and that nothing else was left
  // beside them.
  EXPECT_TRUE(fs::is_empty(temporary));
}

TEST_F(TemporaryTest, CreateStreamPassesOnThePlatformErrorWhenItCannotCreate) {
  UseTemporary(false);  // nothing creates T for a stream
  try {
    Temporary::CreateStream();
    ADD_FAILURE() << "created a stream in a missing folder";
  } catch (const std::system_error& e) {
    // The code is compared with a portable condition, so the error numbers of different platforms
    // all match it.
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory) << e.what();
  }
}

TEST_F(TemporaryTest, DeleteStreamIgnoresNullAndClosedStreams) {
  EXPECT_NO_THROW(Temporary::DeleteStream(nullptr));
  auto stream = Temporary::CreateStream();
  // With these bits set, any failed operation on the stream throws. Deleting a stream that is
  // already closed must therefore not run into a second, failing close.
  stream->exceptions(std::ios_base::badbit | std::ios_base::failbit);
  stream->Close();
  EXPECT_NO_THROW(Temporary::DeleteStream(stream));
  // The name outlives Close, and the file is removed although the stream was closed before. The
  // call after this one finds the file gone as well.
  EXPECT_FALSE(fs::exists(stream->Name()));
  EXPECT_NO_THROW(Temporary::DeleteStream(stream));
}

TEST_F(TemporaryTest, DeleteFileRemovesFilesAndLinksButNothingBehindThem) {
  const std::string file = root.Write("user/tmp/a.tmp", "x");
  const std::string outside = root.Write("outside.txt", "keep");
  const std::string link = temporary + "link.tmp";
  if (!TryCreateSymlink(outside, link, false)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  // The folder is empty, so a plain filesystem remove would take it; DeleteFile has to look at the
  // type first.
  const std::string folder = root.Folder("user/tmp/folder");

  Temporary::DeleteFile(file);
  Temporary::DeleteFile(link);
  Temporary::DeleteFile(folder);
  // A missing file and an empty name are both passed over without an exception.
  Temporary::DeleteFile(temporary + "missing.tmp");
  Temporary::DeleteFile("");

  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
  EXPECT_EQ(ReadFile(outside), "keep");
  EXPECT_TRUE(fs::is_directory(folder)) << "folders are not files";
}

TEST_F(TemporaryTest, DeleteFileRemovesAReadOnlyFile) {
  const std::string file = root.Write("user/tmp/ro.tmp", "x");
  // On Windows the read-only attribute itself blocks a deletion, so it has to be cleared first. On
  // POSIX the permissions of the containing folder decide.
  fs::permissions(file, fs::perms::owner_read);
  Temporary::DeleteFile(file);
  EXPECT_FALSE(fs::exists(file));
}

// Reads the time back out of a folder name: "TemporaryFolder1A" gives 26. The path must have no
// trailing separator, since filename() would then be empty.
uint64_t TicksOf(const std::string& folder) {
  const std::string name = OS::Utf8FromPath(OS::PathFromUtf8(folder).filename());
  EXPECT_EQ(name.rfind("TemporaryFolder", 0), 0u) << name;
  const std::string hex = name.substr(std::string("TemporaryFolder").size());
  EXPECT_TRUE(std::regex_match(hex, std::regex("[1-9A-F][0-9A-F]*|0"))) << "upper-case hex without leading zeros: "
                                                                        << hex;
  return std::stoull(hex, nullptr, 16);
}

// The clock is read before and after the call, so the number in the name must lie between the two
// readings.
TEST_F(TemporaryTest, CreateFolderNamesTheFolderByTheTimeOfDay) {
  const int64_t before = OS::LocalTimeOfDayTicks();
  const std::string folder = Temporary::CreateFolder();
  const int64_t after = OS::LocalTimeOfDayTicks();

  EXPECT_EQ(folder.rfind(temporary + "TemporaryFolder", 0), 0u) << folder;
  EXPECT_FALSE(OS::IsPathSeparator(folder.back())) << "no trailing separator";
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
  EXPECT_TRUE(fs::is_empty(folder));
  const auto ticks = static_cast<int64_t>(TicksOf(folder));
  if (before <= after) {  // not across midnight
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);
  }
}

TEST_F(TemporaryTest, CreateFolderCreatesTheMissingTemporaryDirectory) {
  UseTemporary(false);
  const std::string folder = Temporary::CreateFolder();
  EXPECT_TRUE(fs::is_directory(folder));
  // parent_path() drops the separator that `temporary` ends with, so it is added again for the
  // comparison.
  EXPECT_EQ(OS::Utf8FromPath(OS::PathFromUtf8(folder).parent_path()) + OS::PathSeparator, temporary);
}

TEST_F(TemporaryTest, FoldersInARowAreDifferentAndLaterInTime) {
  std::vector<std::string> folders;
  for (int i = 0; i < 5; ++i) folders.push_back(Temporary::CreateFolder());
  std::set<std::string> unique(folders.begin(), folders.end());
  EXPECT_EQ(unique.size(), folders.size());
  for (size_t i = 1; i < folders.size(); ++i) {
    // The ticks start again at 0 at midnight, so a value below the first one means the day changed
    // and the order says nothing.
    if (TicksOf(folders[i]) < TicksOf(folders[0])) GTEST_SKIP() << "ran across midnight";
    EXPECT_GT(TicksOf(folders[i]), TicksOf(folders[i - 1]));
  }
  for (const auto& folder : folders) EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(TemporaryTest, CreateFolderSkipsNamesTakenByPlantedLinks) {
  // Dangling links under every name of a short stretch of time just ahead: a folder created
  // through one would appear at its target.
  const std::string target = root.Path() + "planted-target";
  // A tick is 100 ns, so 10'000 make a millisecond and 1000 of those the second of lead.
  constexpr int64_t lead = 1000 * 10'000;  // 1 s from now, time enough to plant
  constexpr int64_t width = 15'000;        // covering 1.5 ms
  const int64_t start = OS::LocalTimeOfDayTicks() + lead;
  // The last planted number must stay below the ticks of one day, 24 * 60 * 60 * 10'000'000, or
  // the clock would start again before reaching it.
  if (start + width >= 864'000'000'000) GTEST_SKIP() << "too close to midnight";
  for (int64_t t = start; t < start + width; ++t) {
    char name[32];
    // The same form that CreateFolder uses, upper-case hex without leading zeros; in any other
    // form the links would not stand in its way.
    std::snprintf(name, sizeof name, "%llX", static_cast<unsigned long long>(t));
    if (!TryCreateSymlink(target, temporary + "TemporaryFolder" + name, true))
      GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  }
  if (OS::LocalTimeOfDayTicks() >= start) GTEST_SKIP() << "planting took longer than the lead";
  // Waits in a busy loop because the stretch lasts only 1.5 ms, and a sleep could easily wake up
  // after it.
  while (OS::LocalTimeOfDayTicks() < start) {
  }

  std::string folder;
  ASSERT_NO_THROW(folder = Temporary::CreateFolder());
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder))) << folder << " is not a real folder";
  EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "a folder was created through a planted link";
  const auto ticks = static_cast<int64_t>(TicksOf(folder));
  // Each name in the stretch is taken by a link, so the folder must carry a number outside it.
  EXPECT_TRUE(ticks < start || ticks >= start + width) << "a planted name was taken over";
}

TEST_F(TemporaryTest, DeleteFolderRemovesReadOnlyContent) {
  const std::string folder = Temporary::CreateFolder();
  std::ofstream(folder + "/plain.txt") << "x";
  std::ofstream(folder + "/readonly.txt") << "x";
  fs::create_directories(folder + "/sub/deeper");
  std::ofstream(folder + "/sub/deeper/file.txt") << "x";
  fs::permissions(folder + "/readonly.txt", fs::perms::owner_read);
  // Removing an entry needs write permission on the folder that holds it, so on POSIX DeleteFolder
  // must first give that back to `deeper` and `sub`.
  fs::permissions(folder + "/sub/deeper", fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(folder + "/sub", fs::perms::owner_read | fs::perms::owner_exec);

  Temporary::DeleteFolder(folder);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
}

TEST_F(TemporaryTest, DeleteFolderRemovesLinksWithoutTouchingTheirTargets) {
  const std::string outside = root.Folder("outside");
  root.Write("outside/keep.txt", "keep");
  // The target is made read-only so that a deletion which restores permissions through the link
  // would be noticed, not only one that removes files.
  fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string folder = Temporary::CreateFolder();
  if (!TryCreateSymlink(outside, folder + "/link", true)) {
    // Write permission is given back before leaving, on this path and at the end, so that the
    // folder's content can be removed again.
    fs::permissions(outside, fs::perms::owner_all);
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  }

  Temporary::DeleteFolder(folder);
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
  EXPECT_EQ(ReadFile(outside + "keep.txt"), "keep");
  EXPECT_EQ(fs::status(outside).permissions() & fs::perms::owner_write, fs::perms::none)
      << "the target's permissions were changed";
  fs::permissions(outside, fs::perms::owner_all);
}

TEST_F(TemporaryTest, DeleteFolderOnALinkLeavesTheTargetAlone) {
  const std::string outside = root.Folder("outside");
  root.Write("outside/keep.txt", "keep");
  const std::string link = temporary + "TemporaryFolderLink";
  if (!TryCreateSymlink(outside, link, true)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;
  // Only the target is checked; the test leaves open whether the link itself is removed.
  Temporary::DeleteFolder(link);
  EXPECT_EQ(ReadFile(outside + "keep.txt"), "keep");
}

// A caller may pass the folder with the separator it appends for file names; through a link
// the name would then resolve to the link's target.
TEST_F(TemporaryTest, DeleteFolderTakesTrailingSeparators) {
  const std::string separator(OS::PathSeparatorText);
  // Where the platform separator is '/', the last two repeat the first two; on Windows they add
  // the backslash forms.
  const std::string suffixes[] = {"/", "//", separator, separator + separator};
  for (const std::string& suffix : suffixes) {
    const std::string folder = Temporary::CreateFolder();
    std::ofstream(folder + "/inside.txt") << "x";
    Temporary::DeleteFolder(folder + suffix);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder))) << "suffix '" << suffix << "'";
  }
}

TEST_F(TemporaryTest, DeleteFolderThroughALinkWithTrailingSeparatorsLeavesTheTargetAlone) {
  const std::string separator(OS::PathSeparatorText);
  const std::string suffixes[] = {"/", "//", separator, separator + separator};
  for (const std::string& suffix : suffixes) {
    const std::string outside = root.Folder("outside");
    root.Write("outside/keep.txt", "keep");
    const std::string link = temporary + "TemporaryFolderLink";
    if (!TryCreateSymlink(outside, link, true)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;

    Temporary::DeleteFolder(link + suffix);
    EXPECT_EQ(ReadFile(outside + "keep.txt"), "keep") << "suffix '" << suffix << "'";
    // The next round plants a link under the same name, so this one must be gone by then. remove()
    // takes the link, not its target, and does not mind if it is already missing.
    fs::remove(link);
  }
}

TEST_F(TemporaryTest, DeleteFolderIsQuietOnWhatIsNotThere) {
  EXPECT_NO_THROW(Temporary::DeleteFolder(temporary + "TemporaryFolderMissing"));
  EXPECT_NO_THROW(Temporary::DeleteFolder(""));
  const std::string file = root.Write("user/tmp/file.txt", "x");
  // A plain file is not a folder: the call does nothing to it and raises no error, the counterpart
  // of DeleteFile leaving folders alone.
  EXPECT_NO_THROW(Temporary::DeleteFolder(file));
  EXPECT_EQ(ReadFile(file), "x");
}

TEST(TemporaryErrors, TextsAreFixed) {
  EXPECT_STREQ(Temporary::CreateFileNameError().what(), "Temporary::CreateFileName error");
  EXPECT_STREQ(Temporary::CreateFolderError().what(), "Temporary::CreateFolder error");
}

}  // namespace
}  // namespace Halvex::Application
