// The settings file: what a save writes, a load reads back unchanged; a second load merges;
// a file that cannot be read changes nothing; a save that fails leaves the old file whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "halvex/os/WriteFaults.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"
#include "tools/io/FilePermissions.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::SettingsProvider;

// The tests compare this whole listing with the one expected name, so a leftover temporary file
// fails them whatever it is called.
std::vector<std::string> FilesIn(const std::string& folder) { return Halvex::Testing::NamesIn(folder); }

// GoogleTest builds a new fixture object for each test, so each test gets its own TempDir and may
// reuse a file name such as Settings.xml.
class SettingsFileTest : public ::testing::Test {
 protected:
  TempDir temp;
};

// Needs the writer to escape more than markup. A conforming XML reader turns a raw CR or CRLF into
// LF, and raw tabs or line breaks inside an attribute into spaces, so "crlf\r\nend" comes back
// intact only if those characters are written as references.
TEST_F(SettingsFileTest, KeysAndValuesWithAnyCharactersRoundTrip) {
  const std::string texts[] = {
      "plain",
      "",
      "line\nbreak",
      "crlf\r\nend",
      "lone\rreturn",
      "tab\there",
      "  leading and trailing  ",
      " ",
      "<tag attr=\"x\">&amp; 'quoted'</tag>",
      "]]> --> <!--",
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xC3\xA9\xC3\xA8 \xF0\x9F\x98\x80",
      "C:\\Program Files\\App\\",
      "&#10; stays text",
  };
  SettingsProvider store;
  // Each text is stored once as a value and once as a key, because both end up in attributes and
  // need the same escaping. The empty text (index 1) is tried as a value only.
  for (size_t i = 0; i < std::size(texts); ++i) {
    store.SetValue("value" + std::to_string(i), texts[i]);
    if (!texts[i].empty()) store.SetValue(texts[i], "key" + std::to_string(i));
  }
  const std::string path = temp.File("Settings.xml");
  ASSERT_TRUE(store.Save(path));
  SettingsProvider loaded;
  ASSERT_TRUE(loaded.Load(path));
  // Comparing the key lists first shows that no key was lost, added or reordered; the lookups
  // below then check the values one by one.
  EXPECT_EQ(loaded.Keys(), store.Keys());
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(loaded.Item("value" + std::to_string(i)), texts[i]) << i;
    if (!texts[i].empty()) {
      EXPECT_EQ(loaded.Item(texts[i]), "key" + std::to_string(i)) << i;
    }
  }
}

// Pins the text of the file itself. A round trip alone would still pass if writer and reader
// changed the format together, and files saved earlier could then no longer be read.
TEST_F(SettingsFileTest, IsReadableUtf8Xml) {
  SettingsProvider store;
  store.SetValue("StaticSettings.UndoMaxCount", 20);
  store.SetValue("Name", "\xC3\xA9t\xC3\xA9");
  const std::string path = temp.File("Settings.xml");
  ASSERT_TRUE(store.Save(path));
  const std::string text = ReadFile(path);
  // rfind with position 0 can match only at the very start, so the result 0 means that nothing,
  // not even a byte order mark, comes before the declaration.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  EXPECT_NE(text.find("<Settings format=\"1\">"), std::string::npos);
  EXPECT_NE(text.find("<Item key=\"StaticSettings.UndoMaxCount\" value=\"20\" />"), std::string::npos);
  EXPECT_NE(text.find("value=\"\xC3\xA9t\xC3\xA9\""), std::string::npos);  // UTF-8 as it is, not escaped
}

TEST_F(SettingsFileTest, KeyOrderAndBytesAreStableAcrossLoadAndSave) {
  SettingsProvider store;
  // The keys are deliberately unsorted, and "b" and "B" differ only in case. A store that sorted
  // its keys or folded their case would return another list.
  for (const char* key : {"b", "a", "d", "c", "B", "aa"}) store.SetValue(key, key);
  const std::string first = temp.File("first.xml");
  const std::string second = temp.File("second.xml");
  ASSERT_TRUE(store.Save(first));
  SettingsProvider loaded;
  ASSERT_TRUE(loaded.Load(first));
  EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"b", "a", "d", "c", "B", "aa"}));
  ASSERT_TRUE(loaded.Save(second));
  EXPECT_EQ(ReadFile(second), ReadFile(first));
}

TEST_F(SettingsFileTest, ASecondLoadOverridesItsKeysAndKeepsTheRest) {
  SettingsProvider defaults;
  defaults.SetValue("A", "1");
  defaults.SetValue("B", "2");
  defaults.SetValue("C", "3");
  SettingsProvider user;
  // The user file lists D before B, yet the merged order is A, B, C, D: B is overwritten in its
  // old place and only the unknown key D is appended.
  user.SetValue("D", "40");
  user.SetValue("B", "20");
  const std::string defaultsPath = temp.File("Default/Parameters.xml");
  const std::string userPath = temp.File("User/Parameters.xml");
  ASSERT_TRUE(defaults.Save(defaultsPath));
  ASSERT_TRUE(user.Save(userPath));

  SettingsProvider store(120);
  ASSERT_TRUE(store.Load(defaultsPath));
  ASSERT_TRUE(store.Load(userPath));
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(store.Item("A"), "1");
  EXPECT_EQ(store.Item("B"), "20");
  EXPECT_EQ(store.Item("C"), "3");
  EXPECT_EQ(store.Item("D"), "40");
  // Loading two files leaves the Dpi given to the constructor as it was.
  EXPECT_EQ(store.Dpi(), 120);
}

TEST_F(SettingsFileTest, ARepeatedKeyInAFileTakesItsLastValue) {
  SettingsProvider store;
  ASSERT_TRUE(store.MergeXml(
      "<Settings><Item key=\"k\" value=\"1\"/><Item key=\"j\" value=\"x\"/><Item key=\"k\" value=\"2\"/></Settings>"));
  // The key keeps the place of its first appearance but the value of its last: k=1, j=x, k=2 gives
  // the order k, j with k=2.
  EXPECT_EQ(store.Keys(), (std::vector<std::string>{"k", "j"}));
  EXPECT_EQ(store.Item("k"), "2");
}

TEST_F(SettingsFileTest, AcceptsHandWrittenFiles) {
  // Single quotes, comments, a byte order mark, no declaration, an item without a value.
  const std::string text =
      "\xEF\xBB\xBF<Settings>\n  <!-- edited by hand -->\n  <Item key='a' value='1'/>\n"
      "  <Item key=\"empty\"/>\n</Settings>\n";
  SettingsProvider store;
  ASSERT_TRUE(store.Load(temp.Write("hand.xml", text)));
  EXPECT_EQ(store.GetInt32("a", 0), 1);
  // An item without a value attribute counts as an empty value and its key is present. A missing
  // key attribute, in contrast, makes the whole file unreadable (see the next test).
  EXPECT_EQ(store.Item("empty"), std::optional<std::string>(""));
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadChangesNothing) {
  SettingsProvider valid;
  // Twenty items make sure that the truncated texts below still hold complete items before the
  // cut. One of them is Key1, which the target store also holds, so a load that merged item by
  // item would be noticed.
  for (int i = 0; i < 20; ++i) valid.SetInt32("Key" + std::to_string(i), i);
  const std::string validText = valid.ToXml();

  // Several cases put a well-formed Key1 item before the fault. "item without key", for example,
  // would set Key1 to 100 before reaching the bad item, so the text has to be checked to its end
  // before the store is touched.
  const struct {
    const char* name;
    std::string contents;
  } cases[] = {
      {"empty", ""},
      {"blank", "   \n"},
      {"truncated", validText.substr(0, validText.size() / 2)},
      {"truncated before the end tag", validText.substr(0, validText.rfind("</Settings>"))},
      {"malformed", "<Settings><Item key=\"a\" value=\"1\"></Settings>"},
      {"unquoted attribute", "<Settings><Item key=a value=1 /></Settings>"},
      {"wrong root", "<Parameters><Item key=\"Key1\" value=\"100\" /></Parameters>"},
      {"item without key", "<Settings><Item key=\"Key1\" value=\"100\" /><Item value=\"1\" /></Settings>"},
      {"not xml", "Key1=100\n"},
      {"two roots", "<Settings></Settings><Settings></Settings>"},
      {"text after the root", "<Settings><Item key=\"Key1\" value=\"1\" /></Settings>garbage"},
      {"valid file twice", validText + validText},
  };
  for (const auto& c : cases) {
    SettingsProvider store(144);
    store.SetValue("Key1", "kept");
    store.SetValue("Own", "mine");
    // Taken after both values are set, so the comparisons below catch a changed Key1 as well as a
    // lost Own.
    const SettingsProvider before = store;
    EXPECT_FALSE(store.Load(temp.Write(std::string(c.name) + ".xml", c.contents))) << c.name;
    EXPECT_EQ(store, before) << c.name;
    // The same text goes through MergeXml too, so that reading from a file and reading from memory
    // refuse the same inputs.
    EXPECT_FALSE(store.MergeXml(c.contents)) << c.name;
    EXPECT_EQ(store, before) << c.name;
  }

  // Here there is no text to parse at all: a missing file, a folder in place of a file and an
  // empty path all return false and leave the store alone.
  SettingsProvider store;
  store.SetValue("Key1", "kept");
  const SettingsProvider before = store;
  EXPECT_FALSE(store.Load(temp.File("missing.xml")));
  EXPECT_FALSE(store.Load(temp.Folder("a folder")));
  EXPECT_FALSE(store.Load(""));
  EXPECT_EQ(store, before);
}

TEST_F(SettingsFileTest, SaveReportsAFolderThatDoesNotExist) {
  SettingsProvider store;
  store.SetValue("a", "1");
  EXPECT_FALSE(store.Save(temp.Path() + "no such folder/Settings.xml"));
  // Starts with a leftover text to show that the caller need not clear the string: a failure
  // replaces it with a message naming the folder, and a success empties it.
  std::string error = "stale";
  EXPECT_FALSE(store.Save(temp.Path() + "no such folder/Settings.xml", error));
  EXPECT_NE(error.find(temp.Path() + "no such folder"), std::string::npos) << error;
  EXPECT_TRUE(store.Save(temp.File("Settings.xml"), error));
  EXPECT_EQ(error, "");
}

TEST_F(SettingsFileTest, SaveSaysWhyAFolderThatIsAFileCannotHoldTheFile) {
  const std::string file = temp.Write("plain.txt", "not a folder");
  SettingsProvider store;
  store.SetValue("a", "1");
  std::string error;
  // The path runs through a plain file as if it were a folder. The save must fail, and the message
  // must name that file.
  EXPECT_FALSE(store.Save(file + "/Settings.xml", error));
  EXPECT_NE(error.find(file), std::string::npos) << error;
  EXPECT_GT(error.size(), file.size() + 10) << "the reason is missing: " << error;
}

TEST_F(SettingsFileTest, AnEmptyStoreSavesAndLoads) {
  const std::string path = temp.File("empty.xml");
  // An empty store still has to write a root element, since Load refuses an empty file. Loading
  // the result adds nothing and, because a load merges, leaves x in place.
  ASSERT_TRUE(SettingsProvider().Save(path));
  SettingsProvider store;
  store.SetValue("x", "1");
  EXPECT_TRUE(store.Load(path));
  EXPECT_EQ(store.Count(), 1u);
}

// The disk fills up while the new file is written (the OS seam's write limit): the old file
// must come through byte for byte, and no temporary file may be left behind.
TEST_F(SettingsFileTest, ASaveOntoAFullDiskLeavesTheOldFileWhole) {
  const std::string folder = temp.Folder("store");
  const std::string path = folder + "Parameters.xml";
  SettingsProvider old;
  old.SetValue("Version", "old");
  ASSERT_TRUE(old.Save(path));
  const std::string oldBytes = ReadFile(path);

  SettingsProvider large;
  // The values alone take 20000 * 40 = 800000 bytes, far more than the largest limit below, so no
  // round can finish its write.
  for (int i = 0; i < 20000; ++i) large.SetValue("Large.Key" + std::to_string(i), std::string(40, 'v'));
  // The three limits stop the save before the first byte, after one byte, and after 65536 bytes,
  // when much of the new file has already been written.
  for (const int64_t room : {int64_t{0}, int64_t{1}, int64_t{65536}}) {
    Halvex::OS::LimitWrites(room);
    std::string error;
    const bool saved = large.Save(path, error);
    // The limit is lifted before any check, so that it cannot outlast this round and disturb later
    // writes in the same process, such as the saves of the next test.
    Halvex::OS::UnlimitWrites();
    EXPECT_FALSE(saved) << room;
    // The message must name the file the caller asked for; the name of a temporary file would mean
    // nothing to them.
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(ReadFile(path), oldBytes) << room;
    EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Parameters.xml"})) << room;
  }
  SettingsProvider reread;
  ASSERT_TRUE(reread.Load(path));
  EXPECT_EQ(reread, old);
}

TEST_F(SettingsFileTest, ASuccessfulSaveReplacesTheFileAndLeavesNoTemporaryFile) {
  const std::string folder = temp.Folder("store");
  const std::string path = folder + "Settings.xml";
  SettingsProvider first;
  first.SetValue("Version", "1");
  ASSERT_TRUE(first.Save(path));
  // Changes the permissions between the two saves. A save that puts a new file in place of the old
  // one would otherwise give it default permissions, so they have to be carried over, as the last
  // line checks.
  Halvex::Testing::GiveUnusualPermissions(path);
  SettingsProvider second;
  second.SetValue("Version", "2");
  ASSERT_TRUE(second.Save(path));
  SettingsProvider reread;
  ASSERT_TRUE(reread.Load(path));
  EXPECT_EQ(reread.Item("Version"), "2");
  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"Settings.xml"}));
  EXPECT_TRUE(Halvex::Testing::HasUnusualPermissions(path));
}

}  // namespace

namespace {

// Texts an XML 1.0 file cannot carry, each with the byte at which the fault starts.
const struct {
  const char* what;
  // A std::string because the NUL case needs an explicit length: from a plain literal, "ab\0c"
  // would end after two bytes. The first text is split in two because \x takes all hex digits that
  // follow, and \x01b would be read as one character.
  std::string text;
  // Counts bytes from zero and points at the start of the bad sequence, not at the byte where
  // decoding gives up: the cut-off "\xE6\x97" gives 0, and the surrogate after "ok " gives 3.
  size_t offset;
} unwritableTexts[] = {
    {"control character", "a\x01" "b", 1},
    {"form feed", "x\f", 1},
    {"NUL", std::string("ab\0c", 4), 2},
    {"invalid UTF-8 byte", "caf\xE9", 3},
    {"cut-off sequence", "\xE6\x97", 0},
    {"overlong form", "\xC0\xAF", 0},
    {"surrogate", "ok \xED\xA0\x80", 3},
    {"U+FFFE", "\xEF\xBF\xBE", 0},
    {"U+FFFF after text", "long enough text \xEF\xBF\xBF", 17},
};

}  // namespace

TEST(SettingsSetterTest, RefusesTextsAnXmlFileCannotCarryAndChangesNothing) {
  using Halvex::Tools::InvalidXmlText;
  for (const auto& c : unwritableTexts) {
    SCOPED_TRACE(c.what);
    SettingsProvider store;
    store.SetValue("Kept", "old");
    // Runs one setter and checks the exception's offset and message, then that the store still
    // holds only Kept with its old value. An exception of another type is not caught here and
    // fails the test.
    const auto expectRefused = [&](auto&& set, const char* keyInMessage) {
      try {
        set();
        // Records the failure without leaving the lambda, so the checks of the store below still
        // run.
        ADD_FAILURE() << "not refused";
      } catch (const InvalidXmlText& failure) {
        EXPECT_EQ(failure.Offset(), c.offset);
        EXPECT_NE(std::string(failure.what()).find(keyInMessage), std::string::npos) << failure.what();
      }
      EXPECT_EQ(store.Keys(), std::vector<std::string>{"Kept"});
      EXPECT_EQ(store.Item("Kept"), "old");
    };
    // The three setters that take text must refuse it alike, even for a key that exists: the old
    // value stays and the key is not removed.
    expectRefused([&] { store.SetValue("Kept", c.text); }, "\"Kept\"");
    expectRefused([&] { store.SetString("Kept", c.text); }, "\"Kept\"");
    expectRefused([&] { store.SetItem("Kept", c.text); }, "\"Kept\"");
    expectRefused([&] { store.SetValue("New", c.text); }, "\"New\"");
    // With a bad key the message says "settings key" instead of quoting a key, which tells the
    // caller which of the two arguments was refused.
    expectRefused([&] { store.SetValue(c.text, "value"); }, "settings key");
  }
}

TEST(SettingsSetterTest, AcceptsEveryCharacterXmlAllows) {
  // The edges of the ranges XML 1.0 allows: tab, LF and CR, then U+007F, U+0080, U+D7FF and U+E000
  // on both sides of the surrogates, U+FFFD just below the refused U+FFFE, and U+10000 and
  // U+10FFFF as the ends of the four-byte range.
  const std::string texts[] = {"\t\n\r", "\x7F", "\xC2\x80", "\xED\x9F\xBF", "\xEE\x80\x80", "\xEF\xBF\xBD",
                               "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
  SettingsProvider store;
  for (const std::string& text : texts) {
    store.SetValue(text, text);
    EXPECT_EQ(store.Item(text), text);
  }
}
