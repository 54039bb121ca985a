// The shared document base: all-or-nothing loads, atomic saves, deep copies, and documents
// whose content is kept as it was read.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
using Halvex::Tools::Document;
using Halvex::Tools::OpaqueDocument;

// A list of names: <NameList format="1"><Name value="a" /><Name value="b" /></NameList>.
// ReadXml adds names one by one and gives up at the first bad one, so a partial read is
// visible if the base ever loads into the live object.
class NameList : public Document<NameList> {
 public:
  std::vector<std::string> names;

  std::string_view RootElementName() const override { return "NameList"; }
  bool ReadXml(const pugi::xml_node& root) {
    // Clearing first makes a read replace the names. It also means that a failed read into the
    // live object would lose "kept", not just add to it.
    names.clear();
    for (pugi::xml_node child : root.children("Name")) {
      pugi::xml_attribute value = child.attribute("value");
      // The attribute handle is false only when the attribute is absent, so value="" still counts
      // as a name. The names read before this point stay in this object.
      if (!value) return false;
      names.emplace_back(value.value());
    }
    return true;
  }
  // Only the children are added here. Names go in unescaped, since pugixml escapes them when it
  // prints the tree.
  void WriteXml(pugi::xml_node& root) const override {
    for (const auto& name : names) root.append_child("Name").append_attribute("value") = name.c_str();
  }
};

class Patterns : public OpaqueDocument<Patterns> {
 public:
  std::string_view RootElementName() const override { return "Patterns"; }
};

NameList ListOf(std::vector<std::string> names) {
  NameList list;
  list.names = std::move(names);
  return list;
}

// In the rejected-content case the XML is well formed and "x" has already been added when the
// second Name, which has no value, makes ReadXml return false. A load straight into the live
// object would leave {"x"} there.
TEST(DataDocumentLoad, AFileThatCannotBeReadLeavesTheDocumentAsItWas) {
  TempDir temp;
  const struct {
    const char* name;
    const char* text;
  } cases[] = {
      {"malformed", "<NameList format=\"1\"><Name value=\"x\"></NameList>"},
      {"truncated", "<NameList format=\"1\"><Name value=\"x\" /><Na"},
      {"wrong root", "<Names format=\"1\"><Name value=\"x\" /></Names>"},
      {"content the document rejects", "<NameList format=\"1\"><Name value=\"x\" /><Name /></NameList>"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    // One list goes through all three ways of loading, so it has to survive three failures in a
    // row.
    NameList list = ListOf({"kept"});
    EXPECT_FALSE(list.LoadXml(c.text)) << c.name;
    EXPECT_EQ(list.names, std::vector<std::string>{"kept"}) << c.name;
    EXPECT_FALSE(list.Load(temp.Write(std::string(c.name) + ".xml", c.text))) << c.name;
    EXPECT_EQ(list.names, std::vector<std::string>{"kept"}) << c.name;
    std::istringstream stream(c.text);
    EXPECT_FALSE(list.Load(stream)) << c.name;
    EXPECT_EQ(list.names, std::vector<std::string>{"kept"}) << c.name;
  }
  NameList list = ListOf({"kept"});
  EXPECT_FALSE(list.Load(temp.Path() + "missing.xml"));
  EXPECT_EQ(list.names, std::vector<std::string>{"kept"});
}

TEST(DataDocumentLoad, ReadsFilesStreamsAndTexts) {
  TempDir temp;
  // The escaped ampersand has to arrive as a plain one, which makes the second expected name "b &
  // c".
  const std::string text = "<?xml version=\"1.0\"?>\n<NameList format=\"1\"><Name value=\"a\" /><Name value=\"b &amp; c\" /></NameList>";
  const std::vector<std::string> expected{"a", "b & c"};
  NameList fromText;
  ASSERT_TRUE(fromText.LoadXml(text));
  EXPECT_EQ(fromText.names, expected);
  NameList fromFile;
  ASSERT_TRUE(fromFile.Load(temp.Write("list.xml", text)));
  EXPECT_EQ(fromFile.names, expected);
  NameList fromStream;
  std::istringstream stream(text);
  ASSERT_TRUE(fromStream.Load(stream));
  EXPECT_EQ(fromStream.names, expected);

  // A stream is read from where it stands to its end, however long it is.
  std::string many = "<NameList format=\"1\">";
  // 5000 names make a text of about 129,000 characters, so a reader that stopped after one small
  // block would lose the closing tag and fail.
  std::vector<std::string> manyNames;
  for (int i = 0; i < 5000; ++i) {
    manyNames.push_back("name " + std::to_string(i));
    many += "<Name value=\"" + manyNames.back() + "\" />";
  }
  many += "</NameList>";
  for (const size_t skipped : {size_t{0}, size_t{7}}) {
    std::istringstream longStream(std::string(skipped, 'x') + many);  // text before the root is refused
    // With 7 skipped, the root starts at the read position. A Load that went back to the start
    // would meet the seven x characters first and be refused.
    longStream.seekg(static_cast<std::streamoff>(skipped));
    NameList fromLongStream;
    ASSERT_TRUE(fromLongStream.Load(longStream)) << many.size();
    EXPECT_EQ(fromLongStream.names, manyNames);
  }

  std::istringstream failed(text);
  // The text itself is good. The load has to fail because of the stream's state alone, and leave
  // the names as they were.
  failed.setstate(std::ios::failbit);
  NameList untouched = ListOf({"kept"});
  EXPECT_FALSE(untouched.Load(failed));
  EXPECT_EQ(untouched.names, std::vector<std::string>{"kept"});
}

TEST(DataDocumentSave, WritesWhatALoadReadsBack) {
  TempDir temp;
  // The second name holds markup characters and the third is one character of three UTF-8 bytes,
  // so both escaping and encoding are put to the test.
  const NameList list = ListOf({"one", "<two>", "\xE4\xB8\x89"});
  const std::string path = temp.File("list.xml");
  ASSERT_TRUE(list.Save(path));
  const std::string text = ReadFile(path);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // text begins with the declaration.
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  // NameList::WriteXml never writes "format", so finding it here shows that the base adds it.
  EXPECT_NE(text.find("<NameList format=\"1\">"), std::string::npos);
  NameList loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_EQ(loaded.names, list.names);

  std::ostringstream stream;
  ASSERT_TRUE(list.Save(stream));
  EXPECT_EQ(stream.str(), text);
  // Save does not create the folder it is missing; it reports failure.
  EXPECT_FALSE(list.Save(temp.Path() + "missing/list.xml"));
}

TEST(DataDocumentSave, AFailedSaveSaysWhyAndNamesThePath) {
  TempDir temp;
  const std::string file = temp.Write("plain.txt", "not a folder");
  const NameList list = ListOf({"one"});
  // The two folders fail for different reasons: the first does not exist, and the second is a
  // regular file used as if it were a folder.
  for (const std::string& folder : {temp.Path() + "missing", file}) {
    SCOPED_TRACE(folder);
    // Starting from a leftover text shows that a failed save replaces the message and, below, that
    // a successful one empties it.
    std::string error = "stale";
    EXPECT_FALSE(list.Save(folder + "/list.xml", error));
    EXPECT_NE(error.find(folder), std::string::npos) << error;
    // "/list.xml" adds 9 characters to the folder, so a message holding nothing but the path has
    // folder.size() + 9 and does not pass.
    EXPECT_GT(error.size(), folder.size() + 10) << "the reason is missing: " << error;
  }
  std::string error = "stale";
  EXPECT_TRUE(list.Save(temp.File("list.xml"), error));
  EXPECT_EQ(error, "");
}

TEST(DataDocumentCopies, CloneAndCopyAreIndependent) {
  NameList original = ListOf({"a", "b"});
  const std::shared_ptr<NameList> clone = original.Clone();
  NameList copy;
  copy.Copy(original);
  // The original changes only after both copies are made, so a list shared with either of them
  // would show "c" there.
  original.names.push_back("c");
  EXPECT_EQ(clone->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(copy.names, (std::vector<std::string>{"a", "b"}));
  // Copying onto itself must not lose the names, as it would if the target were emptied before the
  // source was read.
  copy.Copy(copy);
  EXPECT_EQ(copy.names, (std::vector<std::string>{"a", "b"}));
}

TEST(OpaqueDocument, KeepsContentAndRootAttributesThroughLoadAndSave) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<Patterns format=\"1\" version=\"3\" owner=\"a &amp; b\">\n"
      "  <!-- kept comment -->\n"
      "  <Pattern name=\"Dash\" scale=\"1.5\"><Segment length=\"2\" /><Segment length=\"-1\" /></Pattern>\n"
      "  <Text> </Text>\n"
      "  <Note>a &lt; b &amp; \xC3\xA9</Note>\n"
      "  <Raw><![CDATA[<not markup>]]></Raw>\n"
      "</Patterns>\n";
  TempDir temp;
  Patterns first;
  ASSERT_TRUE(first.LoadXml(text));
  // "format" is left out because it belongs to the base. The other attributes keep their order,
  // and their values are held decoded, as "a & b".
  EXPECT_EQ(first.RootAttributes(),
            (std::vector<std::pair<std::string, std::string>>{{"version", "3"}, {"owner", "a & b"}}));
  // By default pugixml drops comments and text made only of blanks, so these checks fail if the
  // base parses with the default options.
  EXPECT_NE(first.ContentXml().find("<!-- kept comment -->"), std::string::npos);
  EXPECT_NE(first.ContentXml().find("<Text> </Text>"), std::string::npos);
  EXPECT_NE(first.ContentXml().find("<![CDATA[<not markup>]]>"), std::string::npos);

  const std::string path = temp.File("Patterns.xml");
  ASSERT_TRUE(first.Save(path));
  Patterns second;
  ASSERT_TRUE(second.Load(path));
  EXPECT_EQ(second.RootAttributes(), first.RootAttributes());
  // Equal content after a save and a load means that the indentation written by Save does not pile
  // up with each round.
  EXPECT_EQ(second.ContentXml(), first.ContentXml());

  // "format" is written once, by the base, whatever the file said.
  pugi::xml_document saved;
  ASSERT_TRUE(saved.load_string(ReadFile(path).c_str()));
  size_t formats = 0;
  // Each match adds 1. pugixml keeps repeated attributes, so a second "format" would be counted.
  // The string_view makes this compare characters; two plain char pointers would compare
  // addresses.
  for (pugi::xml_attribute a : saved.document_element().attributes()) formats += std::string_view(a.name()) == "format";
  EXPECT_EQ(formats, 1u);
  EXPECT_STREQ(saved.document_element().attribute("version").value(), "3");
}

TEST(OpaqueDocument, AFailedLoadKeepsWhatWasThere) {
  Patterns patterns;
  ASSERT_TRUE(patterns.LoadXml("<Patterns a=\"1\"><P /></Patterns>"));
  const Patterns before = patterns;
  EXPECT_FALSE(patterns.LoadXml("<Patterns><P></Patterns>"));
  EXPECT_FALSE(patterns.LoadXml("<Other><Q /></Other>"));
  // The cast selects the comparison of the kept content, which is the part a failed load could
  // have changed.
  EXPECT_EQ(static_cast<const Halvex::Tools::OpaqueContent&>(patterns),
            static_cast<const Halvex::Tools::OpaqueContent&>(before));
  // A root with nothing in it is a valid file, unlike an empty text: the load succeeds and
  // replaces the earlier content.
  EXPECT_TRUE(patterns.LoadXml("<Patterns />"));
  EXPECT_TRUE(patterns.IsEmpty());
}

// Elements nested `levels` deep below the root, each holding the next, the deepest `inner`.
std::string NestedPatterns(int levels, const std::string& inner = "") {
  // Two levels around "t" give <Patterns><P><P>t</P></P></Patterns>. The root is not counted in
  // levels.
  std::string text = "<Patterns>";
  for (int i = 0; i < levels; ++i) text += "<P>";
  text += inner;
  for (int i = 0; i < levels; ++i) text += "</P>";
  return text + "</Patterns>";
}

TEST(OpaqueDocument, ReadsNestingUpToTheCapAndRefusesDeeperFiles) {
  Patterns patterns;
  ASSERT_TRUE(patterns.LoadXml(NestedPatterns(Halvex::Tools::MaxNestingDepth)));
  // What was read at the cap saves and reads back.
  Patterns again;
  ASSERT_TRUE(again.LoadXml(patterns.ToXml()));
  EXPECT_EQ(again.ContentXml(), patterns.ContentXml());

  const Patterns before = patterns;
  // One level past the cap is enough to be refused, and the content read at the cap has to stay in
  // place.
  EXPECT_FALSE(patterns.LoadXml(NestedPatterns(Halvex::Tools::MaxNestingDepth + 1)));
  EXPECT_FALSE(patterns.LoadXml(NestedPatterns(50000)));  // saved, it would be gigabytes of indentation
  EXPECT_EQ(static_cast<const Halvex::Tools::OpaqueContent&>(patterns),
            static_cast<const Halvex::Tools::OpaqueContent&>(before));
  // Text and comments inside the deepest element do not count as a level.
  EXPECT_TRUE(patterns.LoadXml(NestedPatterns(Halvex::Tools::MaxNestingDepth, "text<!-- note --><?pi x?>")));
}

}  // namespace
