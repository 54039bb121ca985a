// The document-level items of the snapshots, one row per item with its file name written out:
// which directory GetData and GetNewDocumentData read it from (the user's only, or the user's
// with the default file as fallback), that GetDefaultData reads only the default file, and
// that SetData writes it to that same name in the user's folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "LocalSettingsFixture.h"
#include "application/core/FacadeState.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/tools/documents/DataDocument.h"
#include "support/TempDir.h"

namespace Halvex::Application::Testing {
namespace {

using Halvex::Testing::ReadFile;

// What the two readers give when the user has no file but the default file exists: User gives a
// new object, Fallback the content of the default file. A user file wins under both rules.
enum class Read { User, Fallback };
// What GetDefaultData puts in the field: Default is the content of the default file, New is a new
// object although a default file is there.
enum class Factory { Default, New };

// One item: its file, its reading rules, and how to tell objects apart by a mark (0 is a new
// object; 1, 2, 3 are marked ones).
struct ItemCase {
  // Name without a folder. The tests append it to User() or Defaults(), so one row serves both
  // places.
  const char* file;
  Read read;
  Factory factory;
  // Saves a new object with the mark at the path. It applies the setter whatever the mark, so only
  // 1 to 3 are fit to pass; an untouched object is not written this way.
  std::function<void(const std::string& path, int mark)> write;
  // Puts a new marked object in the item's field and leaves the other fields of the snapshot
  // alone.
  std::function<void(Tools::LocalSettingsData&, int mark)> setIn;
  // The mark of the object: -1 when absent or none of the marks.
  std::function<int(const Tools::LocalSettingsData&)> markInSnapshot;
  std::function<int(const Tools::NewDocumentData&)> markInNewDocument;  // null: not a field there
  // The mark of the object loaded from the path, or -1 when it does not load or carries none of
  // the marks.
  std::function<int(const std::string& path)> markInFile;
};

// Gives every item type the same one-argument load. For a type derived from DataDocument the name
// is looked up in the base class, because a Load with other parameters declared in T would hide
// the base's Load(path).
template <class T>
bool LoadAny(T& object, const std::string& path) {
  if constexpr (std::is_base_of_v<Tools::DataDocument, T>) {
    return static_cast<Tools::DataDocument&>(object).Load(path);
  } else {
    return object.Load(path);
  }
}

// Finds the mark by building the object each mark would give and comparing with ==. T therefore
// needs an == that covers what the setter changes, and the setter must give equal objects for
// equal marks. The lowest match wins, so the marks must differ from each other and from a new
// object.
template <class T>
int MarkOf(const std::shared_ptr<T>& object, const std::function<void(T&, int)>& set) {
  if (!object) return -1;
  for (int mark = 0; mark <= 3; ++mark) {
    T expected;
    // Mark 0 stands for an untouched object, so the setter is skipped; calling it with 0 would
    // still change the object, for example by appending "Property0".
    if (mark != 0) set(expected, mark);
    if (*object == expected) return mark;
  }
  return -1;
}

// Hides the type T behind the functions of ItemCase, so that items of different types fit in one
// vector. The member pointers choose the field, and the setter is copied into each function
// because the row outlives this call.
template <class T>
ItemCase Item(const char* file, Read read, Factory factory, std::function<void(T&, int)> set,
              std::shared_ptr<T> Tools::LocalSettingsData::*field,
              std::shared_ptr<T> Tools::NewDocumentData::*newDocumentField = nullptr) {
  ItemCase c;
  c.file = file;
  c.read = read;
  c.factory = factory;
  c.write = [set](const std::string& path, int mark) {
    T object;
    set(object, mark);
    // A failed ASSERT here returns only from this lambda. The test itself goes on, with the
    // failure and the path recorded.
    ASSERT_TRUE(object.Save(path)) << path;
  };
  c.setIn = [set, field](Tools::LocalSettingsData& data, int mark) {
    // A new object per call, so snapshots filled from the same row share nothing.
    auto object = std::make_shared<T>();
    set(*object, mark);
    data.*field = object;
  };
  c.markInSnapshot = [set, field](const Tools::LocalSettingsData& data) { return MarkOf(data.*field, set); };
  // Without a field in NewDocumentData the function stays empty, and the tests check for that
  // before they call it.
  if (newDocumentField)
    c.markInNewDocument = [set, newDocumentField](const Tools::NewDocumentData& data) {
      return MarkOf(data.*newDocumentField, set);
    };
  c.markInFile = [set](const std::string& path) {
    auto object = std::make_shared<T>();
    // A file that does not load gives the same -1 as one with unknown content, so a comparison
    // with an expected mark fails for both.
    if (!LoadAny(*object, path)) return -1;
    return MarkOf(object, set);
  };
  return c;
}

using Snapshot = Tools::LocalSettingsData;
using NewDocument = Tools::NewDocumentData;

// The mark is one string under a fixed key: mark 2 stores "2".
std::function<void(Tools::SettingsProvider&, int)> StoreMark() {
  return [](Tools::SettingsProvider& o, int m) { o.SetString("Item.Mark", std::to_string(m)); };
}
// The mark is an added property, so mark 2 is a new object's list followed by "Property2". It
// gives the intended object only when applied once to a new one.
std::function<void(Tools::CustomPropertySettings&, int)> PropertyMark() {
  return [](Tools::CustomPropertySettings& o, int m) {
    o.Properties.push_back({"Property" + std::to_string(m), Tools::CustomPropertyType::Text, "", true});
  };
}

// The items that GetData reads and SetData writes. Each setter must move its value away from that
// of a new object, or MarkOf would report 0: RefrigerantSizeSetting gets "R401" to "R403" for the
// marks 1 to 3, WiringMarkSetting the tick lengths 11 to 13. The tool bar, ribbon and pen colour
// rows name no field of NewDocumentData, and the pen colours alone are New in the factory
// snapshot.
std::vector<ItemCase> DocumentItemCases() {
  return {
      Item<Tools::SettingsProvider>("DatabaseSettings.xml", Read::User, Factory::Default, StoreMark(),
                                    &Snapshot::DatabaseSettings, &NewDocument::DatabaseSettings),
      Item<Tools::SettingsProvider>("DocumentSettings.xml", Read::User, Factory::Default, StoreMark(),
                                    &Snapshot::DocumentSettings, &NewDocument::DocumentSettings),
      Item<Tools::SingleLineSetting>(
          "SingleLineSetting.dat", Read::User, Factory::Default,
          [](auto& o, int m) { o.LineWidth = 0.1 * m; }, &Snapshot::SingleLineSetting,
          &NewDocument::SingleLineSetting),
      Item<Tools::RefrigerantSizeSetting>(
          "RefrigerantSizeSetting.dat", Read::Fallback, Factory::Default,
          [](auto& o, int m) { o.Refrigerant = "R" + std::to_string(400 + m); }, &Snapshot::RefrigerantSizeSetting,
          &NewDocument::RefrigerantSizeSetting),
      Item<Tools::WiringMarkSetting>(
          "WiringMarkSetting.dat", Read::Fallback, Factory::Default, [](auto& o, int m) { o.TickLength = 10.0 + m; },
          &Snapshot::WiringMarkSetting, &NewDocument::WiringMarkSetting),
      Item<Tools::WiringHiddenLineSetting>(
          "WiringHiddenLineSetting.dat", Read::Fallback, Factory::Default, [](auto& o, int m) { o.Gap = 10.0 + m; },
          &Snapshot::WiringHiddenLineSetting, &NewDocument::WiringHiddenLineSetting),
      Item<Tools::ConstructDivisionSetting>(
          "ConstructDivisionSetting.dat", Read::Fallback, Factory::Default,
          [](auto& o, int m) { o.Divisions.push_back({"Division" + std::to_string(m), "C" + std::to_string(m), 1}); },
          &Snapshot::ConstructDivisionSetting, &NewDocument::ConstructDivisionSetting),
      Item<Tools::CustomPropertySettings>("CustomPropertySettings.dat", Read::Fallback, Factory::Default,
                                          PropertyMark(), &Snapshot::CustomPropertySettings,
                                          &NewDocument::CustomPropertySettings),
      Item<Tools::CustomPropertySettings>("DocumentInfoPropertySettings.dat", Read::Fallback, Factory::Default,
                                          PropertyMark(), &Snapshot::DocumentInfoPropertySettings,
                                          &NewDocument::DocumentInfoPropertySettings),
      Item<Tools::CustomPropertySettings>("DrawingInfoPropertySettings.dat", Read::Fallback, Factory::Default,
                                          PropertyMark(), &Snapshot::DrawingInfoPropertySettings,
                                          &NewDocument::DrawingInfoPropertySettings),
      Item<Tools::ArticleMarkSetting>(
          "ArticleMarkSetting.dat", Read::Fallback, Factory::Default, [](auto& o, int m) { o.TextHeight = 10.0 + m; },
          &Snapshot::ArticleMarkSetting, &NewDocument::ArticleMarkSetting),
      Item<Tools::ZoneSetting>(
          "ZoneSetting.dat", Read::User, Factory::Default, [](auto& o, int m) { o.LabelHeight = 10.0 + m; },
          &Snapshot::ZoneSetting, &NewDocument::ZoneSetting),
      Item<Tools::ElectricBoardTypeSetting>(
          "ElectricBoardTypeSetting.dat", Read::User, Factory::Default,
          [](auto& o, int m) { o.Types.push_back({"Board" + std::to_string(m), "B", 100, 1}); },
          &Snapshot::ElectricBoardTypeSetting, &NewDocument::ElectricBoardTypeSetting),
      Item<Tools::FloorHeightSetting>(
          "FloorHeightSetting.dat", Read::User, Factory::Default,
          [](auto& o, int m) { o.Floors.push_back({std::to_string(m) + "F", 0, 3000}); },
          &Snapshot::FloorHeightSetting, &NewDocument::FloorHeightSetting),
      Item<Tools::ToolBarInfo>(
          "QuickAccessToolBarInfo.xml", Read::User, Factory::Default,
          [](auto& o, int m) { o.Commands.push_back("Cmd.Mark" + std::to_string(m)); },
          &Snapshot::QuickAccessToolBarInfo),
      Item<Tools::RibbonInfo>(
          "CustomRibbonInfo.xml", Read::User, Factory::Default,
          [](auto& o, int m) { o.Tabs.push_back({"Tab" + std::to_string(m), true, {}}); }, &Snapshot::CustomRibbonInfo),
      Item<Tools::PrintPenColors>(
          "PrintPenColors.dat", Read::User, Factory::New,
          [](auto& o, int m) { o.Add(std::make_shared<Tools::PrintPenColor>("Set" + std::to_string(m))); },
          &Snapshot::PrintPenColors),
  };
}

// Fields only the factory snapshot fills, each from its own default file.
std::vector<ItemCase> FactoryOnlyCases() {
  // Shared by the rows of type PropertyImportSettings; the file and the field tell those rows
  // apart.
  const auto import = [](Tools::PropertyImportSettings& o, int m) { o.KeyProperty = "Key" + std::to_string(m); };
  // The mark is the index in the table, so 1, 2 and 3 give ";", "|" and ":". A larger mark would
  // need a longer table.
  const auto exportMark = [](Tools::PropertyExportSettings& o, int m) {
    static const char* const delimiters[] = {",", ";", "|", ":"};
    o.Delimiter = delimiters[m];
  };
  return {
      Item<Tools::PropertyExportSettings>("PropertyExport.dat", Read::User, Factory::Default, exportMark,
                                          &Snapshot::PropertyExportSettings),
      Item<Tools::PropertyImportSettings>("PropertyImport.dat", Read::User, Factory::Default, import,
                                          &Snapshot::PropertyImportSettings),
      Item<Tools::LinkedChartSettings>(
          "LinkedChartSettings.dat", Read::User, Factory::Default,
          [](auto& o, int m) { o.Charts.push_back({"Chart" + std::to_string(m), "a.xlsx", "Sheet1", "A1:B2", true}); },
          &Snapshot::LinkedChartSettings),
      Item<Tools::PropertyImportSettings>("SpiderPlusImport.dat", Read::User, Factory::Default, import,
                                          &Snapshot::SpiderPlusImportSettings),
      Item<Tools::PropertyImportSettings>("SpiderPlusImportJSON.dat", Read::User, Factory::Default, import,
                                          &Snapshot::SpiderPlusImportJSONForIlluminanceSettings),
      Item<Tools::PropertyImportSettings>("SpiderPlusImportJSONForPressure.dat", Read::User, Factory::Default,
                                          import, &Snapshot::SpiderPlusImportJSONForPressureSettings),
      Item<Tools::PropertyImportSettings>("CheXImport.dat", Read::User, Factory::Default, import,
                                          &Snapshot::CheXImportSettings),
      Item<Tools::PropertyExportSettings>("CheXExport.dat", Read::User, Factory::Default, exportMark,
                                          &Snapshot::CheXExportSettings),
      Item<Tools::PropertyExportSettings>("ANDPADExport.dat", Read::User, Factory::Default, exportMark,
                                          &Snapshot::ANDPADExportSettings),
  };
}

using DocumentItemsTest = LocalSettingsTest;

TEST_F(DocumentItemsTest, GetDataAndNewDocumentDataReadEachItemByItsRule) {
  // The round without user files comes first, then the same default files with user files beside
  // them.
  for (const bool userPresent : {false, true}) {
    for (const ItemCase& c : DocumentItemCases()) {
      // Removing a file that is not there is no error, so this also works in the first round, when
      // the folder is still empty.
      std::filesystem::remove(User() + c.file);
      // Mark 1 means the default file and mark 2 the user's, so the mark found later names the
      // file that was read.
      c.write(Defaults() + c.file, 1);
      if (userPresent) c.write(User() + c.file, 2);
    }
    // Load follows the writing in both rounds, so each pair of snapshots is taken with that
    // round's files in place.
    LocalSettingsData::Load();
    const auto snapshot = LocalSettingsData::GetData(false);
    const auto newDocument = LocalSettingsData::GetNewDocumentData(false);
    for (const ItemCase& c : DocumentItemCases()) {
      SCOPED_TRACE(std::string(c.file) + (userPresent ? " with user file" : " without user file"));
      // Without user files WiringMarkSetting (Fallback) must show 1 and ZoneSetting (User) 0,
      // although both default files exist. With user files both must show 2.
      const int expected = userPresent ? 2 : (c.read == Read::Fallback ? 1 : 0);
      EXPECT_EQ(c.markInSnapshot(*snapshot), expected);
      // The function is empty for items that NewDocumentData does not hold, and calling an empty
      // std::function throws.
      if (c.markInNewDocument) {
        EXPECT_EQ(c.markInNewDocument(*newDocument), expected);
      }
    }
  }
}

TEST_F(DocumentItemsTest, GetDefaultDataReadsOnlyTheDefaultFiles) {
  for (const auto& cases : {DocumentItemCases(), FactoryOnlyCases()}) {
    for (const ItemCase& c : cases) {
      c.write(Defaults() + c.file, 1);
      // Every item gets a user file too, so a value taken from the wrong folder shows up as 2.
      c.write(User() + c.file, 2);
    }
  }
  // This item is kept as a stream of bytes and not as an object with marks, so it has no row in
  // the tables and is checked on its own.
  PutText(Defaults(), "SmokeExhaustDiffuserSelectionTable.xlsx", MakeWorkbook("smoke"));
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetDefaultData(false);
  for (const auto& cases : {DocumentItemCases(), FactoryOnlyCases()}) {
    for (const ItemCase& c : cases) {
      SCOPED_TRACE(c.file);
      // PrintPenColors must show 0 here even though its default file carries mark 1.
      EXPECT_EQ(c.markInSnapshot(*data), c.factory == Factory::Default ? 1 : 0);
    }
  }
  // Stops the test before a missing stream would be dereferenced on the next line.
  ASSERT_TRUE(data->SmokeExhaustDiffuserSelectionTableStream);
  // MakeWorkbook gives the same bytes for the same marker, so the whole content can be compared.
  EXPECT_EQ(std::string(data->SmokeExhaustDiffuserSelectionTableStream->View()), MakeWorkbook("smoke"));
}

TEST_F(DocumentItemsTest, SetDataWritesEachItemUnderItsOwnName) {
  LocalSettingsData::Load();
  Tools::LocalSettingsData data;
  // Mark 3 is used by no other test here. All items go into one snapshot, so a single SetData has
  // to write each of them.
  for (const ItemCase& c : DocumentItemCases()) c.setIn(data, 3);
  ASSERT_TRUE(LocalSettingsData::SetData(data, false, false));
  for (const ItemCase& c : DocumentItemCases()) {
    SCOPED_TRACE(c.file);
    // Reads the file back under the name in the row; an item saved under another name gives -1.
    EXPECT_EQ(c.markInFile(User() + c.file), 3);
    // This test puts nothing in the default folder, so a file there could only come from SetData.
    EXPECT_FALSE(Halvex::Testing::FileExists(Defaults() + c.file));
  }
}

// A default-constructed snapshot has no items, and saving it must succeed and create no file at
// all, not even files with default contents.
TEST_F(DocumentItemsTest, SetDataWritesNoItemTheSnapshotLacks) {
  LocalSettingsData::Load();
  ASSERT_TRUE(LocalSettingsData::SetData(Tools::LocalSettingsData(), false, false));
  EXPECT_TRUE(Entries(User()).empty());
}

// The pressure loss coefficients list: the installation's entries, then the user's, in one list;
// written back under the user's name, and its current entry handed to the calculation tables.
TEST_F(DocumentItemsTest, PressureLossListJoinsInstallationAndUserAndIsWrittenBack) {
  // Builds a list of one entry whose name tells where it came from.
  const auto named = [](const std::string& name) {
    Tools::PressureLossCoefficientsSettingList list;
    auto setting = std::make_shared<Tools::PressureLossCoefficientsSetting>();
    setting->Name = name;
    list.Settings.push_back(setting);
    return list;
  };
  // The installation's list lies in Files(), not in the default folder, and its name carries a
  // language suffix that the user's file does not have.
  Put(Files(), "PressureLossCoefficientsSetting_EN.dat", named("Installation"));
  Put(User(), "PressureLossCoefficientsSetting.dat", named("User"));
  LocalSettingsData::Load();
  const auto data = LocalSettingsData::GetData(false);
  // The size is asserted before the entries are indexed. The order matters as well: the
  // installation's entry comes first.
  ASSERT_EQ(data->PressureLossCoefficientsSettingList->Settings.size(), 2u);
  EXPECT_EQ(data->PressureLossCoefficientsSettingList->Settings[0]->Name, "Installation");
  EXPECT_EQ(data->PressureLossCoefficientsSettingList->Settings[1]->Name, "User");
  const auto defaults = LocalSettingsData::GetDefaultData(false);
  // The user's file is still in place, yet its entry must not appear in the factory snapshot.
  ASSERT_EQ(defaults->PressureLossCoefficientsSettingList->Settings.size(), 1u);
  EXPECT_EQ(defaults->PressureLossCoefficientsSettingList->Settings[0]->Name, "Installation");

  // Only this one field is set, so the save concerns nothing but the list.
  Tools::LocalSettingsData edited;
  edited.PressureLossCoefficientsSettingList =
      std::make_shared<Tools::PressureLossCoefficientsSettingList>(named("Edited"));
  LocalSettingsData::SetData(edited, false, false);
  Tools::PressureLossCoefficientsSettingList saved;
  // Loading into a separate list checks the file itself and not an object still in memory.
  ASSERT_TRUE(saved.Load(User() + "PressureLossCoefficientsSetting.dat", false));
  // The file holds exactly the list of the snapshot: the former "User" entry is replaced and the
  // "Installation" entry is not joined in again.
  ASSERT_EQ(saved.Settings.size(), 1u);
  EXPECT_EQ(saved.Settings[0]->Name, "Edited");
  // The facade's tables are those made by the fixture's SetUp, so the current entry can have
  // reached them only through the calls of this test.
  const auto current = Detail::FacadeState().calculationTables->CurrentPressureLossCoefficientsSetting();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->Name, "Edited");
}

}  // namespace
}  // namespace Halvex::Application::Testing
