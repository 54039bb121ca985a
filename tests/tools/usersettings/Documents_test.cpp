// What every user settings document shares: a filled document survives save and reload
// unchanged, a file that cannot be read leaves the document as it was, Clone is independent
// and Copy keeps the object's identity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "halvex/tools/usersettings/ContextMenuInfos.h"
#include "halvex/tools/usersettings/CutLengthSettings.h"
#include "halvex/tools/usersettings/DestinationSettings.h"
#include "halvex/tools/usersettings/FablicateDBSettings.h"
#include "halvex/tools/usersettings/FilenameFormatSetting.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"
#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"
#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/SupportIntervalSettings.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;
using Lang = SpotPartsTreeLanguage;

// Per document: a filled sample, a further change, and bodies (inside the right root) that
// must be refused.
template <class T>
struct Sample;

template <>
struct Sample<PipeInsertLengthSettings> {
  // The sum 0.1 + 0.2 is 0.30000000000000004, so the file must carry all its digits for the reload
  // to compare equal.
  static void Fill(PipeInsertLengthSettings& d) {
    d.Enabled = false;
    d.SetLanguageFlag(Lang::Chinese, true);
    d.Entries = {{"SGP", "Screw", 25, 15.5}, {"VP", "Socket", 50, 0.1 + 0.2}};
  }
  static void Change(PipeInsertLengthSettings& d) { d.Entries.at(0).Length = 99; }
  static std::vector<std::string> Bad() {
    // In turn a diameter that is no number, a missing connection, and a length too large for a
    // double.
    return {R"(<Entry material="SGP" connection="Screw" diameter="x" length="1"/>)",
            R"(<Entry material="SGP" diameter="25" length="1"/>)",
            R"(<Entry material="SGP" connection="Screw" diameter="25" length="1e999"/>)"};
  }
  // Root attributes are checked as strictly as entries: one bad value refuses the file and does
  // not fall back to a default.
  static std::vector<std::string> BadRoot() { return {R"(enabled="yes")", R"(languages="3")"}; }
};

template <>
struct Sample<CutLengthSettings> {
  static void Fill(CutLengthSettings& d) {
    d.DefaultLength = 5500;
    d.MinimumLength = 150;
    d.SetLanguageFlag(Lang::Japanese, true);
    d.Entries = {{"SGP", 15, 5500}, {"SUS", 20, 4000}};
  }
  // Clearing the list also checks that Clone and Copy hold entries of their own.
  static void Change(CutLengthSettings& d) { d.Entries.clear(); }
  // The entry has no length, and the document's default length does not fill the gap.
  static std::vector<std::string> Bad() { return {R"(<Entry material="SGP" diameter="15"/>)"}; }
  static std::vector<std::string> BadRoot() { return {R"(defaultLength="")", R"(languages="1,1")"}; }
};

template <>
struct Sample<WeightSettings> {
  static void Fill(WeightSettings& d) {
    d.IncludeFluid = true;
    d.FluidDensity = 998.2;
    d.SetLanguageFlag(Lang::English, true);
    d.Entries = {{"SGP", 25, 2.43}, {"STPG", 100, 12.2}};
  }
  static void Change(WeightSettings& d) { d.FluidDensity = 1; }
  // A decimal comma is refused; the number format does not follow the user's locale.
  static std::vector<std::string> Bad() { return {R"(<Entry material="SGP" diameter="25" weight="2,43"/>)"}; }
  static std::vector<std::string> BadRoot() { return {R"(includeFluid="yes")"}; }
};

template <>
struct Sample<WeldDBSettings> {
  static void Fill(WeldDBSettings& d) {
    d.Enabled = false;
    d.SetLanguageFlag(Lang::Japanese, true);
    d.SetLanguageFlag(Lang::English, true);
    d.Entries = {{"SUS304", 50, 3, "TIG", 2}};
  }
  static void Change(WeldDBSettings& d) { d.Entries.at(0).Passes = 3; }
  static std::vector<std::string> Bad() {
    // The first entry has zero passes; the second gives neither a thickness nor a pass count.
    return {R"(<Entry material="SUS304" diameter="50" thickness="3" passes="0"/>)",
            R"(<Entry material="SUS304" diameter="50"/>)"};
  }
  static std::vector<std::string> BadRoot() { return {R"(languages="0,")"}; }
};

template <>
struct Sample<FablicateDBSettings> {
  static void Fill(FablicateDBSettings& d) {
    d.Enabled = false;
    d.SetLanguageFlag(Lang::Chinese, true);
    // The second entry has an empty tool and a zero, which are valid values and must come back as
    // they are.
    d.Entries = {{"Cu", 15.88, "Flare-A", 2.5}, {"Cu", 22.22, "", 0}};
  }
  static void Change(FablicateDBSettings& d) { d.Entries.at(1).Tool = "Die-2"; }
  static std::vector<std::string> Bad() { return {R"(<Entry diameter="15.88"/>)"}; }
  static std::vector<std::string> BadRoot() { return {R"(enabled="on")"}; }
};

template <>
struct Sample<DestinationSettings> {
  static void Fill(DestinationSettings& d) {
    // The second destination has only a name, which is enough, while an address without a name is
    // refused below.
    d.Destinations = {{"Site A", "1-2-3 Tokyo", "Sato"}, {"Workshop", "", ""}};
    // Points at the last of the two destinations, the highest index that is still valid.
    d.SelectedIndex = 1;
  }
  static void Change(DestinationSettings& d) { d.SelectedIndex = 0; }
  static std::vector<std::string> Bad() { return {R"(<Destination address="x"/>)"}; }
  // An index past the list, or below -1, would later be used as a destination.
  static std::vector<std::string> BadRoot() { return {R"(selected="0")", R"(selected="-2")", R"(selected="a")"}; }
};

template <>
struct Sample<SupportIntervalSettings> {
  static void Fill(SupportIntervalSettings& d) {
    d.DefaultInterval = 1800;
    d.SupportAtFittings = false;
    d.Entries = {{"SGP", 25, 2000}, {"VP", 25, 1000}};
  }
  static void Change(SupportIntervalSettings& d) { d.Entries.pop_back(); }
  // An empty interval is refused like any other text that is not a number, and is not replaced by
  // the default interval.
  static std::vector<std::string> Bad() { return {R"(<Entry material="SGP" diameter="25" interval=""/>)"}; }
  static std::vector<std::string> BadRoot() { return {R"(supportAtFittings="no")"}; }
};

template <>
struct Sample<RouteInformationLocalSettings> {
  static void Fill(RouteInformationLocalSettings& d) {
    // The angle brackets must be escaped in the file and restored on load.
    d.Items = {{"System", true, "", ""}, {"Size", false, "<", "A>"}, {"Elevation", true, "FL+", ""}};
    // The spaces around the slash are part of the value, so neither saving nor loading may trim
    // them.
    d.Separator = " / ";
    d.FollowRoute = false;
  }
  static void Change(RouteInformationLocalSettings& d) { d.Items.at(2).Visible = false; }
  // An item needs a name, and 2 does not count as a boolean.
  static std::vector<std::string> Bad() { return {R"(<Item visible="true"/>)", R"(<Item name="a" visible="2"/>)"}; }
  static std::vector<std::string> BadRoot() { return {R"(followRoute="")"}; }
};

template <>
struct Sample<FilenameFormatSetting> {
  static void Fill(FilenameFormatSetting& d) {
    // Holds an ampersand and angle brackets, which break the XML unless they are escaped.
    d.Format = "{Project}-{Drawing} & <x>";
    d.InvalidCharReplacement = "-";
  }
  static void Change(FilenameFormatSetting& d) { d.Format = "{Layout}"; }
  // With no refused bodies or root attributes of its own, this document runs only the general
  // cases: empty text, no XML, a cut-off file and a wrong root.
  static std::vector<std::string> Bad() { return {}; }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <>
struct Sample<FloorHeightSetting> {
  // Levels must rise strictly from floor to floor, as -4000, 0 and 4200.5 do here.
  static void Fill(FloorHeightSetting& d) { d.Floors = {{"B1F", -4000, 3200}, {"1F", 0, 2800}, {"2F", 4200.5, 2700}}; }
  // Changes a name and leaves the levels alone, so the list stays in its required order.
  static void Change(FloorHeightSetting& d) { d.Floors.at(0).Name = "B2F"; }
  static std::vector<std::string> Bad() {
    // In turn two floors on the same level, floors listed from top to bottom, and a floor without
    // a name.
    return {R"(<Floor name="1F" level="0"/><Floor name="2F" level="0"/>)",
            R"(<Floor name="2F" level="4000"/><Floor name="1F" level="0"/>)", R"(<Floor level="0"/>)"};
  }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <>
struct Sample<LightGaugeSteelSizeTable> {
  static void Fill(LightGaugeSteelSizeTable& d) {
    d.Sizes = {{"C", "C-100x50x20x2.3", 100, 50, 20, 2.3, 4.06}, {"Z", "Z-100x50x20x2.3", 100, 50, 20, 2.3, 4.1}};
  }
  static void Change(LightGaugeSteelSizeTable& d) { d.Sizes.at(0).Thickness = 3.2; }
  // Height and width are given but nothing for the remaining dimensions, which is refused instead
  // of being read as zero.
  static std::vector<std::string> Bad() { return {R"(<Size type="C" name="C-1" height="1" width="1"/>)"}; }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <>
struct Sample<SteelSizeTable> {
  static void Fill(SteelSizeTable& d) {
    d.Sizes = {{"H", "H-200x100x5.5x8", 200, 100, 5.5, 8, 21.3}, {"L", "L-50x50x6", 50, 50, 6, 6, 4.43}};
  }
  static void Change(SteelSizeTable& d) { d.Sizes.at(1).WeightPerMeter = 5; }
  // The height is no number; the error lies in the only row, and the table held before must
  // survive it.
  static std::vector<std::string> Bad() { return {R"(<Size type="H" name="H-1" height="a" width="1"/>)"}; }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <>
struct Sample<ShortcutKeys> {
  static void Fill(ShortcutKeys& d) {
    // Filled through SetItem, the way keys are assigned elsewhere, because each key name may stand
    // for only one command.
    d.SetItem("F4", "Child.ZoomBar");
    d.SetItem("Shift+Up", "Child.PrevLayoutGroup");
    d.SetItem("Ctrl+S", "Cmd.File.Save");
  }
  // F4 is already taken, so this replaces its command and adds no second entry.
  static void Change(ShortcutKeys& d) { d.SetItem("F4", "Cmd.Other"); }
  static std::vector<std::string> Bad() {
    // A key listed twice is refused as a whole, since neither command could be preferred; the
    // other two lack a name or a command.
    return {R"(<Key name="F4" command="A"/><Key name="F4" command="B"/>)", R"(<Key command="A"/>)",
            R"(<Key name="F5"/>)"};
  }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <>
struct Sample<ContextMenuInfos> {
  static void Fill(ContextMenuInfos& d) {
    // Separators have an empty command and a visible flag of their own. The last one is hidden, so
    // saving must not drop the flag or the trailing separator.
    d.Menus = {{"Child.Pipe", false, {{"Cmd.Edit.Copy", true}, {"", true}, {"Cmd.Edit.Delete", false}, {"", false}}},
               {"Child.Viewport", true, {{"Cmd.View.Zoom", true}}}};
  }
  // Removes only the hidden separator at the end, so equality has to take separators into account.
  static void Change(ContextMenuInfos& d) { d.Menus.at(0).Items.pop_back(); }
  static std::vector<std::string> Bad() {
    // A repeated menu name, a menu without a name, and an item without a command. The last must
    // not slip through as a separator, which is what an empty command means in memory.
    return {R"(<Menu name="A"/><Menu name="A"/>)", R"(<Menu system="true"/>)", R"(<Menu name="A"><Item/></Menu>)"};
  }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <>
struct Sample<SystemColors> {
  static void Fill(SystemColors& d) {
    // The second color has an alpha of 0x80, so the file must keep the alpha channel and not just
    // red, green and blue.
    d.SetItem(SystemColorNo::AxisX, {Color::FromArgb(0xFF112233u), Color::FromArgb(0x80445566u), false});
    d.SetItem(SystemColorNo::NoFireProof, {Color::FromRgb(1, 2, 3), Color::FromRgb(4, 5, 6), true});
  }
  // Rubber is not set by Fill, so this change touches an entry the sample left at its default.
  static void Change(SystemColors& d) { d.SetItem(SystemColorNo::Rubber, {Color::FromRgb(9, 9, 9), {}, false}); }
  static std::vector<std::string> Bad() {
    // In turn digits that are not hexadecimal, a missing color name, a flag that is no boolean,
    // and a color without the leading hash sign.
    return {R"(<Color name="AxisX" normal="#GG0000"/>)", R"(<Color normal="#FF0000"/>)",
            R"(<Color name="AxisX" useBlackBack="yes"/>)", R"(<Color name="AxisX" normal="FF0000"/>)"};
  }
  static std::vector<std::string> BadRoot() { return {}; }
};

template <class T>
class UserSettingsDocument : public ::testing::Test {
 protected:
  // Builds a file around the given attributes and body with the document's own root name, so a
  // refusal comes from the content and not from the wrong root. The format attribute is left to
  // the caller.
  static std::string Wrap(const std::string& rootAttributes, const std::string& body) {
    T document;
    return "<?xml version=\"1.0\"?><" + std::string(document.RootElementName()) + " " + rootAttributes + ">" + body +
           "</" + std::string(document.RootElementName()) + ">";
  }
  // Files written by a test go here; each test has its own fixture object and so its own directory
  // object.
  TempDir dir;
};

using DocumentTypes =
    ::testing::Types<PipeInsertLengthSettings, CutLengthSettings, WeightSettings, WeldDBSettings, FablicateDBSettings,
                     DestinationSettings, SupportIntervalSettings, RouteInformationLocalSettings, FilenameFormatSetting,
                     FloorHeightSetting, LightGaugeSteelSizeTable, SteelSizeTable, ShortcutKeys, ContextMenuInfos,
                     SystemColors>;
// Each type in the list needs a Sample specialization; the primary template is only declared, so a
// type without one does not compile.
TYPED_TEST_SUITE(UserSettingsDocument, DocumentTypes);

TYPED_TEST(UserSettingsDocument, SaveAndReloadGivesEqualDocument) {
  TypeParam saved;
  Sample<TypeParam>::Fill(saved);
  // If the sample equalled a new document, a save or load that did nothing would still pass.
  ASSERT_FALSE(saved == TypeParam()) << "the sample must differ from a new document";
  const std::string path = this->dir.File("doc.xml");
  ASSERT_TRUE(saved.Save(path));
  TypeParam loaded;
  ASSERT_TRUE(loaded.Load(path));
  EXPECT_TRUE(loaded == saved) << saved.ToXml() << "\n---\n" << loaded.ToXml();
  // A second save of the reloaded document writes the same text.
  EXPECT_EQ(loaded.ToXml(), saved.ToXml());
}

TYPED_TEST(UserSettingsDocument, UnreadableFileLeavesDocumentUnchanged) {
  TypeParam filled;
  Sample<TypeParam>::Fill(filled);
  const std::string good = filled.ToXml();
  // Half of a valid file stands for a write that was cut short; the wrong root is well-formed XML
  // but belongs to no document.
  std::vector<std::string> contents = {"", "not xml at all", good.substr(0, good.size() / 2),
                                       "<?xml version=\"1.0\"?><WrongRoot format=\"1\"/>"};
  for (const std::string& body : Sample<TypeParam>::Bad()) contents.push_back(this->Wrap("format=\"1\"", body));
  // The body is empty here, so the root attribute alone must cause the refusal.
  for (const std::string& attributes : Sample<TypeParam>::BadRoot())
    contents.push_back(this->Wrap("format=\"1\" " + attributes, ""));

  for (size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i) + ": " + contents[i]);
    TypeParam document;
    // Filled before every load, because a reader that cleared or partly overwrote the object
    // before finding the error would go unnoticed on an empty one.
    Sample<TypeParam>::Fill(document);
    const TypeParam before = document;
    const std::string path = this->dir.Write("bad" + std::to_string(i) + ".xml", contents[i]);
    EXPECT_FALSE(document.Load(path));
    EXPECT_TRUE(document == before);
  }
  // A file that does not exist counts as a failed load too, and a new document keeps its
  // constructor's values.
  TypeParam fresh;
  EXPECT_FALSE(fresh.Load(this->dir.File("missing.xml")));
  EXPECT_TRUE(fresh == TypeParam());
}

TYPED_TEST(UserSettingsDocument, CloneIsIndependent) {
  TypeParam original;
  Sample<TypeParam>::Fill(original);
  std::shared_ptr<TypeParam> clone = original.Clone();
  ASSERT_TRUE(*clone == original);
  Sample<TypeParam>::Change(*clone);
  EXPECT_FALSE(*clone == original);
  // Filled anew and not copied from the original beforehand, since such a copy could share the
  // very state this test wants to prove separate.
  TypeParam expected;
  Sample<TypeParam>::Fill(expected);
  EXPECT_TRUE(original == expected);
}

TYPED_TEST(UserSettingsDocument, CopyTakesContentsAndKeepsIdentity) {
  TypeParam source;
  Sample<TypeParam>::Fill(source);
  TypeParam target;
  // The address is taken before the copy to state the contract that holders of a pointer to the
  // target see the new contents.
  const TypeParam* address = &target;
  target.Copy(source);
  EXPECT_EQ(&target, address);
  EXPECT_TRUE(target == source);
  // Later changes of the source do not reach the copy.
  Sample<TypeParam>::Change(source);
  EXPECT_FALSE(target == source);
  // By now the source has changed, so the expected contents are rebuilt from Fill. A self-copy
  // that cleared its lists first would leave the target empty.
  target.Copy(target);
  TypeParam expected;
  Sample<TypeParam>::Fill(expected);
  EXPECT_TRUE(target == expected);
}

TYPED_TEST(UserSettingsDocument, LoadReplacesEarlierContent) {
  TypeParam document;
  Sample<TypeParam>::Fill(document);
  // Makes the document differ from the saved text while both hold similar lists, so a load that
  // appended to or merged with the old entries would fail the comparison.
  Sample<TypeParam>::Change(document);
  TypeParam saved;
  Sample<TypeParam>::Fill(saved);
  ASSERT_TRUE(document.LoadXml(saved.ToXml()));
  EXPECT_TRUE(document == saved);
}

// The documents whose load replaces everything: what a file leaves out takes the
// constructor's value, not the value the object held before the load.
template <class T>
class ReplacingDocument : public UserSettingsDocument<T> {};
using ReplacingTypes =
    ::testing::Types<PipeInsertLengthSettings, CutLengthSettings, WeightSettings, WeldDBSettings, FablicateDBSettings,
                     DestinationSettings, SupportIntervalSettings, RouteInformationLocalSettings, FilenameFormatSetting,
                     FloorHeightSetting, LightGaugeSteelSizeTable>;
// Four documents of the full list are not part of this one: SteelSizeTable, ShortcutKeys,
// ContextMenuInfos and SystemColors. This test therefore promises nothing about what they do with
// parts a file leaves out.
TYPED_TEST_SUITE(ReplacingDocument, ReplacingTypes);

TYPED_TEST(ReplacingDocument, WhatTheFileLeavesOutTakesTheConstructorsValue) {
  TypeParam document;
  Sample<TypeParam>::Fill(document);
  ASSERT_FALSE(document == TypeParam());
  // A root without further attributes or children is a valid file, so the load must succeed and
  // reset each member, not keep the sample's values.
  ASSERT_TRUE(document.LoadXml(this->Wrap("format=\"1\"", "")));
  EXPECT_TRUE(document == TypeParam()) << document.ToXml();
  // And a second load into the same object reads the same again.
  Sample<TypeParam>::Fill(document);
  const std::string full = document.ToXml();
  ASSERT_TRUE(document.LoadXml(full));
  // Loading the same text twice would double the list entries if the reader added to them without
  // clearing first.
  ASSERT_TRUE(document.LoadXml(full));
  EXPECT_EQ(document.ToXml(), full);
}

}  // namespace
