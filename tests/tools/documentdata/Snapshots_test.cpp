// The three snapshot classes start with every field empty and carry the field types their
// users rely on.
#include <gtest/gtest.h>

#include <type_traits>

#include "halvex/tools/documentdata/LocalSettingsData.h"
#include "halvex/tools/documentdata/NewDocumentData.h"
#include "halvex/tools/documentdata/SharingDocumentData.h"

namespace Halvex::Tools {
namespace {

// Pins the field types and the initial state of three data holders whose fields are shared
// pointers. The compile-time half compares declared field types through Holds, so a listed field
// that changes its type stops the build before a test can run. The run-time half
// default-constructs a holder, turns its pointers into an array of bools and expects false
// throughout. A last test shows that copying a holder shares the objects it points to. The tests
// build their own holders and share no state, so their order does not matter.
template <class Field, class Expected>
constexpr bool Holds = std::is_same_v<Field, std::shared_ptr<Expected>>;

// Fields whose type is not the class of their own name.
static_assert(Holds<decltype(LocalSettingsData::LocalSettings), SettingsProvider>);
// decltype of a plain member name gives the declared type without needing an object. The match
// must be exact: a std::unique_ptr or a pointer to a derived class would fail.
static_assert(Holds<decltype(LocalSettingsData::QuickAccessToolBarInfo), ToolBarInfo>);
static_assert(Holds<decltype(LocalSettingsData::CustomRibbonInfo), RibbonInfo>);
// FlareDBSettings and BendDBSettings are declared with one class, so code written for
// FablicateDBSettings takes either pointer. Giving one of them a class of its own stops the build
// here.
static_assert(Holds<decltype(LocalSettingsData::FlareDBSettings), FablicateDBSettings>);
static_assert(Holds<decltype(LocalSettingsData::BendDBSettings), FablicateDBSettings>);
// The two table stream fields, this one and SmokeExhaustDiffuserSelectionTableStream, hold a
// stream and not a table object, so their users have to read the content themselves.
static_assert(Holds<decltype(LocalSettingsData::SupportSelectionTableStream), MemoryStream>);
static_assert(Holds<decltype(LocalSettingsData::RouteInformationSettings), RouteInformationLocalSettings>);
static_assert(Holds<decltype(LocalSettingsData::DatabaseSettings), SettingsProvider>);
static_assert(Holds<decltype(LocalSettingsData::DocumentInfoPropertySettings), CustomPropertySettings>);
static_assert(Holds<decltype(LocalSettingsData::DrawingInfoPropertySettings), CustomPropertySettings>);
static_assert(Holds<decltype(LocalSettingsData::SpiderPlusImportJSONForPressureSettings), PropertyImportSettings>);
static_assert(Holds<decltype(LocalSettingsData::CheXExportSettings), PropertyExportSettings>);
static_assert(Holds<decltype(LocalSettingsData::ANDPADExportSettings), PropertyExportSettings>);
static_assert(Holds<decltype(LocalSettingsData::SmokeExhaustDiffuserSelectionTableStream), MemoryStream>);
static_assert(Holds<decltype(NewDocumentData::DocumentSettings), SettingsProvider>);
// Field and class share one name here. The qualified name inside decltype means the member, while
// the bare second argument is looked up from the namespace and means the class.
static_assert(Holds<decltype(NewDocumentData::FloorHeightSetting), FloorHeightSetting>);
static_assert(Holds<decltype(SharingDocumentData::PartsSubSetCreateItem), PartsSubSetCreateItem>);

TEST(LocalSettingsDataSnapshot, StartsWithEveryFieldEmpty) {
  // A const object without an initialiser needs members that set themselves up; std::shared_ptr
  // does so by becoming null.
  const LocalSettingsData d;
  // The double negation is needed because std::shared_ptr converts to bool only explicitly, which
  // a braced list would not accept. The list is kept by hand: a field added to the class stays
  // unchecked until it is added here too.
  const bool present[] = {
      !!d.LocalSettings, !!d.ShortcutKeys, !!d.ContextMenuInfos, !!d.QuickAccessToolBarInfo, !!d.CustomRibbonInfo,
      !!d.SystemColors, !!d.PipeInsertLengthSettings, !!d.CutLengthSettings, !!d.WeightSettings,
      !!d.DestinationSettings, !!d.WeldDBSettings, !!d.FlareDBSettings, !!d.GroovingDBSettings,
      !!d.ExpansionDBSettings, !!d.ClincherDBSettings, !!d.BurringDBSettings, !!d.BendDBSettings,
      !!d.SupportIntervalSettings, !!d.SupportSelectionTableStream, !!d.RouteInformationSettings,
      !!d.DatabaseSettings, !!d.DocumentSettings, !!d.SingleLineSetting, !!d.RefrigerantSizeSetting,
      !!d.WiringMarkSetting, !!d.WiringHiddenLineSetting, !!d.ConstructDivisionSetting, !!d.CustomPropertySettings,
      !!d.DocumentInfoPropertySettings, !!d.DrawingInfoPropertySettings, !!d.ArticleMarkSetting, !!d.ZoneSetting,
      !!d.ElectricBoardTypeSetting, !!d.LiftingHeightSettingList, !!d.PressureLossCoefficientsSettingList,
      !!d.PrintPenWidths, !!d.PrintPenColors, !!d.FloorHeightSetting, !!d.LayoutCreateItems, !!d.LayerCreateItems,
      !!d.PurposeCreateItem, !!d.PartsSubSetCreateItem, !!d.CustomPatterns, !!d.FilenameFormatSetting,
      !!d.PropertyExportSettings, !!d.PropertyImportSettings, !!d.LinkedChartSettings, !!d.DataLinkSettings,
      !!d.SpiderPlusImportSettings, !!d.SpiderPlusImportJSONForIlluminanceSettings,
      !!d.SpiderPlusImportJSONForPressureSettings, !!d.CheXImportSettings, !!d.CheXExportSettings,
      !!d.ANDPADExportSettings, !!d.SmokeExhaustDiffuserSelectionTableStream,
  };
  // The reported number is the zero-based position in the list above, so field 5 is SystemColors.
  for (size_t i = 0; i < std::size(present); ++i) EXPECT_FALSE(present[i]) << "field " << i;
}

TEST(NewDocumentDataSnapshot, StartsWithEveryFieldEmpty) {
  const NewDocumentData d;
  const bool present[] = {
      !!d.DatabaseSettings, !!d.DocumentSettings, !!d.SingleLineSetting, !!d.RefrigerantSizeSetting,
      !!d.WiringMarkSetting, !!d.WiringHiddenLineSetting, !!d.ConstructDivisionSetting, !!d.CustomPropertySettings,
      !!d.DocumentInfoPropertySettings, !!d.DrawingInfoPropertySettings, !!d.ArticleMarkSetting, !!d.ZoneSetting,
      !!d.ElectricBoardTypeSetting, !!d.FloorHeightSetting, !!d.LayoutCreateItems, !!d.LayerCreateItems,
      !!d.PurposeCreateItem, !!d.PartsSubSetCreateItem, !!d.CustomPatterns,
  };
  // EXPECT lets the loop go on after a failure, so one run reports each filled field. Here field
  // 13 is FloorHeightSetting; positions differ from those in the list for LocalSettingsData.
  for (size_t i = 0; i < std::size(present); ++i) EXPECT_FALSE(present[i]) << "field " << i;
}

TEST(SharingDocumentDataSnapshot, StartsWithEveryFieldEmpty) {
  const SharingDocumentData d;
  const bool present[] = {!!d.LayoutCreateItems, !!d.LayerCreateItems, !!d.PurposeCreateItem,
                          !!d.PartsSubSetCreateItem, !!d.CustomPatterns};
  for (size_t i = 0; i < std::size(present); ++i) EXPECT_FALSE(present[i]) << "field " << i;
}

TEST(SharingDocumentDataSnapshot, IsAPlainHolderOfSharedObjects) {
  // A copy of the snapshot refers to the same items; deep copies are the items' own Clone.
  SharingDocumentData d;
  // Filling one field and leaving the others null lets the copy show both cases. After the dot the
  // name is the field, in the template argument it is the class.
  d.LayerCreateItems = std::make_shared<LayerCreateItems>();
  SharingDocumentData copy = d;
  // Compares the two pointers and not the contents, so a copy that cloned its items would fail
  // even if the clones were equal.
  EXPECT_EQ(copy.LayerCreateItems, d.LayerCreateItems);
  EXPECT_FALSE(copy.LayoutCreateItems);
}

}  // namespace
}  // namespace Halvex::Tools
