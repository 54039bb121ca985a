// Application::Load and PreInitialize: the order of the steps and what each reads, the
// objects they store, the steps that depend on earlier ones, a failing step, bad files,
// and what start-up must leave unread.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FacadeInstallation.h"
#include "application/core/FacadeState.h"
#include "application/core/StepObserver.h"
#include "fakes/FakeMessageBoxHost.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/application/SpotPartsLanguage.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/settings/PartsOptionSettings.h"
#include "halvex/application/application/SpotPartsTrees.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Testing::Document;
using Testing::FacadeInstallation;
// Not the enumeration's own name: that is also the facade's accessor.
using Language = Tools::SpotPartsTreeLanguage;

// One announcement of Load. A step that reads two sources announces itself once for each, so a
// number can occur twice: step 27 comes first with the default parameters and then with the
// user's.
struct Step {
  int number;
  std::string source;
  // Needed to compare whole vectors of steps; the defaulted form compares the number and the
  // source.
  friend bool operator==(const Step&, const Step&) = default;
};

// Lets a failed comparison print the steps in readable form. It has to stay in the namespace of
// Step, because the test library finds it through the argument's type.
std::ostream& operator<<(std::ostream& out, const Step& step) {
  return out << "{" << step.number << ", \"" << step.source << "\"}";
}

class LoadTest : public ::testing::Test {
 protected:
  // Records every step Load announces.
  void Record() {
    // The observer writes into this fixture, so it must not be called once the fixture is gone.
    // Announcements of a sequence other than Load are dropped, which keeps their numbers out of
    // the list.
    Detail::SetStepObserver([this](Detail::Sequence sequence, int number, const std::string& source) {
      if (sequence == Detail::Sequence::Load) steps.push_back({number, source});
    });
  }

  FacadeInstallation install;
  std::vector<Step> steps;
};

// Record has to come before Load, or the announcements would be lost. The test writes none of the
// files, so a step has to announce its source even when there is nothing to read.
TEST_F(LoadTest, RunsEveryStepInOrderWithItsSource) {
  Record();
  Load();
  const std::string files = install.Files();
  const std::string user = install.LocalDataFiles();
  const std::string defaults = install.DefaultLocalDataFiles();
  // The source is not always a full path. Steps 18 and 19 give the bare name of the command
  // resource, steps 7, 26 and 39 a folder, and others a store or a key, such as step 42. A step
  // without a source announces an empty text.
  const std::vector<Step> expected{
      {1, files + "Colors.xml"},
      {2, files + "BlackBackColors.xml"},
      {3, files + "Widths.xml"},
      {4, files + "Patterns_EN.xml"},
      {5, files + "HatchStyles_EN.xml"},
      {6, files + "TilePattern_EN.xml"},
      {7, install.Cursors()},
      {8, ""},
      {9, files + "RGBColorName_EN.xml"},
      {10, files + "ValueLists.xml"},
      {11, files + "ValueLists_CN.xml"},
      {12, files + "ValueLists_EN.xml"},
      {13, files + "Names_EN.xml"},
      {14, files + "DefaultLayerNames_EN.xml"},
      {15, files + "EntityInfos_EN.xml"},
      {16, files + "PropertyInfos_EN.xml"},
      {17, files + "PropertyPartsOrder.xml"},
      {18, "CommandInfos_EN.xml"},
      {19, "CommandInfos_EN.xml"},
      {20, files + "ToolTipInfos_EN.xml"},
      {21, files + "PurposeList_EN.xml"},
      {22, files + "SizeTable.xml"},
      {23, files + "SizeTableM.xml"},
      {24, files + "SizeTableM2.xml"},
      {25, files + "RouteInfomationFormatList_EN.xml"},
      {26, files},
      {27, defaults + "Parameters.xml"},
      {27, user + "Parameters.xml"},
      {28, "Parameters"},
      {29, "Parameters"},
      {30, ""},
      {31, files + "IfcEntityInfos.xml"},
      {31, files + "Ifc4.0EntityInfos.xml"},
      {32, files + "UBoltSizeTable.xml"},
      {33, install.ProgramFiles() + "PartAttributeJudgeTable.xml"},
      {34, defaults + "DebugFlags.xml"},
      {34, user + "DebugFlags.xml"},
      {35, defaults + "WeightSettings.xml"},
      {36, ""},
      {37, ""},
      {38, ""},
      {39, files},
      {40, "LocalSettingsData"},
      {41, user + "SpotPartsTreeLanguagePack.xml"},
      {42, "Application.SpotPartsTreeLanguage"},
      {43, "LocalSettingsData"},
      {44, ""},
  };
  // Comparing the complete lists catches an added, missing, repeated or moved step, not just a
  // wrong source. Inserting a step into Load therefore means renumbering the rows behind it.
  EXPECT_EQ(steps, expected);
}

// Callers that run before Load have to expect null from these accessors. StemTable is the
// exception, because it reads its table on demand.
TEST_F(LoadTest, AccessorsAreNullBeforeTheFirstLoad) {
  EXPECT_EQ(Colors(), nullptr);
  EXPECT_EQ(Parameters(), nullptr);
  EXPECT_EQ(TemporaryParameters(), nullptr);
  EXPECT_EQ(CommandInfos(), nullptr);
  EXPECT_EQ(SharingSettings(), nullptr);
  EXPECT_NE(StemTable(), nullptr) << "the stem table loads itself when Load has not run";
}

// Each row: a file of the installation or the user, its contents, and how to tell that the
// object of the right accessor holds exactly that file.
struct ReadCase {
  // May contain blanks; the name generator further down turns them into underscores.
  std::string name;
  // Evaluated inside the test, since the folders are not known until the fixture has created the
  // installation.
  std::function<std::string(const FacadeInstallation&)> path;
  std::string contents;
  // Called after Load. It has to be false for an object that found no file, otherwise the row
  // would pass without anything having been read.
  std::function<bool()> holdsIt;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

// Meant for documents checked through their XML text instead of through single values. A null
// pointer gives false, so an object that was not stored is reported as a failed expectation.
template <class T>
bool HoldsMarker(const std::shared_ptr<T>& document, const std::string& marker) {
  return document && document->ContentXml().find(marker) != std::string::npos;
}

// Builds the smallest document with the given root. The root name is passed in because it can
// differ from the accessor's name: the three size tables all use SizeTable.
std::string Opaque(const std::string& root, const std::string& marker) {
  return Document(root, "<Entry marker=\"" + marker + "\"/>");
}

// The three language files get the same key and value and differ only in the name, so the name
// found under value 1 tells which file was read.
std::string ValueListsWith(const std::string& name) {
  return Document("ValueLists", "<ValueList key=\"Kind\"><Item name=\"" + name + "\" value=\"1\"/></ValueList>");
}

// Gives false for a missing store or a missing Kind list, so neither is dereferenced.
bool ValueListNamed(const std::shared_ptr<Tools::ValueLists>& lists, const std::string& name) {
  if (!lists || !lists->Item("Kind")) return false;
  return lists->Item("Kind")->NameOfValue(std::string("1")) == name;
}

// Checks the tables and the current setting for null before reading the name, because there may be
// no current setting.
bool LiftingHeightNamed(const std::string& name) {
  const auto tables = CalculationTables();
  return tables && tables->CurrentLiftingHeightSetting() && tables->CurrentLiftingHeightSetting()->Name == name;
}

std::function<std::string(const FacadeInstallation&)> InFiles(const std::string& name) {
  // Captures a copy of the name, because the function is stored in the table and used long after
  // this call has returned.
  return [name](const FacadeInstallation& i) { return i.Files() + name; };
}

// Markers differ from row to row, so an accessor returning a neighbour's document fails, as with
// s22, s23 and s24 for the size tables. The Water row checks interpolation halfway between (0, 1)
// and (10, 2): 1 + 5 / 10 * (2 - 1) = 1.5. That value and the width 0.25 are exact in binary, so
// comparing with == is sound. The two lifting height rows use different file names in different
// folders, and each is written without the other.
const ReadCase readCases[] = {
    {"Colors", InFiles("Colors.xml"), Document("Colors", "<Color index=\"1\" name=\"Normal\" argb=\"FFFF0000\"/>"),
     [] { return Colors()->Item(1) && Colors()->Item(1)->Name == "Normal"; }},
    {"BlackBackColors", InFiles("BlackBackColors.xml"),
     Document("Colors", "<Color index=\"1\" name=\"Black\" argb=\"FFFFFFFF\"/>"),
     [] { return BlackBackColors()->Item(1) && BlackBackColors()->Item(1)->Name == "Black"; }},
    {"Widths", InFiles("Widths.xml"), Document("Widths", "<Width index=\"2\" name=\"Thin\" width=\"0.25\"/>"),
     [] { return Widths()->Width(2) == 0.25; }},
    {"Patterns", InFiles("Patterns_EN.xml"), Opaque("Patterns", "p4"), [] { return HoldsMarker(Patterns(), "p4"); }},
    {"HatchStyles", InFiles("HatchStyles_EN.xml"), Opaque("HatchStyles", "h5"),
     [] { return HoldsMarker(HatchStyles(), "h5"); }},
    {"TilePatterns", InFiles("TilePattern_EN.xml"), Opaque("TilePatterns", "t6"),
     [] { return HoldsMarker(TilePatterns(), "t6"); }},
    {"Cursors", [](const FacadeInstallation& i) { return i.Cursors() + "Pencil.cur"; }, "cursor bytes",
     [] { return Cursors()->Contains("Pencil"); }},
    {"RGBColorNames", InFiles("RGBColorName_EN.xml"), Opaque("RGBColorNames", "r9"),
     [] { return HoldsMarker(RGBColorNames(), "r9"); }},
    {"ValueLists_JP", InFiles("ValueLists.xml"), ValueListsWith("jp"),
     [] { return ValueListNamed(ValueLists_JP(), "jp"); }},
    {"ValueLists_CN", InFiles("ValueLists_CN.xml"), ValueListsWith("cn"),
     [] { return ValueListNamed(ValueLists_CN(), "cn"); }},
    {"ValueLists_EN", InFiles("ValueLists_EN.xml"), ValueListsWith("en"),
     [] { return ValueListNamed(ValueLists_EN(), "en"); }},
    {"Names", InFiles("Names_EN.xml"), FacadeInstallation::SettingsXml({{"Pipe.Size", "Pipe size"}}),
     [] { return Names("Pipe.Size") == "Pipe size"; }},
    {"DefaultLayerNames", InFiles("DefaultLayerNames_EN.xml"), FacadeInstallation::SettingsXml({{"Pipe", "Piping"}}),
     [] { return DefaultLayerNames("Pipe") == "Piping"; }},
    {"EntityInfos", InFiles("EntityInfos_EN.xml"), Document("EntityInfos", "<Entity type=\"Duct\"/>"),
     [] { return EntityInfos()->Contains("Duct"); }},
    {"PropertyInfos", InFiles("PropertyInfos_EN.xml"), Opaque("PropertyInfos", "p16"),
     [] { return HoldsMarker(PropertyInfos(), "p16"); }},
    {"PropertyPartsOrder", InFiles("PropertyPartsOrder.xml"), Opaque("PropertyPartsOrder", "p17"),
     [] { return HoldsMarker(PropertyPartsOrder(), "p17"); }},
    {"ToolTipInfos", InFiles("ToolTipInfos_EN.xml"), Document("ToolTipInfos", "<ToolTip command=\"Cmd.A\">tip</ToolTip>"),
     [] { return ToolTipInfos()->OwnToolTip("Cmd.A") == "tip"; }},
    {"PurposeList", InFiles("PurposeList_EN.xml"), Opaque("PurposeList", "p21"),
     [] { return HoldsMarker(PurposeList(), "p21"); }},
    {"SizeTable", InFiles("SizeTable.xml"), Opaque("SizeTable", "s22"), [] { return HoldsMarker(SizeTable(), "s22"); }},
    {"SizeTableM", InFiles("SizeTableM.xml"), Opaque("SizeTable", "s23"),
     [] { return HoldsMarker(SizeTableM(), "s23"); }},
    {"SizeTableM2", InFiles("SizeTableM2.xml"), Opaque("SizeTable", "s24"),
     [] { return HoldsMarker(SizeTableM2(), "s24"); }},
    {"RouteInfomationFormats", InFiles("RouteInfomationFormatList_EN.xml"), Opaque("RouteInfomationFormats", "r25"),
     [] { return HoldsMarker(RouteInfomationFormats(), "r25"); }},
    {"CalculationTables", InFiles("CalculationTables.xml"),
     Document("CalculationTables", "<Table name=\"Water\"><Point x=\"0\" y=\"1\"/><Point x=\"10\" y=\"2\"/></Table>"),
     [] { return CalculationTables()->Interpolate("Water", 5.0) == 1.5; }},
    {"CalculationTables installation settings", InFiles("LiftingHeightSetting_EN.dat"),
     Document("LiftingHeightSettingList", "<Setting name=\"Shipped\"/>", "current=\"Shipped\""),
     [] { return LiftingHeightNamed("Shipped"); }},
    {"CalculationTables user settings",
     [](const FacadeInstallation& i) { return i.LocalDataFiles() + "LiftingHeightSetting.dat"; },
     Document("LiftingHeightSettingList", "<Setting name=\"Hotel\"/>", "current=\"Hotel\""),
     [] { return LiftingHeightNamed("Hotel"); }},
    {"IfcEntityInfos 2x3", InFiles("IfcEntityInfos.xml"), Opaque("IfcEntityInfos", "i2x3"),
     [] { return HoldsMarker(IfcEntityInfosDic()->Item(Tools::IfcSchemaVersionInfo::Versions::IFC2x3), "i2x3"); }},
    {"IfcEntityInfos 4", InFiles("Ifc4.0EntityInfos.xml"), Opaque("IfcEntityInfos", "i4"),
     [] { return HoldsMarker(IfcEntityInfosDic()->Item(Tools::IfcSchemaVersionInfo::Versions::IFC4), "i4"); }},
    {"UBoltSizeTable", InFiles("UBoltSizeTable.xml"), Opaque("UBoltSizeTable", "u32"),
     [] { return HoldsMarker(UBoltSizeTable(), "u32"); }},
    {"PartAttributeJudgeTable", [](const FacadeInstallation& i) { return i.ProgramFiles() + "PartAttributeJudgeTable.xml"; },
     Opaque("PartAttributeJudgeTable", "p33"), [] { return HoldsMarker(PartAttributeJudgeTable(), "p33"); }},
    {"DebugFlags", [](const FacadeInstallation& i) { return i.LocalDataFiles() + "DebugFlags.xml"; },
     Document("DebugFlags", "<Flag name=\"Timing\" value=\"true\"/>", "enabled=\"true\""),
     [] { return DebugFlags()->Enabled() && DebugFlags()->Flag("Timing"); }},
    {"StemTable", InFiles("StemTable.csv"), "Type,Size,Length,HandleDiameter\nGateValve,20A,120,80\n",
     [] { return StemTable()->Item("GateValve", "20A").has_value(); }},
};

class LoadReads : public ::testing::TestWithParam<ReadCase> {
 protected:
  FacadeInstallation install;
};

TEST_P(LoadReads, StoresTheObjectReadFromItsFile) {
  // Written before Load, and the only file this test writes, so the marker or value that holdsIt
  // looks for can come from nowhere else.
  FacadeInstallation::Write(GetParam().path(install), GetParam().contents);
  Load();
  EXPECT_TRUE(GetParam().holdsIt());
}

INSTANTIATE_TEST_SUITE_P(EveryFile, LoadReads, ::testing::ValuesIn(readCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // Test names may hold only letters, digits and underscores, so
                           // "IfcEntityInfos 2x3" becomes IfcEntityInfos_2x3. The row names must
                           // still differ after this replacement. The cast to unsigned char in the
                           // loop is needed because isalnum is undefined for negative values.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The three keys cover the three cases of the merge: A is only in the defaults and survives, B is
// in both and takes the user's value, and C is only in the user's file and is added.
TEST_F(LoadTest, UserParametersOverrideTheDefaultsKeyByKey) {
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"A", "default a"}, {"B", "default b"}}));
  FacadeInstallation::Write(install.LocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"B", "user b"}, {"C", "user c"}}));
  Load();
  EXPECT_EQ(Parameters()->Item("A"), "default a");
  EXPECT_EQ(Parameters()->Item("B"), "user b");
  EXPECT_EQ(Parameters()->Item("C"), "user c");
}

// Missing files must leave an empty store and not a null pointer, so code running after Load can
// use both stores without a check.
TEST_F(LoadTest, WithoutEitherParametersFileTheStoreIsEmpty) {
  Load();
  ASSERT_NE(Parameters(), nullptr);
  EXPECT_EQ(Parameters()->Count(), 0u);
  EXPECT_EQ(TemporaryParameters()->Count(), 0u);
}

// These settings are derived from the parameters within the same Load, so the parameters have to
// be read first. If the order were turned round, the values would come from the store as it was
// before this Load.
TEST_F(LoadTest, PartsOptionsAndOpacityReadTheParametersJustLoaded) {
  FacadeInstallation::Write(install.LocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"PartsOptionSettings.ShowPaintArea", "True"},
                                                             {"EntityTypeOpacitySetting.Enabled", "True"},
                                                             {"EntityTypeOpacitySetting.Opacity.Pipe", "40"}}));
  Load();
  EXPECT_TRUE(PartsOptionSettings::ShowPaintArea());
  EXPECT_TRUE(EntityTypeOpacitySetting()->Enabled);
  EXPECT_EQ(EntityTypeOpacitySetting()->Opacity("Pipe"), 40);
}

// The two densities tell the files apart: 900 can come only from the installation and 800 only
// from the user. Load announces just the installation's file for this object.
TEST_F(LoadTest, CustomSizeWeightsAreTheInstallationsEvenWhenTheUserHasOwnWeights) {
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "WeightSettings.xml",
                            Document("WeightSettings", "", "languages=\"\" fluidDensity=\"900\""));
  FacadeInstallation::Write(install.LocalDataFiles() + "WeightSettings.xml",
                            Document("WeightSettings", "", "languages=\"\" fluidDensity=\"800\""));
  Load();
  ASSERT_NE(CustomSizeDefaultWeightSettings(), nullptr);
  EXPECT_EQ(CustomSizeDefaultWeightSettings()->FluidDensity, 900);
  EXPECT_NE(CustomSizeDefaultWeightSettings(), WeightSettings()) << "the user's weights are a separate object";
}

// The user's file sets only B and has no enabled attribute. Enabled therefore stays true from the
// defaults, as does A, while B changes from true to false: what the user's file leaves out is not
// reset.
TEST_F(LoadTest, DebugFlagsTakeTheUsersValuesOverTheDefaults) {
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "DebugFlags.xml",
                            Document("DebugFlags", "<Flag name=\"A\" value=\"true\"/><Flag name=\"B\" value=\"true\"/>",
                                     "enabled=\"true\""));
  FacadeInstallation::Write(install.LocalDataFiles() + "DebugFlags.xml",
                            Document("DebugFlags", "<Flag name=\"B\" value=\"false\"/>"));
  Load();
  EXPECT_TRUE(DebugFlags()->Enabled());
  EXPECT_TRUE(DebugFlags()->Flag("A"));
  EXPECT_FALSE(DebugFlags()->Flag("B"));
}

// Both entries share one id and differ in their options. The set without option words resolves the
// id to the plain entry, and the set with the word Electric resolves it to the entry marked with
// that word. The same resource is read once for each set.
TEST_F(LoadTest, CommandSetsAreTwoObjectsSelectedByTheirOptionWords) {
  install.WriteCommandInfos(Document("CommandInfos",
                                     "<Command id=\"Cmd.Route\" name=\"Route\"/>"
                                     "<Command id=\"Cmd.Route\" name=\"Cable route\" options=\"Electric\"/>"));
  Load();
  ASSERT_NE(NormalCommandInfos(), ElectricCommandInfos());
  EXPECT_EQ(NormalCommandInfos()->Item("Cmd.Route")->Name, "Route");
  EXPECT_EQ(ElectricCommandInfos()->Item("Cmd.Route")->Name, "Cable route");
  EXPECT_EQ(NormalCommandInfos()->OptionWords(), std::vector<std::string>{});
  EXPECT_EQ(ElectricCommandInfos()->OptionWords(), std::vector<std::string>{"Electric"});
}

// The mode is switched on before Load, so the link from the tool tips to a command set is made
// while the electric mode is requested.
TEST_F(LoadTest, ToolTipsUseTheNormalCommandSetAlsoInTheElectricMode) {
  SetElectricMode(true);
  Load();
  EXPECT_EQ(ToolTipInfos()->CommandInfos, NormalCommandInfos());
  // Guards the check above: if both accessors returned one shared object, that check would pass
  // whichever set the tool tips used.
  EXPECT_NE(ToolTipInfos()->CommandInfos, ElectricCommandInfos());
}

TEST_F(LoadTest, AMissingCommandResourceGivesEmptySets) {
  Load();
  ASSERT_NE(NormalCommandInfos(), nullptr);
  // Zero commands in a set that exists, so lookups after Load meet an empty set and not a null
  // pointer.
  EXPECT_EQ(NormalCommandInfos()->Count(), 0u);
  EXPECT_EQ(ElectricCommandInfos()->Count(), 0u);
}

TEST_F(LoadTest, PreInitializeLoadsColoursAndEntitiesFromTheGivenFolder) {
  FacadeInstallation::Write(install.Files() + "Colors.xml",
                            Document("Colors", "<Color index=\"3\" name=\"Early\" argb=\"FF00FF00\"/>"));
  FacadeInstallation::Write(install.Files() + "EntityInfos_EN.xml", Document("EntityInfos", "<Entity type=\"Pipe\"/>"));
  // Works without an earlier Load: the folder is handed in, and the files written above have to be
  // in place by now.
  PreInitialize(Directories::Startup());
  ASSERT_NE(Colors(), nullptr);
  EXPECT_EQ(Colors()->Item(3)->Name, "Early");
  EXPECT_TRUE(EntityInfos()->Contains("Pipe"));
  // Keeping this reference prevents the old object's memory from being reused, so a different
  // pointer after Load really means a different object.
  const auto early = Colors();
  Load();
  EXPECT_NE(Colors(), early) << "Load replaces what PreInitialize loaded";
}

TEST_F(LoadTest, ASecondLoadReplacesEveryObjectButKeepsTheLazyOnes) {
  Load();
  // Created on first use between the two loads, so the second Load meets an object that already
  // exists and has to leave it alone.
  const auto ceq = CEQPurposeList();
  // The accessors return different types, so each is wrapped to give a shared_ptr to void, which
  // is enough to compare identities. A failure names the index in this list, counted from 0:
  // accessor 3 is NormalCommandInfos.
  const std::vector<std::function<std::shared_ptr<void>()>> accessors{
      [] { return Colors(); },          [] { return Cursors(); },         [] { return ValueLists_JP(); },
      [] { return NormalCommandInfos(); }, [] { return Parameters(); },  [] { return TemporaryParameters(); },
      [] { return DebugFlags(); },      [] { return StemTable(); },       [] { return SteelSizeTable(); },
      [] { return OSnapSettings(); },   [] { return SpotPartsTreeLanguagePack(); }, [] { return SharingSettings(); },
  };
  // The old objects are held here until the comparison, so none of their addresses can be given to
  // a new object.
  std::vector<std::shared_ptr<void>> first;
  for (const auto& accessor : accessors) first.push_back(accessor());
  // Fetched before the second Load, so the check at the end compares the same tree across that
  // Load.
  const auto tree = SpotPartsTreeUserLocal();
  Load();
  for (std::size_t i = 0; i < accessors.size(); ++i) EXPECT_NE(accessors[i](), first[i]) << "accessor " << i;
  EXPECT_EQ(CEQPurposeList(), ceq);
  EXPECT_EQ(SpotPartsTreeUserLocal(), tree) << "the catalogue trees outlive a Load; only their locks are new";
}

// The mode is set only in the user's settings file and not through the setter. CommandInfos
// follows the mode and returns the electric set, while the tool tips stay tied to the normal one.
TEST_F(LoadTest, TheModesComeFromTheLocalSettings) {
  FacadeInstallation::Write(install.LocalDataFiles() + "Settings.xml",
                            FacadeInstallation::SettingsXml({{"Application.ElectricMode", "True"}}));
  Load();
  EXPECT_TRUE(ElectricMode());
  EXPECT_EQ(CommandInfos(), ElectricCommandInfos());
  EXPECT_EQ(ToolTipInfos()->CommandInfos, NormalCommandInfos());
}

// A failing step ends Load: what came before is replaced, what comes after is untouched.
class LoadFails : public ::testing::TestWithParam<int> {
 protected:
  FacadeInstallation install;
};

TEST_P(LoadFails, EndsAtTheFailingStepAndKeepsTheLaterObjects) {
  const int failing = GetParam();
  // Pairs a step number with the accessor of the object that step stores. Only a sample of the
  // steps is listed; a failing number without a row of its own, such as 2 or 19, falls between two
  // rows and still divides the list into replaced and kept objects.
  const std::vector<std::pair<int, std::function<std::shared_ptr<void>()>>> byStep{
      {1, [] { return Colors(); }},         {3, [] { return Widths(); }},
      {12, [] { return ValueLists_EN(); }}, {18, [] { return NormalCommandInfos(); }},
      {20, [] { return ToolTipInfos(); }},  {27, [] { return Parameters(); }},
      {32, [] { return UBoltSizeTable(); }}, {34, [] { return DebugFlags(); }},
      {39, [] { return StemTable(); }},     {41, [] { return SpotPartsTreeLanguagePack(); }},
      {43, [] { return SharingSettings(); }},
  };
  // A complete first Load provides the old objects. The throwing observer is installed only
  // afterwards, or there would be nothing to compare with.
  Load();
  std::vector<std::shared_ptr<void>> before;
  for (const auto& [step, accessor] : byStep) before.push_back(accessor());
  // The observer throws when the step is announced, before the step has stored its object. A step
  // that announces two sources, such as 27, already ends at the first of them.
  Detail::SetStepObserver([failing](Detail::Sequence sequence, int number, const std::string&) {
    if (sequence == Detail::Sequence::Load && number == failing) throw std::runtime_error("step failed");
  });
  // The exception has to reach the caller unchanged; Load neither swallows it nor goes on with the
  // next step.
  EXPECT_THROW(Load(), std::runtime_error);
  for (std::size_t i = 0; i < byStep.size(); ++i) {
    const int step = byStep[i].first;
    // The comparison is strict because the failing step itself stores nothing. With 27 failing,
    // the objects of steps 1 to 20 in the list are new, while Parameters and those behind it are
    // still the old ones.
    if (step < failing)
      EXPECT_NE(byStep[i].second(), before[i]) << "step " << step << " ran before the failure";
    else
      EXPECT_EQ(byStep[i].second(), before[i]) << "step " << step << " must not run";
  }
}

// Covers both ends and the middle: with 2 only Colors is replaced, and with 44 all listed objects
// are. The numbers 27 and 41 have a row of their own and so check that the failing step's object
// is kept.
INSTANTIATE_TEST_SUITE_P(Steps, LoadFails, ::testing::Values(2, 19, 27, 35, 41, 44));

// Bad files of every kind leave their object as constructed (or, for the stores, without the
// bad file's keys), and Load goes on.
struct BadFile {
  // Used unchanged as the suffix of the test name, so it must be unique and free of blanks and
  // punctuation.
  std::string name;
  std::string contents;
};

std::ostream& operator<<(std::ostream& out, const BadFile& b) { return out << b.name; }

// Truncated stops in the middle of an attribute, while WrongRoot is well-formed and can be turned
// down only for its root element. Both mention the key X, which must not turn up in a store.
// Binary passes its length of 5 explicitly, because its first byte is zero and a plain C string
// would end there, making the row a second Empty.
const BadFile badFiles[] = {
    {"Empty", ""},
    {"Truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Settings format=\"1\">\n  <Item key=\"X\" val"},
    {"NotXml", "this is not a settings file"},
    {"WrongRoot", "<?xml version=\"1.0\"?><Other format=\"1\"><Item key=\"X\" value=\"1\"/></Other>"},
    {"Binary", std::string("\0\x01\x02\xff\xfe", 5)},
};

class LoadWithBadFile : public ::testing::TestWithParam<BadFile> {
 protected:
  // Writes the bad contents in place of one file, with every other file missing.
  void Bad(const std::string& path) const { FacadeInstallation::Write(path, GetParam().contents); }
  FacadeInstallation install;
};

// The key list must be exactly A. This shows that the defaults read earlier are not lost to the
// bad file, and that the key X from the truncated and the wrongly rooted contents does not slip
// in.
TEST_P(LoadWithBadFile, UserParametersKeepTheDefaults) {
  FacadeInstallation::Write(install.DefaultLocalDataFiles() + "Parameters.xml",
                            FacadeInstallation::SettingsXml({{"A", "default"}}));
  Bad(install.LocalDataFiles() + "Parameters.xml");
  Load();
  EXPECT_EQ(Parameters()->Keys(), std::vector<std::string>{"A"});
  EXPECT_EQ(Parameters()->Item("A"), "default");
}

// All these files are bad in the same run, so Load has to get past each of them and not just the
// first.
TEST_P(LoadWithBadFile, DocumentsStayAsConstructed) {
  Bad(install.Files() + "Colors.xml");
  Bad(install.Files() + "Patterns_EN.xml");
  Bad(install.Files() + "ValueLists_EN.xml");
  Bad(install.Files() + "Names_EN.xml");
  Bad(install.Files() + "EntityInfos_EN.xml");
  Bad(install.Files() + "ToolTipInfos_EN.xml");
  Bad(install.Files() + "Ifc4.0EntityInfos.xml");
  Bad(install.Files() + "StemTable.csv");
  Bad(install.LocalDataFiles() + "DebugFlags.xml");
  Bad(install.LocalDataFiles() + "SpotPartsTreeLanguagePack.xml");
  // The command resource is written through the installation's own helper instead of a path below
  // its data folder.
  install.WriteCommandInfos(GetParam().contents);
  // Ends the test if Load throws, because the checks below dereference objects that would then not
  // have been stored.
  ASSERT_NO_THROW(Load());
  // Compares with a freshly constructed object, so anything taken over from the bad contents
  // before the reading failed would show up.
  EXPECT_EQ(*Colors(), Tools::Colors());
  EXPECT_TRUE(Patterns()->IsEmpty());
  EXPECT_EQ(*ValueLists_EN(), Tools::ValueLists());
  // A name without an entry is answered with the key itself, so an unreadable names file still
  // leaves a usable text.
  EXPECT_EQ(Names("Pipe.Size"), "Pipe.Size");
  EXPECT_EQ(*EntityInfos(), Tools::EntityInfos());
  EXPECT_EQ(ToolTipInfos()->Count(), 0u);
  EXPECT_TRUE(IfcEntityInfosDic()->Item(Tools::IfcSchemaVersionInfo::Versions::IFC4)->IsEmpty());
  EXPECT_EQ(*StemTable(), Tools::StemTable());
  EXPECT_EQ(*DebugFlags(), Tools::DebugFlags());
  EXPECT_EQ(NormalCommandInfos()->Count(), 0u);
  EXPECT_FALSE(SpotPartsTreeLanguagePack()->Enabled);
  // With the pack unreadable and therefore off, no other language is served and the choice ends at
  // English.
  EXPECT_EQ(Application::SpotPartsTreeLanguage(), Language::English);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LoadWithBadFile, ::testing::ValuesIn(badFiles),
                         [](const auto& info) { return info.param.name; });

// The files read on first use: Load creates none of their objects, so later changes to the
// files are what the first use sees.
TEST_F(LoadTest, LeavesTheFirstUseFilesUnread) {
  Load();
  // Looks at the stored pointers directly. Asking through the accessors would create the very
  // objects whose absence is being checked.
  const Detail::FacadeData& d = Detail::FacadeState();
  EXPECT_EQ(d.ceqPurposeList, nullptr);
  EXPECT_EQ(d.routeConnectInfos, nullptr);
  EXPECT_EQ(d.aggregateInfos, nullptr);
  EXPECT_EQ(d.aggregateFiles, nullptr);
  EXPECT_EQ(d.internetInfos, nullptr);
  EXPECT_EQ(d.notifyUpdateInfo, nullptr);
  EXPECT_EQ(d.layersInitialInfo, nullptr);
  EXPECT_EQ(d.layersInitialInfoForSpotParts, nullptr);
  EXPECT_EQ(d.designSymbolConvertTable, nullptr);
  EXPECT_EQ(d.spotPartsComboBoxValue, nullptr);
  EXPECT_EQ(d.parametersForScript, nullptr);

  // Written only now: the objects still see them, so start-up did not read the files.
  FacadeInstallation::Write(install.Files() + "DiDoduri_EN.xml", Opaque("CEQPurposeList", "late"));
  FacadeInstallation::Write(install.Files() + "AggregateInfos_EN.xml",
                            Document("AggregateInfos", "<Aggregate name=\"Late\" extension=\".csv\"/>"));
  // These first calls come after the null checks and after the files were written, so a document
  // cached by Load would lack the late entries and fail here.
  EXPECT_TRUE(HoldsMarker(CEQPurposeList(), "late"));
  EXPECT_TRUE(AggregateInfos()->Contains("Late"));
}

// The language pack: a destination that does not exist switches the pack off, tells the user
// and saves the pack so the next start does not ask again.
class LanguagePackTest : public LoadTest {
 protected:
  std::string PackPath() const { return install.LocalDataFiles() + "SpotPartsTreeLanguagePack.xml"; }
  // The destination goes into the XML text as it is, so it must not contain quotes or other
  // characters with a meaning in XML.
  void WritePack(const std::string& destination) const {
    FacadeInstallation::Write(PackPath(), Document("SpotPartsTreeLanguagePack",
                                                   "<Language name=\"Japanese\" enabled=\"true\" destination=\"" +
                                                       destination + "\"/>",
                                                   "enabled=\"true\""));
  }
  // Reads the file into a new pack, independent of the one held by the facade. This tells a change
  // saved to disk from one made only in memory.
  static Tools::SpotPartsTreeLanguagePack SavedPack(const std::string& path) {
    Tools::SpotPartsTreeLanguagePack pack;
    pack.Load(path);
    return pack;
  }
};

// The message box has to be registered before Load, since the check of the destination happens
// during it. The folder named in the pack is not created by the test.
TEST_F(LanguagePackTest, AMissingDestinationIsReportedSwitchedOffAndSaved) {
  auto messageBox = std::make_shared<Fakes::FakeMessageBoxHost>();
  Tools::HostServices::SetMessageBox(messageBox);
  WritePack(install.Root().Path() + "NoSuchFolder");
  Load();
  // Ends the test when there is no call, because the next line takes the first element.
  ASSERT_EQ(messageBox->calls.size(), 1u);
  const Fakes::MessageBoxCall& call = messageBox->calls[0];
  EXPECT_EQ(call.text,
            "The holder which I specified in a destination of the member pack is not found.\n"
            "The setting of the member pack is replaced by off.");
  EXPECT_EQ(call.caption, "VD");
  EXPECT_EQ(call.buttons, Tools::MessageBoxButtons::OK);
  EXPECT_EQ(call.icon, Tools::MessageBoxIcon::Error);
  EXPECT_FALSE(SpotPartsTreeLanguagePack()->Enabled);
  // Checked apart from the pack in memory: without the saved file the next start would find the
  // pack enabled and report the same folder again.
  EXPECT_FALSE(SavedPack(PackPath()).Enabled);
  // Only the switch of the whole pack changes. The entry for Japanese stays in the file with the
  // rest of the user's configuration.
  EXPECT_EQ(SavedPack(PackPath()).Items().size(), 1u) << "the rest of the pack is kept";
}

// Builds its own installation, because the run mode has to be given when it is constructed and the
// fixture's installation does not ask for batch mode.
TEST(LanguagePackInBatchMode, TheMessageIsShownInEveryRunMode) {
  FacadeInstallation install(RunModeFlags::Batch);
  auto messageBox = std::make_shared<Fakes::FakeMessageBoxHost>();
  Tools::HostServices::SetMessageBox(messageBox);
  FacadeInstallation::Write(install.LocalDataFiles() + "SpotPartsTreeLanguagePack.xml",
                            Document("SpotPartsTreeLanguagePack",
                                     "<Language name=\"Japanese\" enabled=\"true\" destination=\"" +
                                         install.Root().Path() + "NoSuchFolder\"/>",
                                     "enabled=\"true\""));
  Load();
  EXPECT_EQ(messageBox->calls.size(), 1u) << "the box bypasses the silenced batch wrappers";
  EXPECT_FALSE(SpotPartsTreeLanguagePack()->Enabled);
}

// Registers no message box. Switching the pack off and saving it must not depend on the user
// having been told.
TEST_F(LanguagePackTest, WithoutAMessageBoxServiceThePackIsStillSwitchedOff) {
  WritePack(install.Root().Path() + "NoSuchFolder");
  Load();
  EXPECT_FALSE(SpotPartsTreeLanguagePack()->Enabled);
  EXPECT_FALSE(SavedPack(PackPath()).Enabled);
}

// The folder is created before the pack names it, which is the only difference from the failing
// case.
TEST_F(LanguagePackTest, AnExistingDestinationKeepsThePackAndItsFile) {
  auto messageBox = std::make_shared<Fakes::FakeMessageBoxHost>();
  Tools::HostServices::SetMessageBox(messageBox);
  WritePack(install.Root().Folder("PartsProgram_JP"));
  // Read before Load, so the comparison at the end shows whether start-up changed the file. A
  // valid pack must not be saved in another form.
  const std::string written = Halvex::Testing::ReadFile(PackPath());
  Load();
  EXPECT_TRUE(messageBox->calls.empty());
  EXPECT_TRUE(SpotPartsTreeLanguagePack()->Enabled);
  EXPECT_EQ(Halvex::Testing::ReadFile(PackPath()), written);
}

// The language stored in the local settings, kept only when the pack serves it.
struct LanguageCase {
  std::string stored;  // empty: no key
  // When true, the test writes an enabled pack whose only language is Japanese and creates the
  // folder it points to, so the pack is not switched off.
  bool packForJapanese;
  Language expected;
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c) {
  return out << "stored " << c.stored << ", pack " << c.packForJapanese;
}

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {
 protected:
  FacadeInstallation install;
};

// The stored language is read after the language pack within Load, since the pack decides whether
// the choice is allowed. Both files therefore have to be written before the call.
TEST_P(LanguageChoice, FallsBackToEnglishWhenThePackDoesNotServeTheLanguage) {
  const LanguageCase& c = GetParam();
  if (!c.stored.empty())
    FacadeInstallation::Write(install.LocalDataFiles() + "Settings.xml",
                              FacadeInstallation::SettingsXml({{"Application.SpotPartsTreeLanguage", c.stored}}));
  if (c.packForJapanese)
    FacadeInstallation::Write(install.LocalDataFiles() + "SpotPartsTreeLanguagePack.xml",
                              Document("SpotPartsTreeLanguagePack",
                                       "<Language name=\"Japanese\" enabled=\"true\" destination=\"" +
                                           install.Root().Folder("PartsProgram_JP") + "\"/>",
                                       "enabled=\"true\""));
  Load();
  EXPECT_EQ(Application::SpotPartsTreeLanguage(), c.expected);
}

// The stored 0 stands for Japanese and shows the rule: with the pack it is kept, without the pack
// it becomes English. The pack serves no other language, so 2 ends at English too, as does 7. The
// word Japanese is not taken as a language either, because the setting is stored as a number.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
                         ::testing::Values(LanguageCase{"", false, Language::English},
                                           LanguageCase{"0", false, Language::English},
                                           LanguageCase{"0", true, Language::Japanese},
                                           LanguageCase{"1", true, Language::English},
                                           LanguageCase{"2", true, Language::English},
                                           LanguageCase{"7", true, Language::English},
                                           LanguageCase{"Japanese", true, Language::English}));

// Only the library sharing key is written. The second check shows that setting it does not turn on
// IsCopy as well.
TEST_F(LoadTest, SharingSettingsComeFromTheLocalSettings) {
  FacadeInstallation::Write(install.LocalDataFiles() + "Settings.xml",
                            FacadeInstallation::SettingsXml({{"SharingSettings.SharingModeLibrary", "True"}}));
  Load();
  EXPECT_TRUE(SharingSettings()->SharingModeLibrary());
  EXPECT_FALSE(SharingSettings()->IsCopy());
}

TEST_F(LoadTest, TheAroundViewHiddenLinesStartFromTheirOwnDefaults) {
  Load();
  // The expected value is built with the same method that supplies these defaults. The test
  // therefore follows a change of the default values and fails only if Load does not apply them.
  Tools::AutoHiddenLineSettings expected;
  expected.SetDefaultForAroundView();
  EXPECT_EQ(*AroundViewAutoHiddenLineSettings(), expected);
}

}  // namespace
}  // namespace Halvex::Application
