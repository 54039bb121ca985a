// Every reference document: loads its file, refuses missing, empty, truncated and malformed
// files without changing what it holds, and saves a file that loads back equal.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/reference/AggregateFiles.h"
#include "halvex/tools/reference/AggregateInfos.h"
#include "halvex/tools/reference/CEQPurposeList.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/DesignSymbolConvertTable.h"
#include "halvex/tools/reference/EntityInfos.h"
#include "halvex/tools/reference/HatchStyles.h"
#include "halvex/tools/reference/IfcEntityInfos.h"
#include "halvex/tools/reference/PartAttributeJudgeTable.h"
#include "halvex/tools/reference/Patterns.h"
#include "halvex/tools/reference/PrintPenColors.h"
#include "halvex/tools/reference/PrintPenWidths.h"
#include "halvex/tools/reference/PropertyInfos.h"
#include "halvex/tools/reference/PropertyPartsOrder.h"
#include "halvex/tools/reference/PurposeList.h"
#include "halvex/tools/reference/RGBColorNames.h"
#include "halvex/tools/reference/RouteConnectInfos.h"
#include "halvex/tools/reference/RouteInfomationFormats.h"
#include "halvex/tools/reference/ScriptInfos.h"
#include "halvex/tools/reference/SizeTable.h"
#include "halvex/tools/reference/SpotPartsComboBoxValue.h"
#include "halvex/tools/reference/SpotPartsTree.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/reference/TilePatterns.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/reference/UBoltSizeTable.h"
#include "halvex/tools/reference/UserInfo.h"
#include "halvex/tools/reference/ValueLists.h"
#include "halvex/tools/reference/Widths.h"
#include "halvex/os/PathSeparator.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;

// The documents are unrelated classes, but a parameterised suite takes a single parameter type.
// Each case therefore carries its XML texts and three functions that hide the class, and the tests
// see only paths and a true or false result.
struct DocumentCase {
  std::string name;
  std::string validXml;
  // Well-formed XML of the right root with a value the document must refuse; empty when the
  // document accepts every value.
  std::string badValueXml;
  // Loads the path into a fresh document and checks a few values of validXml.
  std::function<bool(const std::string&)> loadsAndShows;
  // Loads good, then bad: the second load fails and changes nothing; a fresh document that
  // fails to load equals a new one.
  std::function<bool(const std::string&, const std::string&)> refusesKeepingState;
  // Loads, saves to the second path, loads that into a fresh document: equal.
  std::function<bool(const std::string&, const std::string&)> roundTrips;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

// Equality of two documents of one type, used to show both that a failed load changed nothing and
// that a saved file holds the same content.
template <class T>
bool Same(const T& a, const T& b) {
  // Documents that keep their content as opaque XML are compared through their base class, which
  // has the comparison. The branch not taken is never instantiated, so such a class needs no
  // operator== of its own, and the other classes need no such base.
  if constexpr (std::is_base_of_v<OpaqueContent, T>)
    return static_cast<const OpaqueContent&>(a) == static_cast<const OpaqueContent&>(b);
  else
    return a == b;
}

// Builds the case for document type T. T has to be default constructible and copyable, have Load
// and Save taking a path and returning success, and be comparable through Same. The shows function
// holds the only checks specific to the type; the other two functions are the same for all
// documents.
template <class T>
DocumentCase Case(std::string name, std::string validXml, std::string badValueXml, std::function<bool(const T&)> shows) {
  DocumentCase c;
  c.name = std::move(name);
  c.validXml = std::move(validXml);
  c.badValueXml = std::move(badValueXml);
  // Captures shows by value because the case outlives this call. The && matters: shows looks up
  // entries and dereferences them, so it must run only after a successful load.
  c.loadsAndShows = [shows](const std::string& path) {
    T document;
    return document.Load(path) && shows(document);
  };
  // Tests a failing load twice, on a document that already holds content and on a new one. The
  // first catches a loader that clears or overwrites before it has checked the file, the second
  // one that leaves half-read entries behind.
  c.refusesKeepingState = [](const std::string& good, const std::string& bad) {
    T document;
    if (!document.Load(good)) return false;
    // The snapshot is useful only if copying T gives it entries of its own. If the copy shared
    // them with the document, a failed load that altered an entry would alter both and the
    // comparison would still pass.
    const T before(document);
    if (document.Load(bad)) return false;
    if (!Same(document, before)) return false;
    T fresh;
    return !fresh.Load(bad) && Same(fresh, T());
  };
  // Compares documents and not file text, so a save may lay out its XML differently from the
  // input.
  c.roundTrips = [](const std::string& from, const std::string& to) {
    T document;
    if (!document.Load(from) || !document.Save(to)) return false;
    T reloaded;
    // The last condition keeps the test from passing on nothing: if loading or saving silently
    // lost all content, the two documents would be equal, but also equal to a new one.
    return reloaded.Load(to) && Same(reloaded, document) && !Same(reloaded, T());
  };
  return c;
}

// Case for a document that keeps its XML without interpreting the values. The root element's name
// also serves as the case name, and there is no bad value text because no value is refused.
template <class T>
DocumentCase Opaque(const std::string& root) {
  // Small but varied: attributes on the root, a nested element with text, an escaped ampersand and
  // an entry without content. All of these must survive the round trip.
  const std::string xml = "<" + root + " format=\"1\" kind=\"a\"><Entry key=\"A\" value=\"1\"><Sub>text &amp; more</Sub></Entry>"
                          "<Entry key=\"B\"/></" + root + ">";
  return Case<T>(root, xml, "", [](const T& d) {
    // Looks for the escaped form, since ContentXml returns markup. A text in which the entity had
    // been decoded to a bare ampersand would not match.
    return d.ContentXml().find("text &amp; more") != std::string::npos;
  });
}

// One case for each document class; a new class needs only a row here to get all three tests. The
// valid text should contain something the loader has to work out, and the bad one should be
// well-formed with the right root, so that only the value check can refuse it. Among the
// CommandInfos commands, the one with options="Electric" is expected not to be listed, which is
// why two commands give a count of 1.
std::vector<DocumentCase> Cases() {
  return {
      Case<Colors>("Colors",
                   R"(<Colors format="1"><Color index="1" name="Red" argb="FFFF0000"/><Color index="7" argb="FFFFFF"/></Colors>)",
                   R"(<Colors format="1"><Color index="1" argb="GG0000"/></Colors>)",
                   [](const Colors& d) {
                     // Entry 7 is written with six digits and no alpha, and must equal an RGB
                     // colour, so a missing alpha reads as opaque.
                     return d.Count() == 2 && d.Item(1)->Name == "Red" && d.Item(7)->Color == Color::FromRgb(255, 255, 255) &&
                            !d.IsEnableIndex(2);
                   }),
      Case<Widths>("Widths", R"(<Widths format="1"><Width index="1" width="0.13"/><Width index="2" name="Thin" width="0.25"/></Widths>)",
                   R"(<Widths format="1"><Width index="1" width="-1"/></Widths>)",
                   [](const Widths& d) { return d.Count() == 2 && d.Width(2) == 0.25 && d.Items()[1].Name == "Thin"; }),
      Case<ValueLists>("ValueLists",
                       R"(<ValueLists format="1"><ValueList key="View"><Item name="Top" value="0,90"/><Item name="Front" value="270,0"/></ValueList><ValueList key="Empty"/></ValueLists>)",
                       R"(<ValueLists format="1"><ValueList key="View"><Item name="Top"/></ValueList></ValueLists>)",
                       [](const ValueLists& d) { return d.Count() == 2 && d.Item("View")->ValueOfName("Front") == "270,0"; }),
      Case<EntityInfos>("EntityInfos",
                        R"(<EntityInfos format="1"><Entity type="Pipe" name="Pipe" category="Piping"><Property name="Size" displayName="Nominal size" type="String"/></Entity><Entity type="Duct"/></EntityInfos>)",
                        R"(<EntityInfos format="1"><Entity name="No type"/></EntityInfos>)",
                        [](const EntityInfos& d) {
                          // Duct has no name attribute, and its display name falls back to its
                          // type.
                          return d.Count() == 2 && d.Item("Pipe")->Property("Size")->DisplayName == "Nominal size" &&
                                 d.Item("Duct")->DisplayName == "Duct";
                        }),
      Case<CommandInfos>("CommandInfos",
                         R"(<CommandInfos format="1"><Command id="Cmd.Draw.Line" name="Line" description="Draws a line"/><Command id="Cmd.Wire" name="Wire" options="Electric"/></CommandInfos>)",
                         R"(<CommandInfos format="1"><Command name="No id"/></CommandInfos>)",
                         [](const CommandInfos& d) { return d.Count() == 1 && d.Item("Cmd.Draw.Line")->Name == "Line" && !d.Item("Cmd.Wire"); }),
      Case<ToolTipInfos>("ToolTipInfos", R"(<ToolTipInfos format="1"><ToolTip command="Cmd.Draw.Line">Draws a line</ToolTip></ToolTipInfos>)",
                         R"(<ToolTipInfos format="1"><ToolTip>no command</ToolTip></ToolTipInfos>)",
                         [](const ToolTipInfos& d) { return d.ToolTip("Cmd.Draw.Line") == "Draws a line"; }),
      Case<DebugFlags>("DebugFlags", R"(<DebugFlags format="1" enabled="true"><Flag name="Timing" value="true"/></DebugFlags>)",
                       R"(<DebugFlags format="1" enabled="maybe"/>)",
                       [](const DebugFlags& d) { return d.Enabled() && d.Flag("Timing"); }),
      Case<SpotPartsTreeLanguagePack>(
          "SpotPartsTreeLanguagePack",
          R"(<SpotPartsTreeLanguagePack format="1" enabled="true"><Language name="Japanese" destination="/opt/parts_jp"><TreeFile>SpotPartsTree.xml</TreeFile></Language></SpotPartsTreeLanguagePack>)",
          R"(<SpotPartsTreeLanguagePack format="1"><Language name="Klingon"/></SpotPartsTreeLanguagePack>)",
          [](const SpotPartsTreeLanguagePack& d) {
            // The destination in the file has no closing separator, while the path returned must
            // end in one.
            return d.Enabled && d.GetBasicsPath(SpotPartsTreeLanguage::Japanese) ==
                                  "/opt/parts_jp" + std::string(Halvex::OS::PathSeparatorText);  // the platform's
          }),
      Case<AggregateInfos>("AggregateInfos", R"(<AggregateInfos format="1"><Aggregate name="PipeLength" extension=".csv"/></AggregateInfos>)",
                           R"(<AggregateInfos format="1"><Aggregate extension=".csv"/></AggregateInfos>)",
                           [](const AggregateInfos& d) { return d.Item("PipeLength")->Extension == ".csv"; }),
      Case<AggregateFiles>("AggregateFiles", R"(<AggregateFiles format="1"><File name="Floor 1" kind="PipeLength" path="/data/f1.csv"/></AggregateFiles>)",
                           R"(<AggregateFiles format="1"><File name="Floor 1" path="/data/f1.csv"/></AggregateFiles>)",
                           [](const AggregateFiles& d) { return d.Count() == 1 && d.Items()[0].Path == "/data/f1.csv"; }),
      Case<SpotPartsTree>("SpotPartsTree",
                          R"(<SpotPartsTree format="1" name="System"><Node name="Valves"><Node name="Gate valve" path="/parts/gate.xml"/></Node></SpotPartsTree>)",
                          R"(<SpotPartsTree format="1"><Node path="/parts/no-name.xml"/></SpotPartsTree>)",
                          [](const SpotPartsTree& d) { return d.Name == "System" && d.Count() == 1 && d.DescendantCount() == 2; }),
      Case<UserInfo>("UserInfo", R"(<UserInfo format="1"><Name>Aiko Sato</Name><Company>Sato Setsubi</Company></UserInfo>)", "",
                     [](const UserInfo& d) { return d.Name == "Aiko Sato" && d.Company == "Sato Setsubi" && d.MailAddress.empty(); }),
      Case<PrintPenWidths>("PrintPenWidths",
                           R"(<PrintPenWidths format="1" current="Thin"><Set name="Standard"><Pen number="1" width="0.1"/></Set><Set name="Thin"><Pen number="1" width="0.05"/></Set></PrintPenWidths>)",
                           R"(<PrintPenWidths format="1"><Set name="Standard"><Pen number="1" width="wide"/></Set></PrintPenWidths>)",
                           [](const PrintPenWidths& d) { return d.CurrentSetName == "Thin" && d.Item("Thin")->Width(1) == 0.05; }),
      Case<PrintPenColors>("PrintPenColors",
                           R"(<PrintPenColors format="1"><Set name="Standard" monochrome="true"><Pen number="3" argb="FF0000FF"/></Set></PrintPenColors>)",
                           R"(<PrintPenColors format="1"><Set name="Standard"><Pen number="-3" argb="FF0000FF"/></Set></PrintPenColors>)",
                           [](const PrintPenColors& d) {
                             // The set is marked monochrome, yet Color(3) still gives the stored
                             // blue: the flag is kept beside the colours and does not alter what
                             // is read.
                             return d.Item("Standard")->Monochrome && d.Item("Standard")->Color(3) == Color::FromRgb(0, 0, 255);
                           }),
      Case<ScriptInfos>("ScriptInfos",
                        R"(<Script format="1"><Step type="Command" param="Cmd.Draw.Line"><Argument>0,0</Argument></Step><Step type="1" param="layoutcreate"/></Script>)",
                        R"(<Script format="1"><Step type="7" param="x"/></Script>)",
                        [](const ScriptInfos& d) {
                          // A step's type can be written as a name, as in the first step, or as a
                          // number, as in the second, where 1 reads as Prepare. The bad text uses
                          // 7, a number that must be refused. Steps are addressed by position from
                          // 0.
                          return d.Count() == 2 && d.Item(0)->Arguments == std::vector<std::string>{"0,0"} &&
                                 d.Item(1)->CommandType == ScriptInfo::Type::Prepare;
                        }),
      Opaque<Patterns>("Patterns"),
      Opaque<HatchStyles>("HatchStyles"),
      Opaque<TilePatterns>("TilePatterns"),
      Opaque<RGBColorNames>("RGBColorNames"),
      Opaque<PropertyInfos>("PropertyInfos"),
      Opaque<PropertyPartsOrder>("PropertyPartsOrder"),
      Opaque<PurposeList>("PurposeList"),
      Opaque<SizeTable>("SizeTable"),
      Opaque<RouteInfomationFormats>("RouteInfomationFormats"),
      Opaque<UBoltSizeTable>("UBoltSizeTable"),
      Opaque<PartAttributeJudgeTable>("PartAttributeJudgeTable"),
      Opaque<IfcEntityInfos>("IfcEntityInfos"),
      Opaque<CEQPurposeList>("CEQPurposeList"),
      Opaque<RouteConnectInfos>("RouteConnectInfos"),
      Opaque<DesignSymbolConvertTable>("DesignSymbolConvertTable"),
      Opaque<SpotPartsComboBoxValue>("SpotPartsComboBoxValue"),
  };
}

// Each test gets a temporary folder of its own, so the fixed file names used below do not clash
// between cases.
class DocumentLoadSave : public ::testing::TestWithParam<DocumentCase> {
 protected:
  TempDir dir;
  // Writes the valid text with an XML declaration in front and returns the path. The damaged texts
  // below are cut from the text without the declaration.
  std::string Good() const { return dir.Write("good.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + GetParam().validXml); }
};

TEST_P(DocumentLoadSave, LoadsItsFile) { EXPECT_TRUE(GetParam().loadsAndShows(Good())); }

// Every bad file is tried against the same good one, and refusesKeepingState loads the good file
// afresh each time, so one bad input cannot affect the next.
TEST_P(DocumentLoadSave, RefusesBadFilesKeepingWhatItHolds) {
  const std::string good = Good();
  const std::string& xml = GetParam().validXml;
  struct Bad {
    const char* what;
    std::string contents;
  };
  // The cut before the closing tag is the hardest: the last "</" belongs to the root, so all
  // entries are complete and only the end is lacking. For Widths the text stops just before
  // </Widths>, and a loader that stored entries as it met them would already have them all. If a
  // text had no "</", its last two characters would be dropped, which opens a self-closing root.
  std::vector<Bad> bads = {
      {"empty", ""},
      {"truncated", xml.substr(0, xml.size() / 2)},
      {"cut before the closing tag", xml.substr(0, xml.rfind("</") == std::string::npos ? xml.size() - 2 : xml.rfind("</"))},
      {"not XML", "Colors=1;Widths=2"},
      {"other root element", "<SomethingElse format=\"1\"/>"},
  };
  // An empty text means the document accepts every value; adding it anyway would only repeat the
  // "empty" case.
  if (!GetParam().badValueXml.empty()) bads.push_back({"bad value", GetParam().badValueXml});
  for (const Bad& bad : bads) {
    // The check returns a plain bool, so the trace is what tells which kind of damage was
    // accepted.
    SCOPED_TRACE(bad.what);
    // Overwrites the same bad.xml in each round, which works because the loads are finished before
    // the next write.
    EXPECT_TRUE(GetParam().refusesKeepingState(good, dir.Write("bad.xml", bad.contents)));
  }
  // This name is never written in the folder, so opening the file fails before any parsing can
  // begin.
  SCOPED_TRACE("missing file");
  EXPECT_TRUE(GetParam().refusesKeepingState(good, dir.Path() + "missing.xml"));
}

TEST_P(DocumentLoadSave, SavesAndReloadsEqual) {
  EXPECT_TRUE(GetParam().roundTrips(Good(), dir.File("saved/out.xml")));
}

// The case name becomes the last part of the test's name, as in
// Reference/DocumentLoadSave.LoadsItsFile/Colors. GoogleTest requires such names to be unique and
// made of letters, digits and underscores, and this applies to the names given in Cases.
INSTANTIATE_TEST_SUITE_P(Reference, DocumentLoadSave, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
