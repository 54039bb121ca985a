// What may stand around the root element of a file: the data documents and the settings
// store follow one rule, so a file one of them refuses the other refuses too.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/documents/XmlText.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "support/TempDir.h"
#include "tools/documents/XmlValues.h"

namespace {

using Halvex::Tools::Document;
using Halvex::Tools::SettingsProvider;

class Names : public Document<Names> {
 public:
  std::vector<std::string> names;
  std::string_view RootElementName() const override { return "Names"; }
  bool ReadXml(const pugi::xml_node& root) {
    names.clear();
    for (pugi::xml_node child : root.children("Name")) names.emplace_back(child.attribute("value").value());
    return true;
  }
  void WriteXml(pugi::xml_node& root) const override {
    for (const auto& name : names) {
      pugi::xml_node node = root.append_child("Name");
      Halvex::Tools::XmlValues::SetText(node, "value", name);
    }
  }
};

// "@" stands for the root element, written in each reader's own form.
struct WholeFileCase {
  const char* what;
  const char* text;
  bool accepted;
};
void PrintTo(const WholeFileCase& c, std::ostream* os) { *os << c.what; }

const WholeFileCase wholeFileCases[] = {
    {"root alone", "@", true},
    {"declaration and line break", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n@\n", true},
    {"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>@", true},
    {"doctype", "<?xml version=\"1.0\"?>\n<!DOCTYPE root>\n@", true},
    {"comments around", "<!-- before -->\n@\n<!-- after -->\n", true},
    {"processing instruction after", "@<?editor saved?>", true},
    {"blanks after", "@ \t\r\n \r\n", true},
    {"blanks before", "\n  @", true},
    {"text after", "@garbage", false},
    {"text after a line break", "@\nx", false},
    {"entity after", "@&amp;", false},
    {"CDATA after", "@<![CDATA[x]]>", false},
    {"text before", "x@", false},
    {"text between declaration and root", "<?xml version=\"1.0\"?>x@", false},
    {"second root of the same name", "@@", false},
    {"second element of another name", "@\n<Other />", false},
    {"no root at all", "<!-- only a comment -->", false},
    {"cut off after the root", "@<", false},
    {"UTF-16 declared on UTF-8 bytes", "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n@", false},
    {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-unknown\"?>\n@", false},
    {"encoding in capitals", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n@", true},
    {"control character in a comment", "<!-- \x01 -->@", false},
    {"double hyphen in a comment", "<!-- a -- b -->@", false},
    {"invalid UTF-8 in a processing instruction", "@<?editor \xFF?>", false},
    {"character past ASCII in a comment", "<!-- \xC3\xA9 -->@", true},
};

// Replaces each marker, so "@@" yields two roots and a pattern without a marker yields none. A
// pattern can therefore not contain the character itself.
std::string WithRoot(const char* text, const std::string& root) {
  std::string result;
  for (const char* p = text; *p; ++p) {
    if (*p == '@')
      result += root;
    else
      result += *p;
  }
  return result;
}

class WholeFileRule : public ::testing::TestWithParam<WholeFileCase> {};

TEST_P(WholeFileRule, DocumentsAndTheSettingsStoreAgree) {
  const WholeFileCase& c = GetParam();

  Names document;
  document.names = {"kept"};
  const std::string documentText = WithRoot(c.text, "<Names format=\"1\"><Name value=\"read\" /></Names>");
  EXPECT_EQ(document.LoadXml(documentText), c.accepted) << documentText;
  // A load replaces the names, so the list holds either the one read or the one kept, not both.
  EXPECT_EQ(document.names, std::vector<std::string>{c.accepted ? "read" : "kept"});

  SettingsProvider store;
  store.SetValue("kept", "1");
  const std::string storeText = WithRoot(c.text, "<Settings format=\"1\"><Item key=\"read\" value=\"2\" /></Settings>");
  EXPECT_EQ(store.MergeXml(storeText), c.accepted) << storeText;
  EXPECT_EQ(store.ContainsKey("read"), c.accepted);
  // A merge adds to the store, unlike the document's load: kept and read make 2, and a refused
  // text leaves 1.
  EXPECT_EQ(store.Count(), c.accepted ? 2u : 1u);

  // The installation's colour definitions are read without the document base.
  Halvex::Testing::TempDir temp;
  const std::string colorsPath = temp.Write(
      "SystemColors_EN.xml",
      WithRoot(c.text, "<SystemColors format=\"1\"><Color name=\"Rubber\" normal=\"#FF102030\" /></SystemColors>"));
  Halvex::Tools::SystemColors colors;
  // Only the answer is compared here; the colours themselves are not looked at.
  EXPECT_EQ(colors.Initialize(colorsPath), c.accepted);
}

// What may stand inside: the forms pugixml reads although XML does not allow them are
// refused by every reader, so that nothing loads that would be written back in another form.
// "%" stands for the text of an attribute value, "$" for the whole item element.
struct ContentCase {
  const char* what;
  const char* text;
  std::optional<std::string> read;  // the value read; null when the file is refused
};

const ContentCase contentCases[] = {
    {"plain value", "<?xml version=\"1.0\" encoding=\"utf-8\"?>$", "a"},
    {"characters past ASCII", "<?xml version=\"1.0\"?>$<X b=\"\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\" />", "a"},
    {"references to characters XML allows", "$<X b=\"&#233;&#x1F600;&#9;&#xD;\" />", "a"},
    {"reference to a control character", "<?xml version=\"1.0\"?>$&#1;", std::nullopt},
    {"reference to NUL", "$&#0;", std::nullopt},
    {"raw control character", "$\x02", std::nullopt},
    {"invalid UTF-8 byte", "$\xFF", std::nullopt},
    {"undefined entity", "$&nbsp;", std::nullopt},
    {"'<' in an attribute value", "$<X a=\"<\" />", std::nullopt},
    // What these readers do not read is not written back either (their names are their own):
    // a repeated attribute or an odd name of an element they skip does them no harm. Kept
    // documents, which write back what they read, refuse them (KeptContentRule below).
    {"repeated attribute", "$<X a=\"1\" a=\"2\" />", "a"},
    {"element name outside the name rule", "$<X\xC3\x97 />", "a"},
    {"element name past ASCII", "$<X\xC3\xA9 />", "a"},
    {"ISO-8859-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>$<X b=\"\xE9\" />", "a"},
    {"US-ASCII declared with a byte past ASCII", "<?xml version=\"1.0\" encoding=\"us-ascii\"?>$<X b=\"\xC3\xA9\" />",
     std::nullopt},
    {"UTF-8 byte order mark with another encoding declared",
     "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"latin1\"?>$", std::nullopt},
};

// The case's text with "$" as an item whose value is "a" and the rest around it inside the
// reader's root element; the declaration stays first.
std::string ContentFile(const char* text, const std::string& root, const std::string& item) {
  std::string t = text;
  std::string head;
  if (t.starts_with("\xEF\xBB\xBF")) head = t.substr(0, 3), t = t.substr(3);
  if (t.starts_with("<?xml")) {
    const size_t end = t.find("?>") + 2;
    head += t.substr(0, end);
    t = t.substr(end);
  }
  const size_t at = t.find('$');
  return head + "<" + root + " format=\"1\">" + t.substr(0, at) + item + t.substr(at + 1) + "</" + root + ">";
}

class ContentRule : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ContentRule, DocumentsAndTheSettingsStoreReadOrRefuseAlike) {
  const ContentCase& c = GetParam();

  Names document;
  document.names = {"kept"};
  const std::string documentText = ContentFile(c.text, "Names", "<Name value=\"a\" />");
  ASSERT_EQ(document.LoadXml(documentText), c.read.has_value()) << documentText;
  if (c.read) {
    EXPECT_EQ(document.names, std::vector<std::string>{*c.read});
    Names again;
    ASSERT_TRUE(again.LoadXml(document.ToXml()));
    EXPECT_EQ(again.ToXml(), document.ToXml());
  } else {
    EXPECT_EQ(document.names, std::vector<std::string>{"kept"});
  }

  SettingsProvider store;
  store.SetValue("kept", "1");
  const std::string storeText = ContentFile(c.text, "Settings", "<Item key=\"read\" value=\"a\" />");
  ASSERT_EQ(store.MergeXml(storeText), c.read.has_value()) << storeText;
  EXPECT_EQ(store.Item("read"), c.read);
}

INSTANTIATE_TEST_SUITE_P(Content, ContentRule, ::testing::ValuesIn(contentCases),
                         [](const ::testing::TestParamInfo<ContentCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The check passes plain runs over in bulk and looks closer only at the bytes that matter
// where the scan stands (in text, in a tag, inside a quoted value); each case is shifted
// through every position, so that what it tests falls at every place in a run and across
// the edge from one run to the next.
TEST(ContentRule, TheSameWhereverTheContentFalls) {
  const std::string run(37, 'r');
  const struct {
    const char* what;
    std::string content;
    bool accepted;
  } cases[] = {
      {"long value", "<X a=\"" + run + "\" b=\"" + run + "\" />", true},
      {"the other quote and '>' inside a value", "<X a=\"" + run + "'>'\" b='" + run + "\">\"' />", true},
      {"references in a value and in text",
       "<X a=\"" + run + "&amp;&#x1F600;&#233;&lt;\" />" + run + "&gt;&quot;&apos;&#9;", true},
      {"characters past ASCII", "<X a=\"" + run + "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\" />\xC3\xA9" + run, true},
      {"tabs and line breaks", "<X\ta=\"" + run + "\t\r\n\" \n/>\r\n\t" + run + "\n", true},
      {"'>' and quotes in text", run + ">\"'" + run, true},
      {"comment, CDATA and instruction", "<!-- " + run + " < & \" -->" + run + "<![CDATA[" + run + "<&]]><?pi " + run + "?>",
       true},
      {"'<' late in a value", "<X a=\"" + run + "<\" />", false},
      {"'<' late in a single-quoted value", "<X a='" + run + "\"<' />", false},
      {"'&' in a tag", "<X a=\"" + run + "\" & />", false},
      {"'<' in a tag", "<X a=\"" + run + "\" <Y/> />", false},
      {"control character late in text", run + "\x01", false},
      {"control character late in a value", "<X a=\"" + run + "\x1F\" />", false},
      {"cut UTF-8 sequence", "<X a=\"" + run + "\xC3x\" />", false},
      {"undefined entity late in a value", "<X a=\"" + run + "&nbsp;\" />", false},
      {"reference to a control character", run + "&#1;", false},
      {"control character in a comment", "<!-- " + run + "\x02 -->", false},
  };
  for (const auto& c : cases) {
    for (size_t shift = 0; shift <= 40; ++shift) {
      Names document;
      const std::string text =
          "<Names format=\"1\">" + std::string(shift, ' ') + c.content + "<Name value=\"a\" /></Names>";
      EXPECT_EQ(document.LoadXml(text), c.accepted) << c.what << ", shifted by " << shift;
    }
  }
}

// A document that keeps its content as it stands writes it back: what XML does not allow
// there is refused on reading.
class Kept : public Halvex::Tools::OpaqueDocument<Kept> {
 public:
  std::string_view RootElementName() const override { return "Kept"; }
};

TEST(KeptContentRule, NamesAndAttributesThatCouldNotBeWrittenBackAreRefused) {
  const struct {
    const char* content;
    bool accepted;
  } cases[] = {
      {"<X a=\"1\" b=\"2\" />", true},
      {"<X a=\"1\" a=\"2\" />", false},
      {"<X\xC3\xA9 \xC3\xA9t\xC3\xA9=\"1\" />", true},
      {"<X\xC3\x97 />", false},
      {"<X a\xC3\x97=\"1\" />", false},
      {"<Y><Z><X c=\"1\" d=\"1\" c=\"2\" /></Z></Y>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    Kept document;
    EXPECT_EQ(document.LoadXml(std::string("<Kept format=\"1\">") + c.content + "</Kept>"), c.accepted);
  }
  Kept document;
  EXPECT_FALSE(document.LoadXml("<Kept format=\"1\" a=\"1\" a=\"2\" />"));  // on the root too
}

TEST(ContentRule, Utf16FilesReadWhenTheirDeclarationAgrees) {
  const auto utf16 = [](const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (const char c : ascii) out += std::string{c, '\0'};
    return out;
  };
  const std::string body = "<Names format=\"1\"><Name value=\"a\" /></Names>";
  for (const auto& [declaration, accepted] : std::vector<std::pair<std::string, bool>>{
           {"", true},
           {"<?xml version=\"1.0\" encoding=\"utf-16\"?>", true},
           {"<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>", true},
           {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", false},
       }) {
    SCOPED_TRACE(declaration);
    Names document;
    EXPECT_EQ(document.LoadXml(utf16(declaration + body)), accepted);
  }
  // An unpaired surrogate is no text.
  Names document;
  EXPECT_FALSE(document.LoadXml(utf16(body.substr(0, 20)) + std::string("\x00\xD8", 2) + utf16(body.substr(20))));
}

// A document holding a text XML cannot carry is not written, and says why.
TEST(ContentRule, ADocumentWithAnUnwritableTextIsNotSaved) {
  Halvex::Testing::TempDir temp;
  const std::string path = temp.Write("Names.xml", "old");
  for (const std::string& text : {std::string("a\x01"), std::string("\xFF"), std::string("a\0b", 3)}) {
    Names document;
    document.names = {"fine", text};
    std::string error;
    EXPECT_FALSE(document.Save(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("attribute \"value\" of element \"Name\""), std::string::npos) << error;
    EXPECT_THROW(document.ToXml(), Halvex::Tools::InvalidXmlText);
    EXPECT_EQ(Halvex::Testing::ReadFile(path), "old");
  }
}

INSTANTIATE_TEST_SUITE_P(Files, WholeFileRule, ::testing::ValuesIn(wholeFileCases),
                         [](const ::testing::TestParamInfo<WholeFileCase>& info) {
                           // Test names allow letters, digits and underscores, so "root alone"
                           // becomes root_alone. Descriptions must stay distinct after this
                           // replacement.
                           std::string name;
                           // The cast matters because std::isalnum is undefined for negative
                           // values, which a plain char can have.
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
