// What may stand around the root element of a file: the data documents and the settings
// store follow one rule, so a file one of them refuses the other refuses too.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "support/TempDir.h"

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
    for (const auto& name : names) root.append_child("Name").append_attribute("value") = name.c_str();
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
};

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
  EXPECT_EQ(document.names, std::vector<std::string>{c.accepted ? "read" : "kept"});

  SettingsProvider store;
  store.SetValue("kept", "1");
  const std::string storeText = WithRoot(c.text, "<Settings format=\"1\"><Item key=\"read\" value=\"2\" /></Settings>");
  EXPECT_EQ(store.MergeXml(storeText), c.accepted) << storeText;
  EXPECT_EQ(store.ContainsKey("read"), c.accepted);
  EXPECT_EQ(store.Count(), c.accepted ? 2u : 1u);

  // The installation's colour definitions are read without the document base.
  Halvex::Testing::TempDir temp;
  const std::string colorsPath = temp.Write(
      "SystemColors_EN.xml",
      WithRoot(c.text, "<SystemColors format=\"1\"><Color name=\"Rubber\" normal=\"#FF102030\" /></SystemColors>"));
  Halvex::Tools::SystemColors colors;
  EXPECT_EQ(colors.Initialize(colorsPath), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Files, WholeFileRule, ::testing::ValuesIn(wholeFileCases),
                         [](const ::testing::TestParamInfo<WholeFileCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

}  // namespace
