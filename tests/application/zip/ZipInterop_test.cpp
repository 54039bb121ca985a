// Our archives against the archivers a user would otherwise use, both ways: zip and unzip
// (Info-ZIP), 7z (p7zip) and Python's zipfile. Every archive of theirs is made here, at test
// time, by the tool itself.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "application/zip/ArchiveTools.h"
#include "application/zip/ZipFixture.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::ZipTesting {
namespace {

namespace fs = std::filesystem;

// The tools are run in a UTF-8 locale so that they write the names they read as they are.
const std::string Locale = "LC_ALL=C.UTF-8 ";

struct Reader {
  const char* label;
  const char* program;
  // Extracts archive $A into folder $D with password $P (may be empty).
  const char* command;
};

const Reader Readers[] = {
    {"unzip", "unzip", "unzip -q -o ${P:+-P \"$P\"} \"$A\" -d \"$D\""},
    {"7z", "7z", "7z x -y -bd -p\"$P\" -o\"$D\" \"$A\" >/dev/null"},
    {"python", "python3",
     "python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2], pwd=sys.argv[3].encode() or "
     "None)' \"$A\" \"$D\" \"$P\""},
};

struct OurArchive {
  const char* label;
  std::string password;
  bool useZip64;
};

class OurArchivesTest : public ZipTest,
                        public ::testing::WithParamInterface<std::tuple<Reader, OurArchive>> {};

TEST_P(OurArchivesTest, ExtractCleanlyWithTheTool) {
  const auto& [reader, archive] = GetParam();
  if (!HaveTool(reader.program)) return;
  const std::string source = MakeSource(SmallTree());
  const std::string zip = dir.Path() + "ours.zip";
  Zip::Compress(source, zip, archive.password, "", 0, 100, false, archive.useZip64);
  const std::string target = dir.Path() + "theirs";
  const RunResult run = RunShell(Locale + "A=" + Quote(zip) + " D=" + Quote(target) + " P=" + Quote(archive.password) +
                            " sh -c " + Quote(std::string(reader.command)));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(ReadTree(target), SmallTree());
}

TEST_P(OurArchivesTest, ToolRefusesAWrongPassword) {
  const auto& [reader, archive] = GetParam();
  if (archive.password.empty() || !HaveTool(reader.program)) return;
  const std::string zip = dir.Path() + "ours.zip";
  Zip::Compress(MakeSource({{"secret.txt", "classified"}}), zip, archive.password, "", 0, 100, false,
                archive.useZip64);
  const RunResult run = RunShell(Locale + "A=" + Quote(zip) + " D=" + Quote(dir.Path() + "theirs") +
                            " P=wrong sh -c " + Quote(std::string(reader.command)) + " </dev/null");
  EXPECT_NE(run.status, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, OurArchivesTest,
    ::testing::Combine(::testing::ValuesIn(Readers),
                       ::testing::Values(OurArchive{"Plain", "", false}, OurArchive{"Password", "pass word", false},
                                         OurArchive{"Zip64", "", true}, OurArchive{"Zip64Password", "pw", true})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

// Each case makes an archive in folder "made/" from the tree in "source/" and says what our
// extraction must give and with which password.
struct TheirArchive {
  const char* label;
  const char* program;
  std::string command;  // run in "source/", writing "../made.zip"
  Tree source;
  Tree expected;
  std::string password;
};

const Tree AsciiTree = {{"a.txt", "alpha\n"}, {"sub/", ""}, {"sub/b.bin", std::string("\0\1\2\3binary", 10)}};

std::vector<TheirArchive> TheirArchives() {
  const Tree japanese = {{"日本語.txt", "中身"}, {"フォルダ/", ""}, {"フォルダ/表示.txt", "hyouji"}};
  return {
      {"zip", "zip", "zip -q -r ../made.zip .", AsciiTree, AsciiTree, ""},
      {"zipPassword", "zip", "zip -q -r -P secret ../made.zip .", AsciiTree, AsciiTree, "secret"},
      {"zipZip64", "zip", "zip -q -r -fz ../made.zip .", AsciiTree, AsciiTree, ""},
      // Read from a pipe: sizes and CRC follow the data in a descriptor, and the password
      // check byte comes from the time.
      {"zipStreamedPassword", "zip", "printf streamed | zip -q -P secret ../made.zip -", {}, {{"-", "streamed"}},
       "secret"},
      {"7z", "7z", "7z a -tzip -bd ../made.zip . >/dev/null", japanese, japanese, ""},
      {"7zZipCrypto", "7z", "7z a -tzip -bd -psecret -mem=ZipCrypto ../made.zip . >/dev/null", japanese, japanese,
       "secret"},
      {"python", "python3",
       "python3 -c 'import zipfile\n"
       "with zipfile.ZipFile(\"../made.zip\", \"w\", zipfile.ZIP_DEFLATED) as z:\n"
       "    z.writestr(\"日本語.txt\", \"中身\")\n"
       "    z.writestr(\"フォルダ/\", \"\")\n"
       "    z.writestr(zipfile.ZipInfo(\"フォルダ/表示.txt\"), \"hyouji\")'",
       {}, japanese, ""},
  };
}

class TheirArchivesTest : public ZipTest, public ::testing::WithParamInterface<TheirArchive> {};

TEST_P(TheirArchivesTest, ExtractWithOurs) {
  const TheirArchive& archive = GetParam();
  if (!HaveTool(archive.program)) return;
  const std::string source = MakeSource(archive.source);
  const RunResult run = RunShell("cd " + Quote(source) + " && " + Locale + archive.command);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string target = dir.Path() + "ours";
  Zip::Decompress(dir.Path() + "made.zip", target, archive.password, "");
  EXPECT_EQ(ReadTree(target), archive.expected);
  if (!archive.password.empty()) {
    EXPECT_THROW(Zip::Decompress(dir.Path() + "made.zip", dir.Path() + "wrong", "wrong", ""), Zip::PasswordError);
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, TheirArchivesTest, ::testing::ValuesIn(TheirArchives()),
                         [](const auto& info) { return std::string(info.param.label); });

// Names written in Shift_JIS without the UTF-8 flag, as Japanese Windows archivers do: the
// files are named with the raw bytes here and archived by zip in the C locale, which stores
// the bytes as they are. "表" ends in 0x5C, the byte of "\".
TEST_F(ZipTest, ShiftJisNamesWithoutTheFlagExtractWithTheirJapaneseNames) {
  if (!HaveTool("zip")) return;
  const std::string source = dir.Folder("sjis");
  WriteRawName(source, "\x93\xfa\x96\x7b\x8c\xea.txt", "nihongo");  // 日本語.txt
  fs::create_directory(source + "\x83\x74\x83\x48\x83\x8b\x83\x5f");  // フォルダ
  WriteRawName(source, "\x83\x74\x83\x48\x83\x8b\x83\x5f/\x95\x5c\x8e\xa6.txt", "hyouji");  // フォルダ/表示.txt
  const RunResult run = RunShell("cd " + Quote(source) + " && LC_ALL=C zip -q -r ../sjis.zip .");
  ASSERT_EQ(run.status, 0) << run.output;
  const Listing listing = ListWithPython(dir.Path() + "sjis.zip");
  ASSERT_TRUE(listing.ok);
  for (const ListedEntry& entry : listing.entries) EXPECT_EQ(entry.flags & 0x800, 0u) << entry.name;

  const std::string target = dir.Path() + "ours";
  Zip::Decompress(dir.Path() + "sjis.zip", target);
  EXPECT_EQ(ReadTree(target), (Tree{{"日本語.txt", "nihongo"}, {"フォルダ/", ""}, {"フォルダ/表示.txt", "hyouji"}}));
}

// Names from Info-ZIP's Unicode path field, taken only when its CRC fits the stored name; the
// archive is built by Python's zipfile with the field added by hand.
TEST_F(ZipTest, TheUnicodePathFieldNamesTheEntryOnlyWhenItsChecksumFits) {
  if (!HaveTool("python3")) return;
  for (const bool fits : {true, false}) {
    SCOPED_TRACE(fits);
    const std::string archive = dir.Path() + (fits ? "fits.zip" : "stale.zip");
    const RunResult run = RunShell("python3 -c " + Quote(R"PY(
import struct, sys, zipfile, zlib
archive, fits = sys.argv[1], sys.argv[2] == '1'
stored, unicode = b'plain.txt', 'ユニコード.txt'.encode()
crc = zlib.crc32(stored if fits else b'renamed.txt')
info = zipfile.ZipInfo(stored.decode())
info.extra = struct.pack('<HHBI', 0x7075, 5 + len(unicode), 1, crc) + unicode
with zipfile.ZipFile(archive, 'w') as z:
    z.writestr(info, 'u')
)PY") + " " + Quote(archive) + (fits ? " 1" : " 0"));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string target = dir.Path() + (fits ? "fits" : "stale");
    Zip::Decompress(archive, target);
    EXPECT_EQ(ReadTree(target), (Tree{{fits ? "ユニコード.txt" : "plain.txt", "u"}}));
  }
}

// zip on Linux stores the names as the UTF-8 locale spells them, without the UTF-8 flag (and
// without a Unicode path field, which it adds only when the locale is not UTF-8).
TEST_F(ZipTest, NonAsciiNamesFromZipOnLinuxExtractAsTheyWere) {
  if (!HaveTool("zip")) return;
  const Tree japanese = {{"日本語.txt", "中身"}, {"フォルダ/", ""}, {"フォルダ/表示.txt", "hyouji"}};
  const std::string source = MakeSource(japanese);
  const RunResult run = RunShell("cd " + Quote(source) + " && " + Locale + "zip -q -r ../linux.zip .");
  ASSERT_EQ(run.status, 0) << run.output;
  Zip::Decompress(dir.Path() + "linux.zip", dir.Path() + "ours");
  EXPECT_EQ(ReadTree(dir.Path() + "ours"), japanese);
}

// The process's time zone for a scope (the library reads it through the C library).
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = getenv("TZ")) old_ = old;
    Set(zone);
  }
  ~TimeZone() { Set(old_ ? old_->c_str() : nullptr); }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  static void Set(const char* zone) {
    if (zone)
      setenv("TZ", zone, 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> old_;
};

using namespace std::chrono;
// 2026-06-01 12:00:00 UTC, 21:00 in Tokyo; an even second, as the DOS time holds.
const sys_seconds Noon = sys_days{2026y / June / 1} + 12h;

void SetTime(const std::string& path, sys_seconds time) {
  fs::last_write_time(OS::PathFromUtf8(path), file_clock::from_sys(time));
}
sys_seconds TimeOf(const std::string& path) {
  return floor<seconds>(file_clock::to_sys(fs::last_write_time(OS::PathFromUtf8(path))));
}

// Made in Tokyo: the DOS fields read 21:00 (local time, as every reader takes them), the
// extended timestamp holds the moment, and unzip in Tokyo or in UTC and ours in New York all
// give the file back its time.
TEST_F(ZipTest, EntryTimesAreLocalInTheDosFieldsAndExactEverywhere) {
  if (!HaveTool("unzip") || !HaveTool("python3")) return;
  const std::string source = MakeSource({{"t.txt", "time"}});
  SetTime(source + "t.txt", Noon);
  const std::string archive = dir.Path() + "times.zip";
  {
    TimeZone tokyo("Asia/Tokyo");
    Zip::Compress(source, archive, "", "");
  }
  const RunResult fields = RunShell("python3 -c " + Quote(R"PY(
import sys, zipfile
info = zipfile.ZipFile(sys.argv[1]).getinfo('t.txt')
print(info.date_time, info.extra[:2] == b'UT')
)PY") + " " + Quote(archive));
  EXPECT_EQ(fields.output, "(2026, 6, 1, 21, 0, 0) True\n");
  for (const char* zone : {"Asia/Tokyo", "UTC"}) {
    SCOPED_TRACE(zone);
    const std::string target = dir.Path() + "unzip-" + zone[0];
    const RunResult run = RunShell(std::string("TZ=") + zone + " unzip -q " + Quote(archive) + " -d " + Quote(target));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(TimeOf(target + "/t.txt"), Noon);
  }
  TimeZone newYork("America/New_York");
  Zip::Decompress(archive, dir.Path() + "ours");
  EXPECT_EQ(TimeOf(dir.Path() + "ours/t.txt"), Noon);
}

// zip writes the extended timestamp; with -X only the DOS fields, read as local time.
TEST_F(ZipTest, TimesOfZipArchivesComeBackWithOrWithoutTheExtendedTimestamp) {
  if (!HaveTool("zip")) return;
  TimeZone tokyo("Asia/Tokyo");
  for (const char* options : {"", "-X"}) {
    SCOPED_TRACE(options);
    const std::string source = MakeSource({{"t.txt", "time"}}, std::string("source") + options);
    SetTime(source + "t.txt", Noon);
    const std::string archive = dir.Path() + "zip" + options + ".zip";
    const RunResult run = RunShell("cd " + Quote(source) + " && zip -q " + options + " " + Quote(archive) + " t.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string target = dir.Path() + "ours" + options;
    Zip::Decompress(archive, target);
    EXPECT_EQ(TimeOf(target + "/t.txt"), Noon);
  }
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Zlib text: above 1 MiB the stream is deflated in chunks; Python's zlib must read it as one
// stream, and what Python writes must come back here.
TEST_F(ZipTest, ZlibAgreesWithPython) {
  if (!HaveTool("python3")) return;
  for (const size_t size : {size_t{1000}, size_t{3 << 20} + 77}) {
    SCOPED_TRACE(size);
    const std::string data = NoiseBytes(size / 2, 4) + std::string(size - size / 2, 'q');
    const std::string file = dir.Write("data" + std::to_string(size), data);
    std::string text;
    ASSERT_TRUE(Zip::CompressZlib(file, text));
    EXPECT_EQ(Text(Zip::DecompressZlib(text)), data);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);

    const std::string ours = dir.Write("ours.b64", text);
    const RunResult check = RunShell("python3 -c " + Quote(R"PY(
import base64, sys, zlib
text = open(sys.argv[1]).read()
data = open(sys.argv[2], 'rb').read()
assert zlib.decompress(base64.b64decode(text, validate=True)) == data
open(sys.argv[3], 'w').write(base64.b64encode(zlib.compress(data, 6)).decode())
)PY") + " " + Quote(ours) + " " + Quote(file) + " " + Quote(dir.Path() + "theirs.b64"));
    ASSERT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(Text(Zip::DecompressZlib(Halvex::Testing::ReadFile(dir.Path() + "theirs.b64"))), data);
  }
}

}  // namespace
}  // namespace Halvex::Application::ZipTesting
