/*
 * Supplies in-memory test data through one template, Sample<T>, keyed on the document class. Each
 * specialization pairs Filled(), which returns an object built field by field, with Malformed(),
 * which returns complete XML texts that Root assembles. A test templated on the class can
 * therefore take both halves from Sample<T> without naming a field. Each call builds new objects
 * and strings, so a test may change what it receives without affecting another. The malformed
 * texts are still well-formed XML, so a refusal has to come from the loader's own checks on
 * elements and attributes, not from the XML syntax.
 */
#pragma once
// One filled sample per document-data class and the texts its loader must reject, shared
// by the round-trip and failure tests.

#include <string>
#include <vector>

#include "halvex/tools/documentdata/ArticleMarkSetting.h"
#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "halvex/tools/documentdata/CustomPatterns.h"
#include "halvex/tools/documentdata/CustomPropertySettings.h"
#include "halvex/tools/documentdata/DataLinkSettings.h"
#include "halvex/tools/documentdata/ElectricBoardTypeSetting.h"
#include "halvex/tools/documentdata/LayerCreateItems.h"
#include "halvex/tools/documentdata/LayoutCreateItems.h"
#include "halvex/tools/documentdata/LiftingHeightSettingList.h"
#include "halvex/tools/documentdata/LinkedChartSettings.h"
#include "halvex/tools/documentdata/PartsSubSetCreateItem.h"
#include "halvex/tools/documentdata/PressureLossCoefficientsSettingList.h"
#include "halvex/tools/documentdata/PropertyImportSettings.h"
#include "halvex/tools/documentdata/PurposeCreateItem.h"
#include "halvex/tools/documentdata/RefrigerantSizeSetting.h"
#include "halvex/tools/documentdata/RibbonInfo.h"
#include "halvex/tools/documentdata/SingleLineSetting.h"
#include "halvex/tools/documentdata/ToolBarInfo.h"
#include "halvex/tools/documentdata/WiringHiddenLineSetting.h"
#include "halvex/tools/documentdata/WiringMarkSetting.h"
#include "halvex/tools/documentdata/ZoneSetting.h"

namespace Halvex::Tools::Samples {

// Declared but not defined, so asking for the sample of a class without a specialization stops at
// compile time instead of running a test on empty data.
template <class T>
struct Sample;

// Wraps content in the document's root element.
inline std::string Root(const std::string& name, const std::string& attributes, const std::string& content) {
  // Parts are joined as they stand, with no escaping. A non-empty attributes text must begin with
  // a space because it directly follows format="1": " gap=\"-1\"" gives format="1" gap="-1".
  // Without the space the text would be broken XML and would be refused for the wrong reason.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><" + name + " format=\"1\"" + attributes + ">" + content + "</" +
         name + ">";
}

template <>
struct Sample<ToolBarInfo> {
  static ToolBarInfo Filled() {
    ToolBarInfo info;
    // The "-" entry sits in the same list as the command ids, so a round trip has to keep both the
    // entry and its position.
    info.Commands = {"Cmd.File.Save", "-", "Cmd.Edit.Undo"};
    info.ShowBelowRibbon = true;
    return info;
  }
  static std::vector<std::string> Malformed() {
    // A command that carries no attribute, and a boolean spelled "yes".
    return {Root("ToolBarInfo", "", "<Command/>"), Root("ToolBarInfo", " showBelowRibbon=\"yes\"", "")};
  }
};

template <>
struct Sample<RibbonInfo> {
  static RibbonInfo Filled() {
    RibbonInfo info;
    info.Minimized = true;
    // "Edit" has no commands and "Hidden" has no groups, so empty lists at both levels must
    // survive saving. The braces fill members by position, which means that reordering members in
    // the class changes what these values mean.
    info.Tabs = {{"Duct", true, {{"Draw", {"Cmd.Duct.Rect", "Cmd.Duct.Round"}}, {"Edit", {}}}}, {"Hidden", false, {}}};
    return info;
  }
  static std::vector<std::string> Malformed() {
    // Two tabs with the same name, then a group without a name. The second fault lies one level
    // down, so the failure must travel from the nested element up to the result of the whole load.
    return {Root("RibbonInfo", "", "<Tab name=\"A\"/><Tab name=\"A\"/>"),
            Root("RibbonInfo", "", "<Tab name=\"A\"><Group/></Tab>")};
  }
};

template <>
struct Sample<SingleLineSetting> {
  static SingleLineSetting Filled() {
    SingleLineSetting setting;
    setting.LineWidth = 0.5;
    setting.DrawFlowArrows = false;
    setting.ArrowSize = 1.75;
    // The negative pen color is a legal value here, so a range check on it must not start at zero.
    setting.Styles = {{"Supply air", 4, "Dashed"}, {"Chilled water supply", -3, "Continuous"}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // "2mm" begins with a valid number. A parser that stops at the first foreign character would
    // read 2 and accept it, so the whole text has to be consumed. The pen color 40000 further down
    // is a proper integer and is refused for its size, not its form.
    return {Root("SingleLineSetting", " lineWidth=\"0\"", ""), Root("SingleLineSetting", " arrowSize=\"2mm\"", ""),
            // "nan" reads as a number, and a width that is not above zero is refused.
            Root("SingleLineSetting", " lineWidth=\"nan\"", ""),
            Root("SingleLineSetting", "", "<Style purpose=\"A\"/><Style purpose=\"A\"/>"),
            Root("SingleLineSetting", "", "<Style purpose=\"A\" penColor=\"40000\"/>")};
  }
};

template <>
struct Sample<RefrigerantSizeSetting> {
  static RefrigerantSizeSetting Filled() {
    RefrigerantSizeSetting setting;
    setting.Refrigerant = "R410A";
    // Capacities rise from 5.6 to 14.0, the order the loader insists on. Pipe sizes are strings,
    // so "12.7" comes back as the same text without number formatting.
    setting.Sizes = {{5.6, "12.7", "6.35"}, {14.0, "15.88", "9.52"}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // In order: no refrigerant, a capacity that is not a number, capacities falling from 14 to 5,
    // and a missing liquid pipe. NaN makes every ordering comparison false, so a test such as
    // "value <= previous" would let it pass; the check has to demand "value > previous" instead.
    return {Root("RefrigerantSizeSetting", "", ""),
            Root("RefrigerantSizeSetting", " refrigerant=\"R32\"",
                 "<Size maxCapacity=\"nan\" gasPipe=\"a\" liquidPipe=\"b\"/>"),
            Root("RefrigerantSizeSetting", " refrigerant=\"R32\"",
                 "<Size maxCapacity=\"14\" gasPipe=\"a\" liquidPipe=\"b\"/><Size maxCapacity=\"5\" gasPipe=\"a\" "
                 "liquidPipe=\"b\"/>"),
            Root("RefrigerantSizeSetting", " refrigerant=\"R32\"", "<Size maxCapacity=\"5\" gasPipe=\"a\"/>")};
  }
};

template <>
struct Sample<WiringMarkSetting> {
  static WiringMarkSetting Filled() {
    WiringMarkSetting setting;
    setting.TickLength = 1.5;
    setting.TextHeight = 3;
    setting.ShowConductorTicks = false;
    // The second mark has an empty text, which must come back as empty and not as a failure.
    setting.Marks = {{"VVF2.0-3C", "2.0-3C", 3}, {"IV1.6", "", 1}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // Zero conductors is refused while Filled uses 1, so the lower limit lies exactly between
    // them.
    return {Root("WiringMarkSetting", "", "<Mark cableType=\"A\" conductors=\"0\"/>"),
            Root("WiringMarkSetting", " textHeight=\"-1\"", "")};
  }
};

template <>
struct Sample<WiringHiddenLineSetting> {
  static WiringHiddenLineSetting Filled() {
    WiringHiddenLineSetting setting;
    setting.Enabled = false;
    // The style is stored as a name, so the malformed "Zigzag" is refused as an unknown name, not
    // as a number out of range.
    setting.Style = WiringCrossingStyle::Jump;
    setting.Gap = 0.8;
    setting.HideBehindRoutes = true;
    return setting;
  }
  static std::vector<std::string> Malformed() {
    return {Root("WiringHiddenLineSetting", " style=\"Zigzag\"", ""), Root("WiringHiddenLineSetting", " gap=\"-1\"", "")};
  }
};

template <>
struct Sample<ConstructDivisionSetting> {
  static ConstructDivisionSetting Filled() {
    ConstructDivisionSetting setting;
    setting.Divisions = {{"Plumbing", "P", 4}, {"HVAC", "H", 5}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // With version 2 a division needs a code, and codes must be unique even when the names differ:
    // "A" and "B" both use "X". The last two texts show that the version itself is checked, since
    // 0 and a word are refused although the content is empty. This attribute is separate from the
    // format="1" that Root writes.
    return {Root("ConstructDivisionSetting", " version=\"2\"", "<Division name=\"Plumbing\"/>"),
            Root("ConstructDivisionSetting", " version=\"2\"",
                 "<Division name=\"A\" code=\"X\"/><Division name=\"B\" code=\"X\"/>"),
            Root("ConstructDivisionSetting", " version=\"0\"", ""),
            Root("ConstructDivisionSetting", " version=\"two\"", "")};
  }
};

template <>
struct Sample<ArticleMarkSetting> {
  static ArticleMarkSetting Filled() {
    ArticleMarkSetting setting;
    setting.TextHeight = 3.0;
    setting.Separator = "/";
    setting.Digits = 4;
    // Each rule refers to a division by its code, and the start numbers 1 and 100 show that
    // numbering need not begin at 1.
    setting.Rules = {{"P", "PL", 1}, {"H", "AC", 100}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // With version 5 a rule must carry divisionCode; one that has only division is refused. A code
    // may have one rule only, and neither zero digits nor a negative start number is accepted.
    return {Root("ArticleMarkSetting", " version=\"5\" digits=\"0\"", ""),
            Root("ArticleMarkSetting", " version=\"5\"", "<Rule division=\"Plumbing\"/>"),
            Root("ArticleMarkSetting", " version=\"5\"", "<Rule divisionCode=\"P\"/><Rule divisionCode=\"P\"/>"),
            Root("ArticleMarkSetting", " version=\"5\"", "<Rule divisionCode=\"P\" startNumber=\"-1\"/>")};
  }
};

template <>
struct Sample<CustomPropertySettings> {
  static CustomPropertySettings Filled() {
    CustomPropertySettings settings;
    // Defaults are held as text whatever the property type, and an empty default is legal even for
    // an Integer property.
    settings.Properties = {{"Maker", CustomPropertyType::Text, "ACME", true},
                           {"Flow", CustomPropertyType::Number, "1.25", true},
                           {"Floor", CustomPropertyType::Integer, "", false},
                           {"Insulated", CustomPropertyType::Boolean, "true", true}};
    return settings;
  }
  static std::vector<std::string> Malformed() {
    // A default has to parse as its declared type: "1.5" is no integer and "yes" is no boolean. An
    // unknown type name and a repeated property name are refused as well.
    return {Root("CustomPropertySettings", "", "<Property name=\"A\" type=\"Integer\" default=\"1.5\"/>"),
            Root("CustomPropertySettings", "", "<Property name=\"A\" type=\"Boolean\" default=\"yes\"/>"),
            Root("CustomPropertySettings", "", "<Property name=\"A\" type=\"Date\"/>"),
            Root("CustomPropertySettings", "", "<Property name=\"A\"/><Property name=\"A\"/>")};
  }
};

template <>
struct Sample<ZoneSetting> {
  static ZoneSetting Filled() {
    ZoneSetting setting;
    setting.ShowZoneNames = false;
    setting.LabelHeight = 5;
    setting.Zones = {{"North wing", "N", 3}, {"South wing", "S", 1}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // A zone code does not stand in for the missing name.
    return {Root("ZoneSetting", " labelHeight=\"0\"", ""), Root("ZoneSetting", "", "<Zone code=\"N\"/>")};
  }
};

template <>
struct Sample<ElectricBoardTypeSetting> {
  static ElectricBoardTypeSetting Filled() {
    ElectricBoardTypeSetting setting;
    setting.Types = {{"Lighting panel", "L", 100, 1}, {"Power panel", "P", 400, 3}};
    return setting;
  }
  static std::vector<std::string> Malformed() {
    // Two phases is refused although Filled uses both 1 and 3, so a plain range check from 1 to 3
    // is not enough.
    return {Root("ElectricBoardTypeSetting", "", "<BoardType name=\"A\" phases=\"2\"/>"),
            Root("ElectricBoardTypeSetting", "", "<BoardType name=\"A\" voltage=\"0\"/>")};
  }
};

template <>
struct Sample<LiftingHeightSettingList> {
  static LiftingHeightSettingList Filled() {
    LiftingHeightSettingList list;
    // Entries are held by shared pointer and marked as not coming from the installation. Save
    // leaves installation entries out, so a mark of true would drop them from the round trip.
    list.Settings = {std::make_shared<LiftingHeightSetting>(LiftingHeightSetting{"Office", 50, 0.2, 1.2, false}),
                     std::make_shared<LiftingHeightSetting>(LiftingHeightSetting{"Hotel", 70, 0.5, 1.0, false})};
    // Names the second entry on purpose of contrast: the current entry falls back to the first
    // when no name matches, so naming the first would look the same as a lost name.
    list.CurrentName = "Hotel";
    return list;
  }
  static std::vector<std::string> Malformed() {
    // A safety factor of 0.9 is refused while Filled holds 1.0. Names must be unique within one
    // file; the same name in two files is a different case, an override.
    return {Root("LiftingHeightSettingList", "", "<Setting name=\"A\" safetyFactor=\"0.9\"/>"),
            Root("LiftingHeightSettingList", "", "<Setting name=\"A\"/><Setting name=\"A\"/>")};
  }
};

template <>
struct Sample<PressureLossCoefficientsSettingList> {
  static PressureLossCoefficientsSettingList Filled() {
    PressureLossCoefficientsSettingList list;
    PressureLossCoefficientsSetting duct{"Duct", {{"Elbow90", 0.25}, {"TeeBranch", 1.1}}, false};
    // A setting without coefficients is valid and must keep its place in the list.
    PressureLossCoefficientsSetting empty{"Empty", {}, false};
    list.Settings = {std::make_shared<PressureLossCoefficientsSetting>(duct),
                     std::make_shared<PressureLossCoefficientsSetting>(empty)};
    list.CurrentName = "Duct";
    return list;
  }
  static std::vector<std::string> Malformed() {
    // A negative zeta, then one fitting given twice inside a single setting.
    return {Root("PressureLossCoefficientsSettingList", "",
                 "<Setting name=\"A\"><Coefficient fitting=\"E\" zeta=\"-0.1\"/></Setting>"),
            Root("PressureLossCoefficientsSettingList", "",
                 "<Setting name=\"A\"><Coefficient fitting=\"E\" zeta=\"1\"/><Coefficient fitting=\"E\" "
                 "zeta=\"2\"/></Setting>")};
  }
};

template <>
struct Sample<LayoutCreateItems> {
  static LayoutCreateItems Filled() {
    LayoutCreateItems items;
    items.Sets = {{"Standard", {{"1F plan", "A1", 100}, {"Sections", "A3", 50}}}, {"Empty", {}}};
    // Selects the set without layouts, so an empty set has to remain selectable.
    items.SelectedIndex = 1;
    return items;
  }
  static std::vector<std::string> Malformed() {
    // The index must be a number, but it is not refused for pointing past the sets: an index of 5
    // loads with the sample's sets.
    return {Root("LayoutCreateItems", "", "<Set name=\"A\"><Layout name=\"x\" scale=\"0\"/></Set>"),
            Root("LayoutCreateItems", " selectedIndex=\"first\"", "")};
  }
};

template <>
struct Sample<LayerCreateItems> {
  static LayerCreateItems Filled() {
    LayerCreateItems items;
    // The two flags are opposite in each layer, and reversed between the layers, so swapping them
    // on save or load cannot go unnoticed.
    items.Sets = {{"Mechanical", {{"Duct", 4, "Continuous", true, false}, {"Hidden", 8, "Dashed", false, true}}}};
    items.SelectedIndex = 0;
    return items;
  }
  static std::vector<std::string> Malformed() {
    // Layer names are unique within their set, and "2" is not accepted as a boolean.
    return {Root("LayerCreateItems", "", "<Set name=\"A\"><Layer name=\"L\"/><Layer name=\"L\"/></Set>"),
            Root("LayerCreateItems", "", "<Set name=\"A\"><Layer name=\"L\" locked=\"2\"/></Set>")};
  }
};

template <>
struct Sample<PurposeCreateItem> {
  static PurposeCreateItem Filled() {
    PurposeCreateItem item;
    item.Purposes = {{"Supply air", "SA", PurposeCategory::Duct, 4, "Continuous"},
                     {"Lighting", "L", PurposeCategory::Electric, 2, "Dashed"}};
    return item;
  }
  static std::vector<std::string> Malformed() {
    return {Root("PurposeCreateItem", "", "<Purpose name=\"A\" category=\"Gas\"/>")};
  }
};

template <>
struct Sample<PartsSubSetCreateItem> {
  // Without the different-connections store: that one never goes through the item's file.
  static PartsSubSetCreateItem Filled() {
    PartsSubSetCreateItem item;
    // "Any" has an empty purpose and no parts; both must load back as empty.
    item.SubSets = {{"Steel pipe screwed", "Chilled water supply", {"SGP-90L", "SGP-TEE"}}, {"Any", "", {}}};
    return item;
  }
  static std::vector<std::string> Malformed() {
    return {Root("PartsSubSetCreateItem", "", "<SubSet name=\"A\"><Part/></SubSet>")};
  }
};

template <>
struct Sample<CustomPatterns> {
  static CustomPatterns Filled() {
    CustomPatterns patterns;
    // The three dash lists cover no dashes, a positive and negative pair, and a leading zero. The
    // fifth number of each line, the Y offset, is never 0, because such a line is refused.
    patterns.Patterns = {{"Brick", "running bond", {{0, 0, 0, 0, 6.35, {}}, {90, 0, 0, 6.35, 12.7, {6.35, -6.35}}}},
                         {"Dots", "", {{45, 1.5, -2, 0.5, 3, {0, -3}}}}};
    return patterns;
  }
  static std::vector<std::string> Malformed() {
    // A pattern needs at least one line. In "1 x" the first dash is fine and the second is not, so
    // each item of the list has to be checked.
    return {Root("CustomPatterns", "", "<Pattern name=\"A\"/>"),
            Root("CustomPatterns", "", "<Pattern name=\"A\"><Line offsetY=\"0\"/></Pattern>"),
            Root("CustomPatterns", "", "<Pattern name=\"A\"><Line dashes=\"1 x\"/></Pattern>")};
  }
};

template <>
struct Sample<PropertyImportSettings> {
  static PropertyImportSettings Filled() {
    PropertyImportSettings settings;
    // By the XML rules a raw tab inside an attribute is read back as a space, so this value tests
    // that the delimiter is written in a form that survives.
    settings.Delimiter = "\t";
    settings.HeaderRows = 2;
    settings.KeyColumn = 3;
    settings.KeyProperty = "Tag";
    settings.OverwriteExisting = false;
    settings.Columns = {{0, "Maker"}, {5, "Flow"}};
    return settings;
  }
  static std::vector<std::string> Malformed() {
    // The delimiter must be a single character, and a source column may feed one property only:
    // index 1 is given to both "A" and "B".
    return {Root("PropertyImportSettings", " delimiter=\";;\"", ""),
            Root("PropertyImportSettings", "", "<Column index=\"1\" property=\"A\"/><Column index=\"1\" property=\"B\"/>"),
            Root("PropertyImportSettings", " headerRows=\"-1\"", "")};
  }
};

template <>
struct Sample<LinkedChartSettings> {
  static LinkedChartSettings Filled() {
    LinkedChartSettings settings;
    // The blank chart shows that an empty range is legal; only a range that is present has to have
    // the right form.
    settings.Charts = {{"Equipment list", "/data/equipment.xlsx", "Sheet1", "A1:F20", false}, {"Blank", "", "", "", true}};
    return settings;
  }
  static std::vector<std::string> Malformed() {
    // "A1-F20" lacks the colon, and "1A:F20" puts the row before the column.
    return {Root("LinkedChartSettings", "", "<Chart name=\"A\" range=\"A1-F20\"/>"),
            Root("LinkedChartSettings", "", "<Chart name=\"A\" range=\"1A:F20\"/>")};
  }
};

template <>
struct Sample<DataLinkSettings> {
  static DataLinkSettings Filled() {
    DataLinkSettings settings;
    // Both source kinds appear, and the Csv link leaves the sheet name empty.
    settings.Links = {{"Equipment", DataLinkSourceKind::Workbook, "/data/eq.xlsx", "Pumps", "Tag", "Id", true},
                      {"Rooms", DataLinkSourceKind::Csv, "/data/rooms.csv", "", "No", "RoomNo", false}};
    return settings;
  }
  static std::vector<std::string> Malformed() {
    return {Root("DataLinkSettings", "", "<Link name=\"A\" kind=\"Database\"/>")};
  }
};

}  // namespace Halvex::Tools::Samples
