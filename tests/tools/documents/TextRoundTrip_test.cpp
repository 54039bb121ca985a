// What a document writes reads back exactly, also texts with carriage returns, tabs and
// blanks at their ends, which XML readers change unless they are written as references.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Tools::Document;
using Halvex::Tools::OpaqueDocument;

// One value as element text and as an attribute: <Texts><Text value="...">...</Text></Texts>.
class Texts : public Document<Texts> {
 public:
  // Entry i here and entry i of inAttribute describe the same element. WriteXml counts by this
  // list alone, so both must have the same length.
  std::vector<std::string> inText;
  std::vector<std::string> inAttribute;

  std::string_view RootElementName() const override { return "Texts"; }
  bool ReadXml(const pugi::xml_node& root) {
    inText.clear();
    inAttribute.clear();
    for (pugi::xml_node node : root.children("Text")) {
      // pugixml returns an empty string for missing text and for a missing attribute, so neither
      // is told apart from an empty value here.
      inText.emplace_back(node.text().get());
      inAttribute.emplace_back(node.attribute("value").value());
    }
    return true;
  }
  void WriteXml(pugi::xml_node& root) const override {
    for (size_t i = 0; i < inText.size(); ++i) {
      pugi::xml_node node = root.append_child("Text");
      node.append_attribute("value") = inAttribute[i].c_str();
      node.text().set(inText[i].c_str());
    }
  }
};

class Kept : public OpaqueDocument<Kept> {
 public:
  std::string_view RootElementName() const override { return "Kept"; }
};

// Written plainly, these would suffer in different ways: a reader turns a carriage return, alone
// or before a line feed, into a line feed, turns a tab or line feed in an attribute into a blank,
// and may drop text made of blanks only. The last entry is the empty text.
const std::vector<std::string> values = {
    "a\rb", "a\r\nb", "a\nb", "a\tb", "  leading and trailing  ", "\r", "\r\n", "line one\r\nline two\r\n",
    "\tindented", "trailing tab\t", " ", "  \t ", "\n", "x & <y> \"z\"", "",
};

TEST(TextRoundTrip, EveryValueReadsBackAsWritten) {
  Texts written;
  written.inText = values;
  written.inAttribute = values;
  Halvex::Testing::TempDir temp;
  const std::string path = temp.File("texts.xml");
  ASSERT_TRUE(written.Save(path));
  Texts read;
  ASSERT_TRUE(read.Load(path));
  // Asserted before the loop, so a lost element can neither shift the pairs nor lead the loop past
  // the end.
  ASSERT_EQ(read.inText.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(read.inText[i], values[i]) << "element text " << i;
    EXPECT_EQ(read.inAttribute[i], values[i]) << "attribute " << i;
  }
  // Saving what was read writes the same file again.
  EXPECT_EQ(read.ToXml(), written.ToXml());
}

TEST(TextRoundTrip, CarriageReturnsAreWrittenAsReferences) {
  Texts written;
  // In a pair only the return becomes a reference and the line feed stays as it is; the attribute
  // has a lone return in the middle of the text.
  written.inText = {"a\r\nb"};
  written.inAttribute = {"c\rd"};
  const std::string xml = written.ToXml();
  EXPECT_EQ(xml.find('\r'), std::string::npos) << xml;
  EXPECT_NE(xml.find(">a&#13;\nb<"), std::string::npos) << xml;
  EXPECT_NE(xml.find("\"c&#13;d\""), std::string::npos) << xml;
}

TEST(TextRoundTrip, KeptDocumentsKeepCarriageReturnsButNotInComments) {
  // The returns in the attribute and in Item are references, while the comment has a raw pair. One
  // document thus shows both outcomes: kept in the first two, reduced to a line feed in the
  // comment.
  const std::string source =
      "<Kept format=\"1\" note=\"x&#13;y\"><Item>a&#13;&#10;b</Item><!-- c\r\nd --><![CDATA[e]]><Empty>  </Empty></Kept>";
  Kept first;
  ASSERT_TRUE(first.LoadXml(source));
  Kept second;
  // The second document reads what the first one wrote, so the checks below cover writing as well
  // as reading.
  ASSERT_TRUE(second.LoadXml(first.ToXml()));
  EXPECT_EQ(second.ContentXml(), first.ContentXml());
  EXPECT_EQ(second.RootAttributes(), first.RootAttributes());
  // Entry 0 is note, as format is not listed among the root attributes. Its reference has become a
  // real carriage return in memory.
  EXPECT_EQ(second.RootAttributes().at(0).second, "x\ry");
  const std::string written = second.ToXml();
  EXPECT_NE(written.find("<Item>a&#13;\nb</Item>"), std::string::npos) << written;
  EXPECT_NE(written.find("<!-- c\nd -->"), std::string::npos) << written;  // a comment holds no references
  EXPECT_NE(written.find("<Empty>  </Empty>"), std::string::npos) << written;
}

TEST(TextRoundTrip, ToolTipsAndTheSettingsStoreKeepLineEnds) {
  Halvex::Tools::ToolTipInfos tips;
  tips.SetToolTip("Cmd.A", "first line\r\nsecond line");
  // The leading blank and the trailing tab would be lost if the text were trimmed on either way.
  tips.SetToolTip("Cmd.B", " padded\t");
  Halvex::Tools::ToolTipInfos readTips;
  ASSERT_TRUE(readTips.LoadXml(tips.ToXml()));
  EXPECT_EQ(readTips.OwnToolTip("Cmd.A"), "first line\r\nsecond line");
  EXPECT_EQ(readTips.OwnToolTip("Cmd.B"), " padded\t");

  Halvex::Tools::SettingsProvider store;
  // Keys are k0, k1 and so on, so the number in a failure message points back into values.
  for (size_t i = 0; i < values.size(); ++i) store.SetValue("k" + std::to_string(i), values[i]);
  Halvex::Tools::SettingsProvider readStore;
  // Merging into a new store means that the values found below come from the XML text.
  ASSERT_TRUE(readStore.MergeXml(store.ToXml()));
  for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(readStore.Item("k" + std::to_string(i)), values[i]) << i;
}

}  // namespace
