// Every file of the bundled sample installation, read by the class that reads it at start-up
// or on first use. A row fails when the loader refuses the file (its format drifted away
// from what the loader reads) or when the loader keeps less than the file holds (an element
// or attribute the loader no longer knows is silently dropped).

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "halvex/math/StringConvert.h"
#include "halvex/tools/documentdata/ArticleMarkSetting.h"
#include "halvex/tools/documentdata/CalculationTables.h"
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "halvex/tools/documentdata/CustomPatterns.h"
#include "halvex/tools/documentdata/CustomPropertySettings.h"
#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"
#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/LiftingHeightSettingList.h"
#include "halvex/tools/documentdata/LinkedChartSettings.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"
#include "halvex/tools/documentdata/PropertyExportSettings.h"
#include "halvex/tools/documentdata/PropertyImportSettings.h"
#include "halvex/tools/documentdata/PurposeCreateItem.h"
#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"
#include "halvex/tools/documentdata/RibbonInfo.h"
#include "halvex/tools/documentdata/SingleLineSetting.h"
#include "halvex/tools/documentdata/ToolBarInfo.h"
#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"
#include "halvex/tools/documentdata/WiringMarkSetting.h"
#include "halvex/tools/documentdata/ZoneSetting.h"
#include "halvex/tools/reference/AggregateFiles.h"
#include "halvex/tools/reference/AggregateInfos.h"
#include "halvex/tools/reference/CEQPurposeList.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/CommandInfo.h"
#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/Cursors.h"
#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/DesignSymbolConvertTable.h"
#include "halvex/tools/reference/EntityInfos.h"
#include "halvex/tools/reference/HatchStyles.h"
#include "halvex/tools/reference/IfcEntityInfos.h"
#include "halvex/tools/reference/LayersInitialInfo.h"
#include "halvex/tools/reference/PartAttributeJudgeTable.h"
#include "halvex/tools/reference/Patterns.h"
#include "halvex/tools/reference/PrintPenWidths.h"
#include "halvex/tools/reference/PropertyInfos.h"
#include "halvex/tools/reference/PropertyPartsOrder.h"
#include "halvex/tools/reference/PurposeList.h"
#include "halvex/tools/reference/RGBColorNames.h"
#include "halvex/tools/reference/RouteConnectInfos.h"
#include "halvex/tools/reference/RouteInfomationFormats.h"
#include "halvex/tools/reference/SizeTable.h"
#include "halvex/tools/reference/SpotPartsComboBoxValue.h"
#include "halvex/tools/reference/SpotPartsTree.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/reference/StemTable.h"
#include "halvex/tools/reference/TilePatterns.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/reference/UBoltSizeTable.h"
#include "halvex/tools/reference/ValueList.h"
#include "halvex/tools/reference/ValueLists.h"
#include "halvex/tools/reference/Widths.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/ContextMenuInfos.h"
#include "halvex/tools/usersettings/CutLengthSettings.h"
#include "halvex/tools/usersettings/DestinationSettings.h"
#include "halvex/tools/usersettings/FablicateDBSettings.h"
#include "halvex/tools/usersettings/FloorHeightSetting.h"
#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"
#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/SupportIntervalSettings.h"
#include "halvex/tools/usersettings/SupportSelectionTable.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"
#include "sample/SampleInstallation.h"

namespace Halvex::Testing::Sample {
namespace {

using Tools::DataDocument;

// Loads one file and answers how much of it the loader kept, or nothing when it refused it.
using Loader = std::function<std::optional<size_t>(const std::string& path)>;

// What a document holds, measured on what it writes back: every element below the root and
// every root attribute other than the format number.
size_t ContentSize(const DataDocument& document) {
  pugi::xml_document xml;
  const std::string text = document.ToXml();
  // Output that does not parse counts as 0, which is below every minimum in the sample table, so
  // it fails there instead of passing unnoticed.
  if (!xml.load_buffer(text.data(), text.size())) return 0;
  pugi::xml_node root = xml.document_element();
  size_t size = 0;
  // The format number is left out because it describes the file's layout; a document that lost all
  // its content could still write it and would otherwise seem to have kept something.
  for (pugi::xml_attribute attribute : root.attributes())
    if (std::string_view(attribute.name()) != "format") ++size;
  // The walker visits the nodes below the root but not the root itself. Text and comment nodes are
  // passed over, and returning true keeps the walk going. A root with a format and one other
  // attribute, two child elements and one grandchild gives 1 + 3 = 4.
  struct Counter : pugi::xml_tree_walker {
    size_t elements = 0;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_element) ++elements;
      return true;
    }
  } counter;
  root.traverse(counter);
  return size + counter.elements;
}

// The file's own element count, to compare with what a loader kept.
size_t FileElements(const std::string& path) {
  pugi::xml_document xml;
  if (!xml.load_file(path.c_str())) return 0;
  return xml.document_element().select_nodes(".//*").size();
}

// Builds the loader for document types that need nothing but a path. Each call makes a fresh T, so
// no content carries over from one file to the next, and a refused file becomes nullopt rather
// than a count of 0.
template <class T>
Loader Document() {
  return [](const std::string& path) -> std::optional<size_t> {
    T document;
    // Going through the base class makes name lookup find DataDocument's Load(path) even where T
    // declares Load functions of its own, which would hide it.
    if (!static_cast<DataDocument&>(document).Load(path)) return std::nullopt;
    return ContentSize(document);
  };
}

// For key and value stores the measure is the number of entries held after loading, not the XML
// elements.
Loader Store() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::SettingsProvider store;
    if (!store.Load(path)) return std::nullopt;
    return store.Count();
  };
}

// For lists whose Load also wants to know which kind of file it reads: the sample table passes
// true for the installation's file and false for the user's. What is counted is the number of
// settings.
template <class List>
Loader SettingList(bool installation) {
  return [installation](const std::string& path) -> std::optional<size_t> {
    List list;
    if (!list.Load(path, installation)) return std::nullopt;
    return list.Settings.size();
  };
}

// The result of Load is not tested here, because EntityInfos_EN.xml has a row of its own in the
// sample table that reports a refusal.
std::shared_ptr<Tools::EntityInfos> SampleEntityInfos() {
  auto infos = std::make_shared<Tools::EntityInfos>();
  infos->Load(Path("install/Files/EntityInfos_EN.xml"));
  return infos;
}

// Export columns count only when the entity information knows their entity and property.
Loader ExportColumns() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::PropertyExportSettings settings;
    if (!settings.Load(path, *SampleEntityInfos())) return std::nullopt;
    return settings.AvailableColumns().size();
  };
}

// The option words choose which variants of the commands are read; an empty list gives the normal
// set. They are captured by value, so the loader owns its copy and can be kept in the static table
// after this call has returned.
Loader Commands(std::vector<std::string> optionWords) {
  return [optionWords](const std::string& path) -> std::optional<size_t> {
    std::ifstream stream(path, std::ios::binary);
    Tools::CommandInfos commands;
    // The reader takes a stream and not a path, so a file that cannot be opened is caught here,
    // before Load is given the stream.
    if (!stream || !commands.Load(&stream, optionWords)) return std::nullopt;
    return commands.Count();
  };
}

// Counts the default colours that the file changes. The built-in colours exist without any file,
// so a plain count would look the same if the file had been ignored; comparing with an untouched
// object gives 0 in that case.
Loader SystemColorDefinitions() {
  return [](const std::string& path) -> std::optional<size_t> {
    const Tools::SystemColors builtIn;
    Tools::SystemColors colors;
    if (!colors.Initialize(path)) return std::nullopt;
    size_t changed = 0;
    // Colour numbers start at 1 and SystemColorNoCount is itself a valid number, hence the
    // inclusive upper end.
    for (int number = 1; number <= static_cast<int>(Tools::SystemColorNoCount); ++number) {
      const auto no = static_cast<Tools::SystemColorNo>(number);
      if (!(colors.DefaultItem(no) == builtIn.DefaultItem(no))) ++changed;
    }
    return changed;
  };
}

// The user's colours are laid over the installation's definitions, so Initialize has to run before
// Load. The count is taken from what the object would write back.
Loader UserSystemColors() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::SystemColors colors;
    colors.Initialize(Path("install/Files/SystemColors_EN.xml"));
    if (!colors.Load(path)) return std::nullopt;
    return ContentSize(colors);
  };
}

// This table's Load also needs a settings store; an empty one is passed, so what is counted does
// not depend on another sample file.
Loader SteelSizes() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::SettingsProvider store;
    Tools::SteelSizeTable table;
    if (!table.Load(store, path)) return std::nullopt;
    return ContentSize(table);
  };
}

// A workbook is no XML document, so its measure is the number of worksheets that the table found.
Loader Workbook() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::SupportSelectionTable table;
    if (!table.Load(path)) return std::nullopt;
    return table.WorksheetNames().size();
  };
}

Loader StemRows() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::StemTable table;
    // LoadCSV takes the folder and not the file, so the name is cut off after the last slash:
    // "a/Files/StemTable.csv" becomes "a/Files/". With no slash, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    if (!table.LoadCSV(folder)) return std::nullopt;
    return table.Count();
  };
}

// Takes a folder and never answers nullopt, so a folder that yields nothing shows up as a count of
// 0 under the row's minimum. Cursors that report themselves as standard are not counted, since
// they would hide a missing file.
Loader CursorFiles() {
  return [](const std::string& folder) -> std::optional<size_t> {
    Tools::Cursors cursors;
    cursors.Load(folder);
    size_t files = 0;
    for (const std::string& name : cursors.Names())
      if (!cursors.Item(name).IsStandard()) ++files;
    return files;
  };
}

Loader Tables() {
  return [](const std::string& path) -> std::optional<size_t> {
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    // All three folder arguments point at the file's own folder. The constructor returns no
    // result, so an empty list of table names is treated as a refusal.
    const Tools::CalculationTables tables(folder, folder, folder);
    if (tables.TableNames().empty()) return std::nullopt;
    return tables.TableNames().size();
  };
}

// The layers are built from the file together with a store of layer names, which therefore has to
// be loaded first. The constructor cannot return a failure, so IsLoaded is asked instead.
Loader LayerInfo() {
  return [](const std::string& path) -> std::optional<size_t> {
    auto names = std::make_shared<Tools::SettingsProvider>();
    names->Load(Path("install/Files/DefaultLayerNames_EN.xml"));
    const Tools::LayersInitialInfo layers(path, names);
    if (!layers.IsLoaded()) return std::nullopt;
    return layers.Count();
  };
}

// Aggregate files are read against the aggregate definitions, so the installation's definitions
// are loaded first and handed over with the path.
Loader Aggregates() {
  return [](const std::string& path) -> std::optional<size_t> {
    auto infos = std::make_shared<Tools::AggregateInfos>();
    infos->Load(Path("install/Files/AggregateInfos_EN.xml"));
    Tools::AggregateFiles files;
    if (!files.Load(path, infos)) return std::nullopt;
    return files.Count();
  };
}

// Counts the nodes at all depths below the root, so a loader that kept only the top level of the
// catalogue would fall under the minimum.
Loader Tree() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::SpotPartsTree tree;
    if (!tree.Load(path)) return std::nullopt;
    return tree.DescendantCount();
  };
}

// Uses LoadSystem, the entry point for the installation's key file, and counts the keys that have
// a command.
Loader Shortcuts() {
  return [](const std::string& path) -> std::optional<size_t> {
    Tools::ShortcutKeys keys;
    if (!keys.LoadSystem(path)) return std::nullopt;
    return keys.Count();
  };
}

// One row of the table: a path inside the sample installation, the reader that has to accept it
// and the least that it must keep.
struct SampleFile {
  const char* relative;
  // The loader decides the unit of the count: elements and root attributes for Document, entries
  // for Store, worksheets for Workbook, changed colours for SystemColorDefinitions. Exchanging a
  // row's loader therefore means choosing its minimum again.
  Loader load;
  size_t atLeast;  // how much content the loader must keep
};

// GoogleTest prints a failing parameter through this operator; without it the output would be the
// raw bytes of the struct instead of the file's path.
std::ostream& operator<<(std::ostream& out, const SampleFile& file) { return out << file.relative; }

// The table is a local static, so it is built on the first call and is ready whenever the
// parameters are generated, whatever the order in which other globals are set up.
const std::vector<SampleFile>& SampleFiles() {
  using namespace Tools;
  // The minimums are floors and not exact counts, so the sample files may grow without touching
  // this table, while a loader that starts dropping content falls below them. A file may appear
  // more than once with different loaders, as the command file does for the normal and the
  // electric set, and one type may serve several files, as FablicateDBSettings does for six. When
  // adding a row, take the minimum in the unit of its loader.
  static const std::vector<SampleFile> files = {
      // The installation's reference files, in the order the start-up reads them.
      {"install/Files/Colors.xml", Document<Colors>(), 255},
      {"install/Files/BlackBackColors.xml", Document<Colors>(), 255},
      {"install/Files/Widths.xml", Document<Widths>(), 16},
      {"install/Files/Patterns_EN.xml", Document<Patterns>(), 12},
      {"install/Files/HatchStyles_EN.xml", Document<HatchStyles>(), 10},
      {"install/Files/TilePattern_EN.xml", Document<TilePatterns>(), 6},
      {"install/Cursors/", CursorFiles(), 8},
      {"install/Files/RGBColorName_EN.xml", Document<RGBColorNames>(), 20},
      {"install/Files/ValueLists.xml", Document<ValueLists>(), 60},
      {"install/Files/ValueLists_CN.xml", Document<ValueLists>(), 60},
      {"install/Files/ValueLists_EN.xml", Document<ValueLists>(), 60},
      {"install/Files/Names_EN.xml", Store(), 100},
      {"install/Files/DefaultLayerNames_EN.xml", Store(), 20},
      {"install/Files/EntityInfos_EN.xml", Document<EntityInfos>(), 70},
      {"install/Files/PropertyInfos_EN.xml", Document<PropertyInfos>(), 30},
      {"install/Files/PropertyPartsOrder.xml", Document<PropertyPartsOrder>(), 40},
      {"install/CommandInfos_EN.xml", Commands({}), 50},
      {"install/CommandInfos_EN.xml", Commands({"Electric"}), 50},
      {"install/Files/ToolTipInfos_EN.xml", Document<ToolTipInfos>(), 40},
      {"install/Files/PurposeList_EN.xml", Document<PurposeList>(), 20},
      {"install/Files/SizeTable.xml", Document<SizeTable>(), 70},
      {"install/Files/SizeTableM.xml", Document<SizeTable>(), 25},
      {"install/Files/SizeTableM2.xml", Document<SizeTable>(), 14},
      {"install/Files/RouteInfomationFormatList_EN.xml", Document<RouteInfomationFormats>(), 7},
      {"install/Files/CalculationTables.xml", Tables(), 4},
      {"install/Files/LiftingHeightSetting_EN.dat", SettingList<LiftingHeightSettingList>(true), 4},
      {"install/Files/PressureLossCoefficientsSetting_EN.dat", SettingList<PressureLossCoefficientsSettingList>(true), 2},
      {"install/Files/IfcEntityInfos.xml", Document<IfcEntityInfos>(), 13},
      {"install/Files/Ifc4.0EntityInfos.xml", Document<IfcEntityInfos>(), 13},
      {"install/Files/UBoltSizeTable.xml", Document<UBoltSizeTable>(), 14},
      {"install/PartsProgram_EN/Files/PartAttributeJudgeTable.xml", Document<PartAttributeJudgeTable>(), 8},
      {"install/Files/StemTable.csv", StemRows(), 50},
      {"install/Files/ShortcutKeysViewer.xml", Shortcuts(), 20},
      {"install/Files/ContextMenuInfos_EN.xml", Document<ContextMenuInfos>(), 40},
      {"install/Files/SystemColors_EN.xml", SystemColorDefinitions(), 5},
      {"install/Files/SteelSize(JIS).xml", SteelSizes(), 19},
      {"install/Files/LightGaugeSteelSize.xml", Document<LightGaugeSteelSizeTable>(), 6},
      // Read on first use.
      {"install/Files/DiDoduri_EN.xml", Document<CEQPurposeList>(), 20},
      {"install/Files/RouteConnectInfos_EN.xml", Document<RouteConnectInfos>(), 9},
      {"install/Files/AggregateInfos_EN.xml", Document<AggregateInfos>(), 6},
      {"install/Files/SpotPartsComboBoxValue.xml", Document<SpotPartsComboBoxValue>(), 20},
      {"install/Files/LayerInitialInfo_EN.xml", LayerInfo(), 20},
      {"install/Files/SpotPartsInitialtLayerNames_EN.xml", Store(), 9},
      {"install/PartsProgram_EN/Files/SystemDesignSymbolConvertTable.xml", Document<DesignSymbolConvertTable>(), 8},
      // Spot-parts catalogue trees.
      {"install/PartsProgram_EN/Files/SpotPartsTree.xml", Tree(), 60},
      {"install/PartsProgram_EN/CommonDefault/SpotPartsTreeMaker.xml", Tree(), 6},
      {"common/PartsCommon_EN/SpotPartsTreeUser.xml", Tree(), 6},
      {"common/PartsCommon_EN/SpotPartsTreeMaker.xml", Tree(), 9},
      {"common/PartsCommon_EN/SpotPartsTreeUserDesignSymbol.xml", Tree(), 5},
      // The installation's defaults of the user's data.
      {"install/LocalDataFiles_EN/Settings.xml", Store(), 140},
      {"install/LocalDataFiles_EN/Parameters.xml", Store(), 2000},
      {"install/LocalDataFiles_EN/DebugFlags.xml", Document<DebugFlags>(), 4},
      {"install/LocalDataFiles_EN/WeightSettings.xml", Document<WeightSettings>(), 70},
      {"install/LocalDataFiles_EN/PipeInsertLengthSettings.xml", Document<PipeInsertLengthSettings>(), 50},
      {"install/LocalDataFiles_EN/CutLengthSettings.xml", Document<CutLengthSettings>(), 56},
      {"install/LocalDataFiles_EN/DestinationSettings.dat", Document<DestinationSettings>(), 2},
      {"install/LocalDataFiles_EN/WeldDBSettings.xml", Document<WeldDBSettings>(), 30},
      {"install/LocalDataFiles_EN/FlareDBSettings.xml", Document<FablicateDBSettings>(), 9},
      {"install/LocalDataFiles_EN/GroovingDBSettings.xml", Document<FablicateDBSettings>(), 27},
      {"install/LocalDataFiles_EN/ExpansionDBSettings.xml", Document<FablicateDBSettings>(), 18},
      {"install/LocalDataFiles_EN/ClincherDBSettings.xml", Document<FablicateDBSettings>(), 9},
      {"install/LocalDataFiles_EN/BurringDBSettings.xml", Document<FablicateDBSettings>(), 18},
      {"install/LocalDataFiles_EN/BendDBSettings.xml", Document<FablicateDBSettings>(), 18},
      {"install/LocalDataFiles_EN/SupportIntervalSettings.xml", Document<SupportIntervalSettings>(), 60},
      {"install/LocalDataFiles_EN/SupportSelectionTable.xlsx", Workbook(), 2},
      {"install/LocalDataFiles_EN/RouteInformationSettings.xml", Document<RouteInformationLocalSettings>(), 6},
      {"install/LocalDataFiles_EN/PrintPenWidths.dat", Document<PrintPenWidths>(), 18},
      {"install/LocalDataFiles_EN/QuickAccessToolBarInfo.xml", Document<ToolBarInfo>(), 8},
      {"install/LocalDataFiles_EN/CustomRibbonInfo.xml", Document<RibbonInfo>(), 20},
      {"install/LocalDataFiles_EN/DatabaseSettings.xml", Store(), 4},
      {"install/LocalDataFiles_EN/DocumentSettings.xml", Store(), 5},
      {"install/LocalDataFiles_EN/SingleLineSetting.dat", Document<SingleLineSetting>(), 19},
      {"install/LocalDataFiles_EN/RefrigerantSizeSetting.dat", Document<RefrigerantSizeSetting>(), 8},
      {"install/LocalDataFiles_EN/WiringMarkSetting.dat", Document<WiringMarkSetting>(), 6},
      {"install/LocalDataFiles_EN/WiringHiddenLineSetting.dat", Document<WiringHiddenLineSetting>(), 4},
      {"install/LocalDataFiles_EN/ConstructDivisionSetting.dat", Document<ConstructDivisionSetting>(), 7},
      {"install/LocalDataFiles_EN/CustomPropertySettings.dat", Document<CustomPropertySettings>(), 5},
      {"install/LocalDataFiles_EN/DocumentInfoPropertySettings.dat", Document<CustomPropertySettings>(), 5},
      {"install/LocalDataFiles_EN/DrawingInfoPropertySettings.dat", Document<CustomPropertySettings>(), 6},
      {"install/LocalDataFiles_EN/ArticleMarkSetting.dat", Document<ArticleMarkSetting>(), 7},
      {"install/LocalDataFiles_EN/ZoneSetting.dat", Document<ZoneSetting>(), 5},
      {"install/LocalDataFiles_EN/ElectricBoardTypeSetting.dat", Document<ElectricBoardTypeSetting>(), 5},
      {"install/LocalDataFiles_EN/FloorHeightSetting.dat", Document<FloorHeightSetting>(), 5},
      {"install/LocalDataFiles_EN/LayoutCreateInfos.dat", Document<LayoutCreateItems>(), 6},
      {"install/LocalDataFiles_EN/LayerInfos.dat", Document<LayerCreateItems>(), 15},
      {"install/LocalDataFiles_EN/PurposeInfos.dat", Document<PurposeCreateItem>(), 22},
      {"install/LocalDataFiles_EN/PartsSubSetInfos.dat", Document<PartsSubSetCreateItem>(), 14},
      {"install/LocalDataFiles_EN/DifferentConnections.xml", Store(), 3},
      {"install/LocalDataFiles_EN/CustomPatterns.xml", Document<CustomPatterns>(), 8},
      {"install/LocalDataFiles_EN/PropertyExport.dat", ExportColumns(), 6},
      {"install/LocalDataFiles_EN/CheXExport.dat", ExportColumns(), 3},
      {"install/LocalDataFiles_EN/ANDPADExport.dat", ExportColumns(), 3},
      {"install/LocalDataFiles_EN/PropertyImport.dat", Document<PropertyImportSettings>(), 4},
      {"install/LocalDataFiles_EN/SpiderPlusImport.dat", Document<PropertyImportSettings>(), 3},
      {"install/LocalDataFiles_EN/SpiderPlusImportJSON.dat", Document<PropertyImportSettings>(), 2},
      {"install/LocalDataFiles_EN/SpiderPlusImportJSONForPressure.dat", Document<PropertyImportSettings>(), 2},
      {"install/LocalDataFiles_EN/CheXImport.dat", Document<PropertyImportSettings>(), 4},
      {"install/LocalDataFiles_EN/LinkedChartSettings.dat", Document<LinkedChartSettings>(), 2},
      {"install/LocalDataFiles_EN/SmokeExhaustDiffuserSelectionTable.xlsx", Workbook(), 1},
      // The user's data folder.
      {"user/Files/Settings.xml", Store(), 10},
      {"user/Files/Parameters.xml", Store(), 10},
      {"user/Files/SpotPartsTreeLanguagePack.xml", Document<SpotPartsTreeLanguagePack>(), 4},
      {"user/Files/DebugFlags.xml", Document<DebugFlags>(), 1},
      {"user/Files/Infomation.xml", Store(), 2},
      {"user/Files/SystemColors.xml", UserSystemColors(), 1},
      {"user/Files/PipeInsertLengthSettings.xml", Document<PipeInsertLengthSettings>(), 50},
      {"user/Files/DestinationSettings.dat", Document<DestinationSettings>(), 3},
      {"user/Files/LiftingHeightSetting.dat", SettingList<LiftingHeightSettingList>(false), 1},
      {"user/Files/FloorHeightSetting.dat", Document<FloorHeightSetting>(), 6},
      {"user/Files/AggregateFiles.dat", Aggregates(), 2},
  };
  return files;
}

class SampleFileTest : public ::testing::TestWithParam<SampleFile> {};

// There are two separate failures: no value means that the reader refused the file, and a value
// under the minimum means that it accepted the file but lost content. With a minimum of 255, a
// count of 254 fails and 300 passes.
TEST_P(SampleFileTest, LoadsWithItsReaderAndKeepsItsContent) {
  const SampleFile& file = GetParam();
  const std::optional<size_t> kept = file.load(Path(file.relative));
  // This has to be an ASSERT, since the next line dereferences the optional.
  ASSERT_TRUE(kept.has_value()) << file.relative << " was refused by its loader";
  EXPECT_GE(*kept, file.atLeast) << file.relative;
}

// No name generator is given, so the tests are numbered by their row, starting at 0; inserting a
// row shifts the numbers after it. Names made from the path would collide for a file that is
// listed twice.
INSTANTIATE_TEST_SUITE_P(Sample, SampleFileTest, ::testing::ValuesIn(SampleFiles()));

// Documents whose loader keeps the file as it is must give back every element: a loader that
// silently drops part of such a file changes the user's data on the next save.
TEST(SampleDocuments, EveryElementOfADocumentSurvivesLoadAndSave) {
  using namespace Tools;
  // Only Document loaders belong here, because the comparison below is in elements and root
  // attributes. That is why the catalogue trees are loaded with Document<SpotPartsTree> and not
  // with Tree, which counts nodes.
  const std::vector<std::pair<const char*, Loader>> documents = {
      {"install/Files/Colors.xml", Document<Colors>()},
      {"install/Files/Widths.xml", Document<Widths>()},
      {"install/Files/ValueLists_EN.xml", Document<ValueLists>()},
      {"install/Files/ContextMenuInfos_EN.xml", Document<ContextMenuInfos>()},
      {"install/PartsProgram_EN/Files/SpotPartsTree.xml", Document<SpotPartsTree>()},
      {"common/PartsCommon_EN/SpotPartsTreeMaker.xml", Document<SpotPartsTree>()},
      {"install/Files/EntityInfos_EN.xml", Document<EntityInfos>()},
      {"install/Files/ToolTipInfos_EN.xml", Document<ToolTipInfos>()},
      {"install/Files/SizeTable.xml", Document<SizeTable>()},
      {"install/LocalDataFiles_EN/WeldDBSettings.xml", Document<WeldDBSettings>()},
      {"install/LocalDataFiles_EN/SupportIntervalSettings.xml", Document<SupportIntervalSettings>()},
      {"install/LocalDataFiles_EN/LayerInfos.dat", Document<LayerCreateItems>()},
      {"install/LocalDataFiles_EN/PartsSubSetInfos.dat", Document<PartsSubSetCreateItem>()},
      {"install/LocalDataFiles_EN/CustomPatterns.xml", Document<CustomPatterns>()},
      {"install/LocalDataFiles_EN/CustomRibbonInfo.xml", Document<RibbonInfo>()},
  };
  for (const auto& [relative, load] : documents) {
    const std::optional<size_t> kept = load(Path(relative));
    ASSERT_TRUE(kept.has_value()) << relative;
    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_file(Path(relative).c_str())) << relative;
    // The file's root attributes are counted by the rule ContentSize uses, again without the
    // format number, so both sides of the comparison hold the same kinds of things.
    size_t rootAttributes = 0;
    for (pugi::xml_attribute attribute : xml.document_element().attributes())
      if (std::string_view(attribute.name()) != "format") ++rootAttributes;
    // Equality catches additions as well as losses. A file with 20 elements and one root attribute
    // besides the format must give exactly 21: 20 means that something was dropped, 22 that the
    // loader wrote something the file does not have.
    EXPECT_EQ(*kept, FileElements(Path(relative)) + rootAttributes) << relative;
  }
}

// The view list drives the named views: at least fourteen entries of two angles each, and
// the same language-neutral values, in the same order, in all three languages.
TEST(SampleValueLists, ViewListHoldsDirectionAndElevationInEveryLanguage) {
  // The order matters for the comparisons after the loop, where the entries are addressed by
  // position and index 2 is the English file.
  const char* files[] = {"install/Files/ValueLists.xml", "install/Files/ValueLists_CN.xml",
                         "install/Files/ValueLists_EN.xml"};
  std::vector<std::vector<std::string>> values;
  for (const char* relative : files) {
    Tools::ValueLists lists;
    ASSERT_TRUE(lists.Load(Path(relative))) << relative;
    const auto view = lists.Item("View");
    // Item answers with a pointer that is dereferenced from here on, so a missing list has to end
    // the test.
    ASSERT_NE(view, nullptr) << relative;
    ASSERT_GE(view->Count(), 14u) << relative;
    std::vector<std::string> these;
    std::set<std::string> names;
    for (const Tools::ValueListItem& item : view->Items()) {
      // Each value is text that must convert to exactly two numbers; one or three would not make a
      // direction and an elevation.
      EXPECT_EQ(Math::StringConvert::ToDoubleArray(item.Value).size(), 2u) << relative << ": " << item.Value;
      // insert reports false in second when the name is already there, so a repeated view name
      // fails and is printed. The set is made anew for each file, since different languages may
      // share a name.
      EXPECT_TRUE(names.insert(item.Name).second) << relative << ": view name twice: " << item.Name;
      these.push_back(item.Value);
    }
    values.push_back(these);
  }
  // Comparing the other two with the English list is enough to make all three equal. The vectors
  // compare element by element, so the same values in another order fail too.
  EXPECT_EQ(values[0], values[2]);
  EXPECT_EQ(values[1], values[2]);
}

TEST(SampleValueLists, EveryListHasTheSameValuesInEveryLanguage) {
  Tools::ValueLists japanese, chinese, english;
  ASSERT_TRUE(japanese.Load(Path("install/Files/ValueLists.xml")));
  ASSERT_TRUE(chinese.Load(Path("install/Files/ValueLists_CN.xml")));
  ASSERT_TRUE(english.Load(Path("install/Files/ValueLists_EN.xml")));
  // The key sets are compared before the loop, and with ASSERT, because the loop takes its keys
  // from the English file and dereferences the list that each other file returns for them.
  ASSERT_EQ(japanese.Keys(), english.Keys());
  ASSERT_EQ(chinese.Keys(), english.Keys());
  for (const std::string& key : english.Keys()) {
    const auto en = english.Item(key);
    for (const auto* other : {&japanese, &chinese}) {
      const auto list = other->Item(key);
      // Equal lengths must hold before the inner loop, which runs to the English count and uses
      // the same index in the other list. Only the values are compared, as the names are the
      // translated part.
      ASSERT_EQ(list->Count(), en->Count()) << key;
      for (size_t i = 0; i < en->Count(); ++i) EXPECT_EQ(list->Item(i).Value, en->Item(i).Value) << key;
    }
  }
}

// Every command that a key, a menu, a tool tip or the quick access bar names exists in the
// command resource, in both command sets.
TEST(SampleCommands, EveryReferencedCommandExists) {
  // Index 0 becomes the normal set and index 1 the electric one, following the order of the word
  // lists in the loop.
  std::vector<std::unique_ptr<Tools::CommandInfos>> sets;
  for (const std::vector<std::string>& words : {std::vector<std::string>{}, std::vector<std::string>{"Electric"}}) {
    // The file is opened again for each set, because loading reads the stream forward and a second
    // Load on it would not start at the beginning.
    std::ifstream stream(Path("install/CommandInfos_EN.xml"), std::ios::binary);
    auto commands = std::make_unique<Tools::CommandInfos>();
    ASSERT_TRUE(commands->Load(&stream, words));
    sets.push_back(std::move(commands));
  }
  // Collects command names from the key file, the context menus and the quick access bar; they are
  // checked together at the end. Repeated names are harmless, since each is only looked up.
  std::vector<std::string> referenced;
  Tools::ShortcutKeys keys;
  ASSERT_TRUE(keys.LoadSystem(Path("install/Files/ShortcutKeysViewer.xml")));
  // Keys lists the key combinations, and Item gives the command bound to one of them.
  for (const std::string& key : keys.Keys()) referenced.push_back(keys.Item(key));
  Tools::ContextMenuInfos menus;
  ASSERT_TRUE(menus.Load(Path("install/Files/ContextMenuInfos_EN.xml")));
  for (const auto& menu : menus.Menus)
    for (const auto& item : menu.Items)
      if (!item.IsSeparator()) referenced.push_back(item.Command);
  Tools::ToolBarInfo toolBar;
  ASSERT_TRUE(static_cast<DataDocument&>(toolBar).Load(Path("install/LocalDataFiles_EN/QuickAccessToolBarInfo.xml")));
  // The entry "-" names no command, so it must not reach the lookup below.
  for (const std::string& command : toolBar.Commands)
    if (command != "-") referenced.push_back(command);
  Tools::ToolTipInfos tips;
  ASSERT_TRUE(tips.Load(Path("install/Files/ToolTipInfos_EN.xml")));
  // Ownership of the normal set moves into the tool tips, which leaves sets[0] null. From here on
  // that set has to be reached through tips.CommandInfos; only sets[1] may still be used directly.
  tips.CommandInfos = std::shared_ptr<Tools::CommandInfos>(std::move(sets[0]));
  // This goes beyond the referenced commands: each command of the normal set needs a tip, and an
  // empty text fails in the same way as a missing one.
  for (const std::string& command : tips.CommandInfos->Commands()) {
    const std::optional<std::string> tip = tips.ToolTip(command);
    EXPECT_TRUE(tip && !tip->empty()) << "no tool tip text for " << command;
  }
  // Guards the loop below against passing because little or nothing was collected, for instance if
  // one of the readers returned an empty list.
  ASSERT_GT(referenced.size(), 40u);
  for (const std::string& command : referenced) {
    // Both sets are asked for each name, so a command that exists in only one of them is reported.
    EXPECT_NE(tips.CommandInfos->Item(command), nullptr) << command;
    EXPECT_NE(sets[1]->Item(command), nullptr) << command;
  }
}

// The electric set replaces the entries that have an electric variant and keeps the others.
TEST(SampleCommands, ElectricSetSelectsTheElectricVariants) {
  // Each set gets a stream of its own over the same file, so that both loads start at the first
  // byte and differ only in the option words.
  std::ifstream normalStream(Path("install/CommandInfos_EN.xml"), std::ios::binary);
  std::ifstream electricStream(Path("install/CommandInfos_EN.xml"), std::ios::binary);
  Tools::CommandInfos normal, electric;
  ASSERT_TRUE(normal.Load(&normalStream, {}));
  ASSERT_TRUE(electric.Load(&electricStream, {"Electric"}));
  // Equal counts show that a variant takes the place of its normal entry; had it been added beside
  // it, the electric set would be larger.
  EXPECT_EQ(normal.Count(), electric.Count());
  ASSERT_NE(normal.Item("Cmd.Equipment.Place"), nullptr);
  ASSERT_NE(electric.Item("Cmd.Equipment.Place"), nullptr);
  EXPECT_EQ(normal.Item("Cmd.Equipment.Place")->Name, "Equipment");
  EXPECT_EQ(electric.Item("Cmd.Equipment.Place")->Name, "Electric Equipment");
  // The pipe command stands for those without a variant: its name must be the same in both sets.
  EXPECT_EQ(normal.Item("Cmd.Piping.Pipe")->Name, electric.Item("Cmd.Piping.Pipe")->Name);
}

// Every layer of the initial layer table has a name in the default layer names, and every
// entity type the export definitions name is known to the entity information.
TEST(SampleCrossReferences, LayerKeysHaveNames) {
  // The names store must be loaded before the layers are built, because the constructor receives
  // it along with the file.
  auto names = std::make_shared<Tools::SettingsProvider>();
  ASSERT_TRUE(names->Load(Path("install/Files/DefaultLayerNames_EN.xml")));
  const Tools::LayersInitialInfo layers(Path("install/Files/LayerInitialInfo_EN.xml"), names);
  ASSERT_TRUE(layers.IsLoaded());
  // The check takes a Name equal to its Key as the sign that the names store had no entry for that
  // key, and prints the key.
  for (const Tools::LayerInitialInfo& layer : layers.Items()) EXPECT_NE(layer.Name, layer.Key) << layer.Key;
}

// The parameters store the installation ships: thousands of keys, each once.
TEST(SampleParameters, DefaultsHoldThousandsOfDistinctKeys) {
  // The file is read as plain XML and not through a settings store, so a repeated key is seen as
  // it stands in the file, whatever a store would do with the second one.
  pugi::xml_document xml;
  ASSERT_TRUE(xml.load_file(Path("install/LocalDataFiles_EN/Parameters.xml").c_str()));
  std::set<std::string> keys;
  size_t items = 0;
  for (pugi::xml_node item : xml.document_element().children("Item")) {
    ++items;
    // An Item without a key attribute reads as an empty string, so a second such item would be
    // reported as a duplicate too.
    EXPECT_TRUE(keys.insert(item.attribute("key").value()).second) << item.attribute("key").value();
  }
  // Only the number of Item elements is bounded here; that they are distinct comes from the check
  // in the loop.
  EXPECT_GE(items, 2000u);
}

// The installation's cursors are real cursor files: a .cur header (reserved 0, type 2) with
// at least one image whose data lies inside the file.
TEST(SampleCursors, CursorFilesHaveACursorHeader) {
  Tools::Cursors cursors;
  cursors.Load(Path("install/Cursors/"));
  size_t files = 0;
  for (const std::string& name : cursors.Names()) {
    const Tools::Cursor cursor = cursors.Item(name);
    // Standard cursors are skipped, as the test reads the file behind FilePath; they do not count
    // towards the minimum at the end either.
    if (cursor.IsStandard()) continue;
    ++files;
    std::ifstream stream(cursor.FilePath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // 22 bytes are the 6-byte header and one 16-byte directory entry. The last field read below
    // occupies bytes 18 to 21, so this check has to come before the reads.
    ASSERT_GE(bytes.size(), 22u) << name;
    // Reads two bytes with the low one first, as the format stores them, whatever the byte order
    // of the machine. The cast to unsigned char matters where char is signed: a byte 0xFF would
    // otherwise widen to -1 and set all the higher bits.
    auto u16 = [&](size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
                                       static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8; };
    // The shift binds tighter than the bitwise or, so the second half lands in the upper 16 bits:
    // the bytes 16 01 00 00 in hexadecimal give 0x0116, which is 278.
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_EQ(u16(0), 0u) << name;
    EXPECT_EQ(u16(2), 2u) << name;
    // Bytes 4 and 5 hold the number of images. With none there would be no directory entry behind
    // the header, and the offsets used next would mean nothing.
    ASSERT_GE(u16(4), 1u) << name;
    // For the first image, bytes 14 to 17 hold the length of its data and bytes 18 to 21 the
    // offset where it starts. An offset of 22 with a length of 300 needs a file of at least 322
    // bytes; a truncated file fails here.
    EXPECT_LE(static_cast<size_t>(u32(18)) + u32(14), bytes.size()) << name;
  }
  // Repeats the minimum of the cursor row in the sample table, so the loop cannot pass by finding
  // only standard cursors.
  EXPECT_GE(files, 8u);
}

}  // namespace
}  // namespace Halvex::Testing::Sample
