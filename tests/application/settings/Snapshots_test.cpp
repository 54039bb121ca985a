// The settings snapshots: what GetData, GetDefaultData and the new-document and sharing
// operations read, and what SetData and SetSharingDocumentData write and take over.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LocalSettingsFixture.h"
#include "application/core/FacadeState.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/application/Lifecycle.h"
#include "support/TempDir.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Testing {
namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;
using Tools::SpotPartsTreeLanguage;

// Puts files into the user, shared, defaults or installation folder, calls
// LocalSettingsData::Load, and then checks what the Get calls return and what the Set calls leave
// behind in live objects and on disk. Folders are told apart by content: the small builders stamp
// a tag into the items, so the tag in a snapshot names the folder it was read from. Live state
// belongs to LocalSettingsData as a whole, which is why a test loads before it takes or applies a
// snapshot. Null members of a data object matter throughout: they stand for items that are absent
// from a snapshot or are to be left alone on writing.
Tools::LayoutCreateItems Layouts(const std::string& name) {
  Tools::LayoutCreateItems items;
  items.Sets.push_back({name, {{"1F plan", "A1", 100}}});
  items.Sets.push_back({name + " 2", {}});
  items.SelectedIndex = 1;
  return items;
}

// Like Layouts, this stores SelectedIndex 1 with two sets. A snapshot that reports 0 must
// therefore have reset the index, since reading the file unchanged would give 1.
Tools::LayerCreateItems Layers(const std::string& name) {
  Tools::LayerCreateItems items;
  items.Sets.push_back({name, {{"Pipe", 3, "Continuous", true, false}}});
  items.Sets.push_back({name + " 2", {}});
  items.SelectedIndex = 1;
  return items;
}

// DifferentConnections stays null here. Tests that need connections write them as a separate
// DifferentConnections.xml or attach a store themselves.
Tools::PartsSubSetCreateItem SubSets(const std::string& name) {
  Tools::PartsSubSetCreateItem item;
  item.SubSets.push_back({name, "", {"P1", "P2"}});
  return item;
}

// Adds one shared setup step to the local settings fixture: it fills a folder with sharing items
// that carry the same tag, so one string comparison per item is enough to prove its origin.
class SnapshotTest : public LocalSettingsTest {
 protected:
  // The five sharing items, tagged by the folder they were written to.
  void PutSharingItems(const std::string& folder, const std::string& tag) {
    Put(folder, "LayoutCreateInfos.dat", Layouts(tag));
    Put(folder, "LayerInfos.dat", Layers(tag));
    Tools::PurposeCreateItem purpose;
    purpose.Purposes.push_back({});
    purpose.Purposes.back().Name = tag;
    Put(folder, "PurposeInfos.dat", purpose);
    Put(folder, "PartsSubSetInfos.dat", SubSets(tag));
    // The connections are a key/value store in a file of their own. On reading they turn up as the
    // DifferentConnections member of the PartsSubSetCreateItem, not as an item of the snapshot.
    Tools::SettingsProvider connections;
    connections.SetString("Connection", tag);
    Put(folder, "DifferentConnections.xml", connections);
  }
};

// ---- Sharing base directory ---------------------------------------------------------------

class SharingModeTest : public SnapshotTest, public ::testing::WithParamInterface<bool> {};

// Runs once with the user's folder and once with the shared one. Both folders hold the same five
// file names with different tags, so with sharingMode true only "shared" may appear and with false
// only "user". ZoneSetting exists in the user's folder alone and must read 9 in both runs.
TEST_P(SharingModeTest, SharingItemsComeFromTheChosenFolderAndEverythingElseFromTheUser) {
  const bool sharingMode = GetParam();
  // The shared folder is configured in both runs, so it is the flag passed to the call that picks
  // the folder, not the mere presence of a shared folder.
  ConfigureSharedFolder();
  PutSharingItems(User(), "user");
  PutSharingItems(Shared(), "shared");
  Tools::ZoneSetting zone;
  zone.LabelHeight = 9;
  Put(User(), "ZoneSetting.dat", zone);
  LocalSettingsData::Load();

  const std::string tag = sharingMode ? "shared" : "user";
  const auto data = LocalSettingsData::GetData(sharingMode);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->LayoutCreateItems->Sets[0].Name, tag);
  EXPECT_EQ(data->LayerCreateItems->Sets[0].Name, tag);
  EXPECT_EQ(data->PurposeCreateItem->Purposes[0].Name, tag);
  EXPECT_EQ(data->PartsSubSetCreateItem->SubSets[0].Name, tag);
  // The store is a pointer that can be null, so this stops the test before the next line
  // dereferences it.
  ASSERT_TRUE(data->PartsSubSetCreateItem->DifferentConnections);
  EXPECT_EQ(data->PartsSubSetCreateItem->DifferentConnections->String("Connection"), tag);
  EXPECT_EQ(data->ZoneSetting->LabelHeight, 9);
  // Every snapshot selects the first set.
  EXPECT_EQ(data->LayoutCreateItems->SelectedIndex, 0);
  EXPECT_EQ(data->LayerCreateItems->SelectedIndex, 0);

  // The two narrower snapshots must follow the same folder choice as GetData. CustomPatterns is
  // expected to be present although no such file was put into either folder, and the same goes for
  // FloorHeightSetting below.
  const auto sharing = LocalSettingsData::GetSharingDocumentData(sharingMode);
  EXPECT_EQ(sharing->LayoutCreateItems->Sets[0].Name, tag);
  EXPECT_TRUE(sharing->CustomPatterns);
  const auto newDocument = LocalSettingsData::GetNewDocumentData(sharingMode);
  EXPECT_EQ(newDocument->PartsSubSetCreateItem->SubSets[0].Name, tag);
  EXPECT_EQ(newDocument->ZoneSetting->LabelHeight, 9);
  EXPECT_TRUE(newDocument->FloorHeightSetting);
}

INSTANTIATE_TEST_SUITE_P(Modes, SharingModeTest, ::testing::Bool());

// ConfigureSharedFolder is not called, so sharing mode has no base folder. Joining an empty base
// with "LayoutCreateInfos.dat" would give a relative path, which resolves against the current
// directory; the test checks that exact place.
TEST_F(SnapshotTest, SharingModeWithoutASharedFolderTouchesNoRelativePath) {
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetSharingDocumentData(true);
  EXPECT_TRUE(data->LayoutCreateItems->Sets.empty());
  const std::string cwdFile = Halvex::OS::Utf8FromPath(std::filesystem::current_path()) + "/LayoutCreateInfos.dat";
  // The working directory may already contain a file of this name, so the test compares before and
  // after instead of demanding that none exists.
  const bool existedBefore = FileExists(cwdFile);
  // A filled item makes sure there is something to write; with a null item, nothing would be
  // written in any case and the check would prove little.
  data->LayoutCreateItems = std::make_shared<Tools::LayoutCreateItems>(Layouts("x"));
  // The call reports success even though the layouts end up neither in the working directory nor
  // in the user's folder. Sharing mode does not fall back to the user's folder.
  EXPECT_TRUE(LocalSettingsData::SetSharingDocumentData(*data, true));
  EXPECT_EQ(FileExists(cwdFile), existedBefore);
  EXPECT_FALSE(FileExists(User() + "LayoutCreateInfos.dat"));
}

// For a sharing snapshot a missing DifferentConnections.xml gives a null store, not an empty one.
// That null has to survive the round trip: writing the snapshot back must not create the file.
// GetDefaultData differs and gives an empty store.
TEST_F(SnapshotTest, NoDifferentConnectionsFileMeansNoStoreAndNoneIsWritten) {
  Put(User(), "PartsSubSetInfos.dat", SubSets("s"));
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetSharingDocumentData(false);
  EXPECT_FALSE(data->PartsSubSetCreateItem->DifferentConnections);
  // The file was put there by the test itself. Removing it first means that its presence
  // afterwards can only come from SetSharingDocumentData.
  std::filesystem::remove(User() + "PartsSubSetInfos.dat");
  LocalSettingsData::SetSharingDocumentData(*data, false);
  EXPECT_TRUE(FileExists(User() + "PartsSubSetInfos.dat"));
  EXPECT_FALSE(FileExists(User() + "DifferentConnections.xml"));
}

TEST_F(SnapshotTest, DifferentConnectionsAreWrittenBesideTheItemNotInsideIt) {
  LocalSettingsData::Load();
  Tools::SharingDocumentData data;
  data.PartsSubSetCreateItem = std::make_shared<Tools::PartsSubSetCreateItem>(SubSets("s"));
  auto store = std::make_shared<Tools::SettingsProvider>();
  store->SetString("Marker.Key", "marker-value");
  // The data object and the local variable now share one store, so the pointer comparison after
  // the save can tell the original store from a copy.
  data.PartsSubSetCreateItem->DifferentConnections = store;
  LocalSettingsData::SetSharingDocumentData(data, false);
  EXPECT_EQ(data.PartsSubSetCreateItem->DifferentConnections, store);  // the same store, put back
  // Looks through the raw file content: the marker must be missing from the item's own file and is
  // then found in DifferentConnections.xml.
  EXPECT_EQ(ReadFile(User() + "PartsSubSetInfos.dat").find("marker-value"), std::string::npos);
  Tools::SettingsProvider saved;
  ASSERT_TRUE(saved.Load(User() + "DifferentConnections.xml"));
  EXPECT_EQ(saved.String("Marker.Key"), "marker-value");
}

// Only LayerCreateItems is set, the other members are null. The whole folder listing is compared,
// so a file written for a null item, or one left behind by Load, fails the test as well.
TEST_F(SnapshotTest, SetSharingDocumentDataWritesOnlyThePresentItems) {
  LocalSettingsData::Load();
  Tools::SharingDocumentData data;
  data.LayerCreateItems = std::make_shared<Tools::LayerCreateItems>(Layers("only"));
  EXPECT_TRUE(LocalSettingsData::SetSharingDocumentData(data, false));
  EXPECT_EQ(Entries(User()), std::vector<std::string>{"LayerInfos.dat"});
}

// The user's folder holds all five sharing files, layouts included, yet LayoutCreateItems must be
// null. The members are thus left out by the kind of snapshot, not because their files are
// missing.
TEST_F(SnapshotTest, DatabaseConvertDataHoldsOnlyLayerPurposeAndSubSets) {
  PutSharingItems(User(), "user");
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetNewDocumentDataForDatabaseConvert(false);
  EXPECT_FALSE(data->LayoutCreateItems);
  EXPECT_FALSE(data->CustomPatterns);
  EXPECT_FALSE(data->DatabaseSettings);
  EXPECT_FALSE(data->FloorHeightSetting);
  EXPECT_EQ(data->LayerCreateItems->Sets[0].Name, "user");
  EXPECT_EQ(data->LayerCreateItems->SelectedIndex, 0);
  EXPECT_EQ(data->PurposeCreateItem->Purposes[0].Name, "user");
  ASSERT_TRUE(data->PartsSubSetCreateItem->DifferentConnections);
}

// ---- Language marks -----------------------------------------------------------------------

void ExpectMarks(const Tools::LocalSettingsData& data, bool marked) {
  // Checks two forms of the same mark for each of the three languages: a flag on the settings
  // objects and a key in the store, for example "SubSetSettings.ContainsJapanese". Unmarked means
  // that the key does not exist at all, not that it holds false.
  for (const auto language : {SpotPartsTreeLanguage::Japanese, SpotPartsTreeLanguage::Chinese,
                              SpotPartsTreeLanguage::English}) {
    // The checks sit in a loop inside a helper, so without this trace a failure would not tell
    // which language it belongs to.
    SCOPED_TRACE(std::string(Tools::SpotPartsTreeLanguageName(language)));
    EXPECT_EQ(data.PipeInsertLengthSettings->LanguageFlag(language), marked);
    EXPECT_EQ(data.CutLengthSettings->LanguageFlag(language), marked);
    EXPECT_EQ(data.WeightSettings->LanguageFlag(language), marked);
    EXPECT_EQ(data.WeldDBSettings->LanguageFlag(language), marked);
    for (const auto& db : {data.FlareDBSettings, data.GroovingDBSettings, data.ExpansionDBSettings,
                           data.ClincherDBSettings, data.BurringDBSettings, data.BendDBSettings})
      EXPECT_EQ(db->LanguageFlag(language), marked);
    const std::string key = "SubSetSettings.Contains" + std::string(Tools::SpotPartsTreeLanguageName(language));
    EXPECT_EQ(data.LocalSettings->ContainsKey(key), marked) << key;
    // The fallback passed to GetBoolean is false, so only a stored true can pass. The value is not
    // read for unmarked data, where the key must be absent.
    if (marked) {
      EXPECT_TRUE(data.LocalSettings->GetBoolean(key, false)) << key;
    }
  }
}

// The marks are set on the snapshot's own copies. If GetData marked the live store or the live
// WeldDBSettings, the last two checks would find the marks there.
TEST_F(SnapshotTest, GetDataMarksAllLanguagesWithoutTouchingTheLiveObjects) {
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetData(false);
  ExpectMarks(*data, true);
  EXPECT_TRUE(data->LocalSettings->ContainsKey("SubSetSettings.ContainsJapanese"));
  EXPECT_FALSE(LocalSettingsData::Settings()->ContainsKey("SubSetSettings.ContainsJapanese"));
  EXPECT_FALSE(LocalSettingsData::WeldDBSettings()->LanguageFlag(SpotPartsTreeLanguage::Chinese));
}

// Covers the argument in both positions and left out; leaving it out must act like true.
TEST_F(SnapshotTest, GetDefaultDataMarksOnlyWhenAsked) {
  LocalSettingsData::Load();
  ExpectMarks(*LocalSettingsData::GetDefaultData(false), false);
  ExpectMarks(*LocalSettingsData::GetDefaultData(true), true);
  ExpectMarks(*LocalSettingsData::GetDefaultData(), true);
}

// ---- GetData and GetDefaultData -----------------------------------------------------------

TEST_F(SnapshotTest, GetDataTakesTheStoreAfterFromStaticAndDetachesEverything) {
  // The workbook is put down before Load, so that there is a live stream whose bytes can be
  // compared with the snapshot's.
  PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("user"));
  LocalSettingsData::Load();
  // Changed after Load, so the new mode is in the process state and has yet to reach the store.
  // Finding it in the snapshot shows that GetData brings the store up to date before copying it.
  SetElectricMode(true);
  const auto data = LocalSettingsData::GetData(false);
  EXPECT_TRUE(data->LocalSettings->GetBoolean("Application.ElectricMode", false));
  // These compare pointers, not contents: the snapshot must hold different objects from the live
  // ones. For the workbook stream both are checked, a different object with equal bytes.
  EXPECT_NE(data->LocalSettings, LocalSettingsData::Settings());
  EXPECT_NE(data->WeldDBSettings, LocalSettingsData::WeldDBSettings());
  ASSERT_TRUE(data->SupportSelectionTableStream);
  EXPECT_NE(data->SupportSelectionTableStream, LocalSettingsData::SupportSelectionTableStream());
  EXPECT_EQ(*data->SupportSelectionTableStream, *LocalSettingsData::SupportSelectionTableStream());
  // The temporary folder is gone again.
  EXPECT_TRUE(Entries(TemporaryRoot()).empty());
  // Fields no settings dialog edits stay empty.
  EXPECT_FALSE(data->FilenameFormatSetting);
  EXPECT_FALSE(data->PropertyExportSettings);
  EXPECT_FALSE(data->SmokeExhaustDiffuserSelectionTableStream);
  // Proves the separation by use: a key written to the snapshot's store must not show up in the
  // live one.
  data->LocalSettings->SetString("Snapshot.Only", "x");
  EXPECT_FALSE(LocalSettingsData::Settings()->ContainsKey("Snapshot.Only"));
}

// GetData gives the installation's entries first and the user's after them, here "Installation"
// then "User". GetDefaultData gives the installation's entry alone, and the list file in the
// defaults folder is not read either: it holds "User", which must not appear.
TEST_F(SnapshotTest, ListsJoinTheInstallationAndTheUserInGetDataOnly) {
  Tools::LiftingHeightSettingList installation, user;
  installation.Settings.push_back(std::make_shared<Tools::LiftingHeightSetting>());
  installation.Settings.back()->Name = "Installation";
  user.Settings.push_back(std::make_shared<Tools::LiftingHeightSetting>());
  user.Settings.back()->Name = "User";
  // The installation's file name carries the suffix _EN, while the user's and the defaults' files
  // have the plain name.
  Put(Files(), "LiftingHeightSetting_EN.dat", installation);
  Put(User(), "LiftingHeightSetting.dat", user);
  Put(Defaults(), "LiftingHeightSetting.dat", user);
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetData(false);
  ASSERT_EQ(data->LiftingHeightSettingList->Settings.size(), 2u);
  EXPECT_EQ(data->LiftingHeightSettingList->Settings[0]->Name, "Installation");
  EXPECT_EQ(data->LiftingHeightSettingList->Settings[1]->Name, "User");
  const auto defaults = LocalSettingsData::GetDefaultData(false);
  ASSERT_EQ(defaults->LiftingHeightSettingList->Settings.size(), 1u);
  EXPECT_EQ(defaults->LiftingHeightSettingList->Settings[0]->Name, "Installation");
}

// The same files exist in the defaults and the user's folder with different contents, for example
// LabelHeight 4 against 8, so a value read from the wrong folder is visible at once.
TEST_F(SnapshotTest, DefaultDataReadsOnlyTheInstallation) {
  Tools::ZoneSetting defaultZone, userZone;
  defaultZone.LabelHeight = 4;
  userZone.LabelHeight = 8;
  Put(Defaults(), "ZoneSetting.dat", defaultZone);
  Put(User(), "ZoneSetting.dat", userZone);
  Tools::SettingsProvider defaults;
  defaults.SetUInt32("LocalSettingsData.Version", 5);
  Put(Defaults(), "Settings.xml", defaults);
  PutText(Defaults(), "SupportSelectionTable.xlsx", MakeWorkbook("default"));
  PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("user"));
  Put(Defaults(), "PartsSubSetInfos.dat", SubSets("default"));
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetDefaultData(false);
  EXPECT_EQ(data->ZoneSetting->LabelHeight, 4);
  // The defaults' store as it is, version key included.
  EXPECT_EQ(data->LocalSettings->UInt32("LocalSettingsData.Version"), 5u);
  EXPECT_EQ(std::string(data->SupportSelectionTableStream->View()), MakeWorkbook("default"));
  EXPECT_EQ(data->PartsSubSetCreateItem->SubSets[0].Name, "default");
  // Always a store, empty without a default file.
  ASSERT_TRUE(data->PartsSubSetCreateItem->DifferentConnections);
  // SubSets were put into the defaults folder without a DifferentConnections.xml, so the store
  // must be there but empty. Callers may use it without a null check, unlike the one from
  // GetSharingDocumentData.
  EXPECT_EQ(data->PartsSubSetCreateItem->DifferentConnections->Count(), 0u);
  EXPECT_TRUE(data->PrintPenColors && data->PrintPenColors->Count() == 0);
  EXPECT_TRUE(data->DataLinkSettings);
  EXPECT_TRUE(data->CheXExportSettings && data->ANDPADExportSettings && data->PropertyImportSettings);
  EXPECT_FALSE(data->FilenameFormatSetting);
}

// ---- Conversion of older files ------------------------------------------------------------

struct ConversionCase {
  // Also serves as the last part of the generated test name, so it must be unique within a suite
  // and made of characters valid in an identifier.
  const char* name;
  const char* userXml;  // nullptr: no user file
  bool converted;       // the default file's data reached the result
  bool fromDefault;     // the result is the default file's object itself
};
// Found by GoogleTest through the argument type; failures then show the case name instead of the
// raw bytes of the struct.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }

class ConstructDivisionConversionTest : public SnapshotTest,
                                        public ::testing::WithParamInterface<ConversionCase> {};

// A version 1 file has no codes, so its Plumbing division takes "P" from the default file. A
// version 2 file keeps its own "U". Without a user file the result is the default one with both
// divisions.
TEST_P(ConstructDivisionConversionTest, OlderUserFilesAreBroughtUpToDate) {
  const ConversionCase& c = GetParam();
  PutText(Defaults(), "ConstructDivisionSetting.dat",
          "<ConstructDivisionSetting format=\"1\" version=\"2\">"
          "<Division name=\"Plumbing\" code=\"P\" penColor=\"4\"/><Division name=\"Default\" code=\"D\"/>"
          "</ConstructDivisionSetting>");
  // A null userXml leaves the user's folder without the file; that is the "Missing" case.
  if (c.userXml) PutText(User(), "ConstructDivisionSetting.dat", c.userXml);
  LocalSettingsData::Load();
  const auto setting = LocalSettingsData::GetData(false)->ConstructDivisionSetting;
  // The user files in the table hold one division and the default file holds two, so the count
  // alone shows which was used. The converted flag plays no part in this branch.
  if (c.fromDefault) {
    EXPECT_EQ(setting->Divisions.size(), 2u);
    return;
  }
  ASSERT_EQ(setting->Divisions.size(), 1u);
  EXPECT_EQ(setting->Divisions[0].Code, c.converted ? "P" : "U");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ConstructDivisionConversionTest,
    ::testing::Values(
        ConversionCase{"Version1", "<ConstructDivisionSetting format=\"1\" version=\"1\"><Division name=\"Plumbing\"/>"
                                   "</ConstructDivisionSetting>",
                       true, false},
        ConversionCase{"Version2", "<ConstructDivisionSetting format=\"1\" version=\"2\"><Division name=\"Plumbing\" "
                                   "code=\"U\"/></ConstructDivisionSetting>",
                       false, false},
        ConversionCase{"Missing", nullptr, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

class ArticleMarkConversionTest : public SnapshotTest, public ::testing::WithParamInterface<ConversionCase> {};

// A version 4 rule names its division, a version 5 rule holds a code. "Plumbing" becomes "P",
// which occurs only in the user's division file, while the separator "_" comes from the default
// mark file. A version 5 file keeps its own "Q" and "-".
TEST_P(ArticleMarkConversionTest, OlderUserFilesUseTheDivisionCodesAndTheDefaultFormat) {
  const ConversionCase& c = GetParam();
  PutText(Defaults(), "ArticleMarkSetting.dat",
          "<ArticleMarkSetting format=\"1\" version=\"5\" separator=\"_\" digits=\"5\">"
          "<Rule divisionCode=\"D\" prefix=\"D\"/><Rule divisionCode=\"E\" prefix=\"E\"/></ArticleMarkSetting>");
  // Version 2 already has codes, so the division file needs no conversion of its own and the
  // lookup gives "P" directly.
  PutText(User(), "ConstructDivisionSetting.dat",
          "<ConstructDivisionSetting format=\"1\" version=\"2\"><Division name=\"Plumbing\" code=\"P\"/>"
          "</ConstructDivisionSetting>");
  if (c.userXml) PutText(User(), "ArticleMarkSetting.dat", c.userXml);
  LocalSettingsData::Load();
  const auto setting = LocalSettingsData::GetData(false)->ArticleMarkSetting;
  if (c.fromDefault) {
    EXPECT_EQ(setting->Rules.size(), 2u);
    return;
  }
  ASSERT_EQ(setting->Rules.size(), 1u);
  EXPECT_EQ(setting->Rules[0].DivisionCode, c.converted ? "P" : "Q");
  EXPECT_EQ(setting->Separator, c.converted ? "_" : "-");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ArticleMarkConversionTest,
    ::testing::Values(ConversionCase{"Version4",
                                     "<ArticleMarkSetting format=\"1\" version=\"4\"><Rule division=\"Plumbing\" "
                                     "prefix=\"X\"/></ArticleMarkSetting>",
                                     true, false},
                      ConversionCase{"Version5",
                                     "<ArticleMarkSetting format=\"1\" version=\"5\" separator=\"-\" digits=\"3\">"
                                     "<Rule divisionCode=\"Q\" prefix=\"X\"/></ArticleMarkSetting>",
                                     false, false},
                      ConversionCase{"Missing", nullptr, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- SetData ------------------------------------------------------------------------------

TEST_F(SnapshotTest, SubSetSettingsRemoveReplacesTheLiveSubSetKeys) {
  // Without the Remove key the incoming SubSetSettings keys are added to the live ones, so Old and
  // New both exist. With it, the live SubSetSettings keys go first and only New remains. Other.Key
  // lies outside that prefix and stays in both passes.
  for (const bool remove : {false, true}) {
    SCOPED_TRACE(remove);
    LocalSettingsData::Load();
    auto live = LocalSettingsData::Settings();
    live->SetString("SubSetSettings.Old", "old");
    live->SetString("Other.Key", "kept");
    Tools::LocalSettingsData data;
    data.LocalSettings = std::make_shared<Tools::SettingsProvider>();
    data.LocalSettings->SetString("SubSetSettings.New", "new");
    if (remove) data.LocalSettings->SetBoolean("SubSetSettings.Remove", true);
    EXPECT_TRUE(LocalSettingsData::SetData(data, false, false));
    EXPECT_EQ(live->ContainsKey("SubSetSettings.Old"), !remove);
    EXPECT_EQ(live->String("SubSetSettings.New"), "new");
    // Remove is an instruction, not a setting. It must not reach the live store, and SetData also
    // takes it out of the store the caller passed in, so the same data object does not carry it
    // into a second call.
    EXPECT_FALSE(live->ContainsKey("SubSetSettings.Remove"));
    EXPECT_FALSE(data.LocalSettings->ContainsKey("SubSetSettings.Remove"));
    EXPECT_EQ(live->String("Other.Key"), "kept");
  }
}

// An empty data object has a null LocalSettings, which must leave the live store's keys alone. The
// values in the store are still copied to the process state.
TEST_F(SnapshotTest, WithoutLocalSettingsTheStoreStaysAndToStaticStillRuns) {
  LocalSettingsData::Load();
  LocalSettingsData::Settings()->SetBoolean("Application.PlanMode", true);
  const size_t count = LocalSettingsData::Settings()->Count();
  // Set after the store was given true, so the two disagree. PlanMode() can only return true at
  // the end if SetData copied the store's value over this false.
  SetPlanMode(false);
  EXPECT_TRUE(LocalSettingsData::SetData(Tools::LocalSettingsData(), false, false));
  EXPECT_EQ(LocalSettingsData::Settings()->Count(), count);
  EXPECT_TRUE(PlanMode());
}

struct SharingSaveCase {
  // The two flags are independent: sharingMode chooses the folder, sharingSave decides whether the
  // sharing items are written at all.
  bool sharingMode, sharingSave;
};
void PrintTo(const SharingSaveCase& c, std::ostream* os) {
  *os << (c.sharingMode ? "sharing" : "local") << (c.sharingSave ? "_save" : "_nosave");
}

class SharingSaveTest : public SnapshotTest, public ::testing::WithParamInterface<SharingSaveCase> {};

// Covers all four flag combinations. With {true, false}, for example, neither folder gets a layout
// file, but ZoneSetting.dat is still written to the user's folder.
TEST_P(SharingSaveTest, SharingItemsAreWrittenOnlyWhenAsked) {
  const SharingSaveCase& c = GetParam();
  ConfigureSharedFolder();
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetData(c.sharingMode);
  data->LayoutCreateItems = std::make_shared<Tools::LayoutCreateItems>(Layouts("edited"));
  LocalSettingsData::SetData(*data, c.sharingMode, c.sharingSave);
  const std::string folder = c.sharingMode ? Shared() : User();
  // Nothing was put into the folders beforehand, so a file found here was written by the test's
  // own calls.
  EXPECT_EQ(FileExists(folder + "LayoutCreateInfos.dat"), c.sharingSave);
  EXPECT_EQ(FileExists(folder + "CustomPatterns.xml"), c.sharingSave);
  if (c.sharingMode) {
    EXPECT_FALSE(FileExists(User() + "LayoutCreateInfos.dat"));
  }
  // Document-level files always go to the user's folder.
  EXPECT_TRUE(FileExists(User() + "ZoneSetting.dat"));
  EXPECT_FALSE(FileExists(Shared() + "ZoneSetting.dat"));
}

INSTANTIATE_TEST_SUITE_P(Flags, SharingSaveTest,
                         ::testing::Values(SharingSaveCase{false, false}, SharingSaveCase{false, true},
                                           SharingSaveCase{true, false}, SharingSaveCase{true, true}));

// SetData copies the new bytes into the stream object that is already live, so code holding that
// pointer sees the new workbook. The file on disk keeps the old one until Save.
TEST_F(SnapshotTest, SetDataReplacesTheLiveWorkbookAndTable) {
  PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("old"));
  LocalSettingsData::Load();
  const auto liveStream = LocalSettingsData::SupportSelectionTableStream();
  Tools::LocalSettingsData data;
  data.SupportSelectionTableStream = std::make_shared<Tools::MemoryStream>(MakeWorkbook("new"));
  // Moves the read position away from the start. If SetData copied from the current position, the
  // first five bytes would be missing and the comparison below would fail.
  data.SupportSelectionTableStream->SetPosition(5);
  LocalSettingsData::SetData(data, false, false);
  EXPECT_EQ(LocalSettingsData::SupportSelectionTableStream(), liveStream);  // same object, new bytes
  EXPECT_EQ(std::string(liveStream->View()), MakeWorkbook("new"));
  EXPECT_TRUE(LocalSettingsData::SupportSelectionTable()->IsLoaded());
  EXPECT_TRUE(Entries(TemporaryRoot()).empty());
  // Held in memory until Save.
  EXPECT_EQ(ReadFile(User() + "SupportSelectionTable.xlsx"), MakeWorkbook("old"));
  LocalSettingsData::Save();
  EXPECT_EQ(ReadFile(User() + "SupportSelectionTable.xlsx"), MakeWorkbook("new"));
}

// Besides writing the list to the user's folder, SetData must pass the current entry on to the
// calculation tables. The list has a single entry, so "Hotel" with factor 1.7 is the one expected
// there.
TEST_F(SnapshotTest, SetDataHandsTheCurrentListEntriesToTheCalculationTables) {
  LocalSettingsData::Load();
  Tools::LocalSettingsData data;
  data.LiftingHeightSettingList = std::make_shared<Tools::LiftingHeightSettingList>();
  auto setting = std::make_shared<Tools::LiftingHeightSetting>();
  setting->Name = "Hotel";
  setting->SafetyFactor = 1.7;
  data.LiftingHeightSettingList->Settings.push_back(setting);
  LocalSettingsData::SetData(data, false, false);
  const auto current = Detail::FacadeState().calculationTables->CurrentLiftingHeightSetting();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->Name, "Hotel");
  EXPECT_EQ(current->SafetyFactor, 1.7);
  // The list file is on disk straight after SetData, with no call to Save, unlike the workbook in
  // the test above.
  EXPECT_TRUE(FileExists(User() + "LiftingHeightSetting.dat"));
}

TEST_F(SnapshotTest, UnreadableUserDocumentFileIsSetAsideBeforeTheSnapshotIsWrittenOverIt) {
  Tools::ZoneSetting defaults;
  defaults.LabelHeight = 4;
  Put(Defaults(), "RefrigerantSizeSetting.dat", Tools::RefrigerantSizeSetting());
  PutGarbage(User(), "RefrigerantSizeSetting.dat");
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetData(false);
  // By now the unreadable file must already have been set aside, before anything is written to the
  // folder under its name.
  ASSERT_EQ(SetAside(User(), "RefrigerantSizeSetting.dat").size(), 1u);
  LocalSettingsData::SetData(*data, false, false);
  // Still one file after the write: SetData must neither set aside a second file nor touch the
  // first, whose content has to be the original garbage.
  const auto aside = SetAside(User(), "RefrigerantSizeSetting.dat");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(User() + aside[0]), "<not a settings file");
}

}  // namespace
}  // namespace Halvex::Application::Testing
