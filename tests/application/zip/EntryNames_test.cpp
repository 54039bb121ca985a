// Reading stored entry names: code page 932 for names without the UTF-8 flag, and which
// names may be extracted below a target folder.

#include <gtest/gtest.h>

#include "application/files/zip/EntryNames.h"

namespace Halvex::Application::Detail {
namespace {

struct DecodeCase {
  std::string stored;
  bool utf8Flag;
  std::string expected;
};

// What the code page's table makes of bytes it does not define: iconv's replacement character
// on POSIX; on Windows the system's own table (a lone lead byte is its default character
// U+30FB, 0xA0 its private-use U+F8F0), as Windows itself shows such names.
#ifdef _WIN32
const char* const kLoneLeadByte = "a\xE3\x83\xBB";
const char* const kUndefinedByte = "\xEF\xA3\xB0x";
#else
const char* const kLoneLeadByte = "a\xEF\xBF\xBD";
const char* const kUndefinedByte = "\xEF\xBF\xBDx";
#endif

TEST(EntryNames, DecodesCodePage932WithoutTheFlagAndTakesUtf8WithIt) {
  const DecodeCase cases[] = {
      {"plain.txt", false, "plain.txt"},
      {"\x93\xfa\x96\x7b\x8c\xea.txt", false, "日本語.txt"},
      // 0x5C as the second byte of a character is not a separator, and alone it is "\".
      {"\x95\x5c\x8e\xa6\x5c\x7e", false, "表示\\~"},
      {"\xb1\xb2", false, "ｱｲ"},  // half-width katakana
      // A lead byte without its trail, a byte the code page leaves undefined.
      {"a\x81", false, kLoneLeadByte},
      {"\xa0x", false, kUndefinedByte},
      {"日本語.txt", true, "日本語.txt"},
  };
  for (const DecodeCase& c : cases) EXPECT_EQ(DecodeEntryName(c.stored, c.utf8Flag), c.expected) << c.expected;
}

// zip on a Unix system stores the locale's UTF-8 bytes without the flag; code page 932 names
// from there (not valid UTF-8) still read as code page 932, and so does half-width katakana
// that happens to form UTF-8 ("ﾃｽ" is C3 BD, "ý") when a Windows archiver wrote it.
TEST(EntryNames, TakesValidUtf8WithoutTheFlagOnlyFromAUnixCreator) {
  struct Case {
    std::string stored;
    bool madeOnUnix;
    std::string expected;
  };
  const Case cases[] = {
      {"日本語.txt", true, "日本語.txt"},
      {"\x93\xfa\x96\x7b\x8c\xea.txt", true, "日本語.txt"},
      {"\xc3\xbd", false, "ﾃｽ"},
      {"\xc3\xbd", true, "ý"},
      {"plain.txt", true, "plain.txt"},
      // Overlong, surrogate: not UTF-8, so code page 932.
      {"\xc0\xaf", true, DecodeEntryName("\xc0\xaf", false)},
      {"\xed\xa0\x80", true, DecodeEntryName("\xed\xa0\x80", false)},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeEntryName(c.stored, false, c.madeOnUnix), c.expected) << c.expected;
}

struct SplitCase {
  std::string name;
  std::vector<std::string> parts;  // empty: refused
  bool directory;
};

TEST(EntryNames, SplitsSafeNamesAndRefusesThoseThatLeaveTheTarget) {
  const SplitCase cases[] = {
      {"a.txt", {"a.txt"}, false},
      {"dir/sub/", {"dir", "sub"}, true},
      {"dir\\win\\file.txt", {"dir", "win", "file.txt"}, false},
      {"./a//b/./c", {"a", "b", "c"}, false},
      {"a..b/..c", {"a..b", "..c"}, false},
      {"../evil.txt", {}, false},
      {"a/../../evil.txt", {}, false},
      {"a/..", {}, false},
      {"..\\evil.txt", {}, false},
      {"/etc/passwd", {}, false},
      {"\\\\server\\share\\x", {}, false},
      {"C:/Windows/x.dll", {}, false},
      {"c:evil", {}, false},
      {"", {}, false},
      {"./", {}, false},
      {std::string("a\0b", 3), {}, false},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<EntryPath> path = SplitEntryName(c.name);
    if (c.parts.empty()) {
      EXPECT_FALSE(path);
      continue;
    }
    ASSERT_TRUE(path);
    EXPECT_EQ(path->parts, c.parts);
    EXPECT_EQ(path->directory, c.directory);
  }
}

}  // namespace
}  // namespace Halvex::Application::Detail
