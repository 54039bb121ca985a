/*
 * Feeds literal strings to the helpers that read a user-dirs file, the full-name field of an
 * account and base-directory paths, and compares the results. File content, key and home folder
 * are all passed in, so the outcome does not depend on the machine's own account or settings. Two
 * tables drive the parameterised tests, and the path helpers are checked directly in plain tests.
 */
#include "os/posix/XdgUserDirs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Halvex::OS::Posix {
namespace {

// The name ends up in the test's name, so it must be unique in the table and hold only letters,
// digits or underscores. An expected nullopt means that no usable entry was found.
struct EntryCase {
  const char* name;
  std::string content;
  std::optional<std::string> expected;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class UserDirsEntryTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(UserDirsEntryTest, ReadsTheDocumentsEntry) {
  EXPECT_EQ(UserDirsEntry(GetParam().content, "XDG_DOCUMENTS_DIR", "/home/ann"), GetParam().expected);
}

// Rejected values give nullopt, not a repaired path. "$HOMEDIR/Documents" begins with "$HOME", yet
// must not become "/home/annDIR/Documents": only a slash or the end of the value may follow the
// variable. When the key occurs twice the last line counts, so A then B gives "/home/ann/B".
INSTANTIATE_TEST_SUITE_P(
    Files, UserDirsEntryTest,
    ::testing::Values(
        EntryCase{"HomeRelative", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", "/home/ann/Documents"},
        EntryCase{"Absolute", "XDG_DOCUMENTS_DIR=\"/data/docs\"\n", "/data/docs"},
        EntryCase{"TrailingSeparatorDropped", "XDG_DOCUMENTS_DIR=\"$HOME/Docs/\"\n", "/home/ann/Docs"},
        EntryCase{"HomeItself", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", "/home/ann"},
        EntryCase{"HomeWithoutSlash", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", "/home/ann"},
        EntryCase{"AmongOthersWithComments",
                  "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "  XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"  # localised\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
                  "/home/ann/Dokumente"},
        EntryCase{"NonAsciiName", "XDG_DOCUMENTS_DIR=\"$HOME/\xE6\x96\x87\xE6\x9B\xB8\"\n",
                  "/home/ann/\xE6\x96\x87\xE6\x9B\xB8"},
        EntryCase{"EscapedQuote", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n", "/home/ann/My \"Docs\""},
        EntryCase{"CrLfLines", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\r\n", "/home/ann/Documents"},
        EntryCase{"LaterLineWins", "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n", "/home/ann/B"},
        EntryCase{"Missing", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", std::nullopt},
        EntryCase{"PrefixOfAnotherKeyIsNotIt", "XDG_DOCUMENTS_DIR_OLD=\"$HOME/Old\"\n", std::nullopt},
        EntryCase{"CommentedOut", "# XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n", std::nullopt},
        EntryCase{"RelativePathRejected", "XDG_DOCUMENTS_DIR=\"Documents\"\n", std::nullopt},
        EntryCase{"OtherVariableRejected", "XDG_DOCUMENTS_DIR=\"$HOMEDIR/Documents\"\n", std::nullopt},
        EntryCase{"UnquotedRejected", "XDG_DOCUMENTS_DIR=$HOME/Documents\n", std::nullopt},
        EntryCase{"UnterminatedRejected", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\n", std::nullopt},
        EntryCase{"GarbageAfterQuoteRejected", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\" rm -rf\n", std::nullopt},
        EntryCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct GecosCase {
  const char* gecos;
  const char* fullName;
};
void PrintTo(const GecosCase& c, std::ostream* os) { *os << c.gecos; }

class GecosTest : public ::testing::TestWithParam<GecosCase> {};

TEST_P(GecosTest, FullNameIsTheFirstCommaSeparatedPart) {
  EXPECT_EQ(GecosFullName(GetParam().gecos), GetParam().fullName);
}

// The field is cut at its first comma and then trimmed: "  Bob  ,x" becomes "  Bob  " and then
// "Bob". A field without a comma is the name as a whole, and ",,," gives an empty name.
INSTANTIATE_TEST_SUITE_P(Fields, GecosTest,
                         ::testing::Values(GecosCase{"Ann Smith,Room 4,555-1234,,", "Ann Smith"},
                                           GecosCase{"Ann Smith", "Ann Smith"}, GecosCase{"", ""},
                                           GecosCase{",,,", ""}, GecosCase{"  Bob  ,x", "Bob"},
                                           GecosCase{"Jos\xC3\xA9 P\xC3\xA9rez,,", "Jos\xC3\xA9 P\xC3\xA9rez"}));

TEST(WithoutTrailingSeparatorTest, DropsEverySeparatorButKeepsTheRoot) {
  EXPECT_EQ(WithoutTrailingSeparator("/home/ann/"), "/home/ann");
  EXPECT_EQ(WithoutTrailingSeparator("/home/ann//"), "/home/ann");
  EXPECT_EQ(WithoutTrailingSeparator("/home/ann"), "/home/ann");
  // The root is nothing but a separator, and dropping it would leave an empty string that no
  // longer names a folder.
  EXPECT_EQ(WithoutTrailingSeparator("/"), "/");
  EXPECT_EQ(WithoutTrailingSeparator(""), "");
}

TEST(BaseDirectoryTest, OnlyAbsolutePathsCount) {
  EXPECT_TRUE(IsUsableBaseDirectory("/x"));
  EXPECT_FALSE(IsUsableBaseDirectory("x/y"));
  EXPECT_FALSE(IsUsableBaseDirectory(""));
  // Null has to be accepted as input, since that is what getenv returns for a variable that is not
  // set.
  EXPECT_FALSE(IsUsableBaseDirectory(nullptr));
}

}  // namespace
}  // namespace Halvex::OS::Posix
