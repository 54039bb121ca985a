// A full user folder goes through a snapshot and back: every kind of object is changed in a
// snapshot, applied, saved, loaded again and compared with what was set.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LocalSettingsFixture.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/testing/ResetRegistry.h"
#include "support/TempDir.h"

namespace Halvex::Application::Testing {
namespace {

using Halvex::Testing::ReadFile;

// Adds a filled user folder to the common fixture. The folder must be written before
// LocalSettingsData::Load, which reads it.
class RoundTripTest : public LocalSettingsTest {
 protected:
  // Every file of a user folder, each with content of its own.
  void WriteFullUserFolder() {
    Tools::SettingsProvider store;
    store.SetString("Existing.Key", "existing");
    // Gives the store the current version number, so the folder counts as one of the present
    // format.
    store.SetUInt32("LocalSettingsData.Version", LocalSettingsData::CurrentVersion);
    Put(User(), "Settings.xml", store);
    // Objects put without further setup carry their default values; the test makes its changes
    // later, in the snapshot.
    Put(User(), "SystemColors.xml", Tools::SystemColors());
    Tools::PipeInsertLengthSettings pipe;
    // One entry is in the file beforehand, so the later push of "VP" adds to a filled list and
    // both entries have to survive.
    pipe.Entries.push_back({"SGP", "Screw", 20, 13});
    Put(User(), "PipeInsertLengthSettings.xml", pipe);
    Put(User(), "CutLengthSettings.xml", Tools::CutLengthSettings());
    Put(User(), "WeightSettings.xml", Tools::WeightSettings());
    Put(User(), "DestinationSettings.dat", Tools::DestinationSettings());
    Put(User(), "WeldDBSettings.xml", Tools::WeldDBSettings());
    // Six files share one type, so only the file name tells them apart; AddEntry later gives each
    // its own text to detect a mix-up.
    for (const char* name : {"FlareDBSettings.xml", "GroovingDBSettings.xml", "ExpansionDBSettings.xml",
                             "ClincherDBSettings.xml", "BurringDBSettings.xml", "BendDBSettings.xml"})
      Put(User(), name, Tools::FablicateDBSettings());
    Put(User(), "SupportIntervalSettings.xml", Tools::SupportIntervalSettings());
    // The workbook is written as raw content, not through a settings object. Its "user" text
    // differs from the "edited" one set later, which shows whether the stream was replaced.
    PutText(User(), "SupportSelectionTable.xlsx", MakeWorkbook("user"));
    Put(User(), "RouteInformationSettings.xml", Tools::RouteInformationLocalSettings());
    Put(User(), "FilenameFormatSetting.dat", Tools::FilenameFormatSetting());
    // This store and the next start empty, so Database.Key and Document.Key can only come from the
    // edits in the test.
    Put(User(), "DatabaseSettings.xml", Tools::SettingsProvider());
    Put(User(), "DocumentSettings.xml", Tools::SettingsProvider());
    Put(User(), "SingleLineSetting.dat", Tools::SingleLineSetting());
    Put(User(), "RefrigerantSizeSetting.dat", Tools::RefrigerantSizeSetting());
    Put(User(), "WiringMarkSetting.dat", Tools::WiringMarkSetting());
    Put(User(), "WiringHiddenLineSetting.dat", Tools::WiringHiddenLineSetting());
    Put(User(), "ConstructDivisionSetting.dat", Tools::ConstructDivisionSetting());
    // Again one type for several files; the properties "Owner", "Client" and "Sheet" added later
    // keep the three apart.
    for (const char* name :
         {"CustomPropertySettings.dat", "DocumentInfoPropertySettings.dat", "DrawingInfoPropertySettings.dat"})
      Put(User(), name, Tools::CustomPropertySettings());
    Put(User(), "ArticleMarkSetting.dat", Tools::ArticleMarkSetting());
    Put(User(), "ZoneSetting.dat", Tools::ZoneSetting());
    Put(User(), "ElectricBoardTypeSetting.dat", Tools::ElectricBoardTypeSetting());
    Put(User(), "LiftingHeightSetting.dat", Tools::LiftingHeightSettingList());
    Put(User(), "QuickAccessToolBarInfo.xml", Tools::ToolBarInfo());
    Put(User(), "CustomRibbonInfo.xml", Tools::RibbonInfo());
    Put(User(), "FloorHeightSetting.dat", Tools::FloorHeightSetting());
    Put(User(), "LayoutCreateInfos.dat", Tools::LayoutCreateItems());
    Put(User(), "LayerInfos.dat", Tools::LayerCreateItems());
    Put(User(), "PurposeInfos.dat", Tools::PurposeCreateItem());
    Put(User(), "PartsSubSetInfos.dat", Tools::PartsSubSetCreateItem());
    // Has a file of its own, although the test reaches this store through PartsSubSetCreateItem.
    Put(User(), "DifferentConnections.xml", Tools::SettingsProvider());
    Put(User(), "CustomPatterns.xml", Tools::CustomPatterns());
  }
};

// Works for a type whose Entries take these four values. The weld entries have another shape and
// are pushed directly.
template <class Db>
void AddEntry(Db& db, const std::string& tool) {
  // The entries differ in the tool text alone, so two databases swapped during save or load would
  // compare as unequal.
  db.Entries.push_back({"SUS", 25, tool, 3.5});
}

TEST_F(RoundTripTest, EveryEditedObjectSurvivesApplySaveAndLoad) {
  // The defaults folder holds "default" while the snapshot later gets "#", so the checks at the
  // end can tell which file a separator was read from.
  Tools::RouteInformationLocalSettings defaultRoute;
  defaultRoute.Separator = "default";
  Put(Defaults(), "RouteInformationSettings.xml", defaultRoute);
  // These keys go to the Files folder, not the user's. F5 is the binding that must still be there
  // after the restart.
  Tools::ShortcutKeys installationKeys;
  installationKeys.SetItem("F5", "Cmd.Refresh");
  Put(Files(), "ShortcutKeysViewer.xml", installationKeys);
  WriteFullUserFolder();
  LocalSettingsData::Load();
  // Stops here if a prepared file could not be read, since the later comparisons would then say
  // little about the round trip.
  ASSERT_TRUE(LocalSettingsData::UnreadableFiles().empty());

  // One change in every kind of object.
  const auto data = LocalSettingsData::GetData(false);
  // The edits from here on dereference the snapshot's members without a check, so a member missing
  // from it would crash the test rather than fail it.
  data->LocalSettings->SetString("RoundTrip.Key", "edited");
  data->ShortcutKeys->SetItem("Ctrl+K", "Cmd.Edited");
  data->ContextMenuInfos->Menus.push_back({"Child.Edited", false, {{"Cmd.Edited", true}}});
  const auto colorNo = static_cast<Tools::SystemColorNo>(2);
  // A copy of the item is changed and put back, so the item's other fields keep their loaded
  // values.
  Tools::SystemColorItem color = data->SystemColors->Item(colorNo);
  color.NormalColor = Tools::Color::FromRgb(9, 8, 7);
  data->SystemColors->SetItem(colorNo, color);
  data->PipeInsertLengthSettings->Entries.push_back({"VP", "Socket", 50, 40});
  data->CutLengthSettings->DefaultLength = 5500;
  data->WeightSettings->FluidDensity = 998;
  data->DestinationSettings->Destinations.push_back({"Site A", "Street 1", "Jo"});
  // Set after the push, so that index 0 has an entry to refer to.
  data->DestinationSettings->SelectedIndex = 0;
  data->WeldDBSettings->Entries.push_back({"SGP", 50, 3.9, "Arc", 2});
  AddEntry(*data->FlareDBSettings, "flare");
  AddEntry(*data->GroovingDBSettings, "grooving");
  AddEntry(*data->ExpansionDBSettings, "expansion");
  AddEntry(*data->ClincherDBSettings, "clincher");
  AddEntry(*data->BurringDBSettings, "burring");
  AddEntry(*data->BendDBSettings, "bend");
  data->SupportIntervalSettings->DefaultInterval = 1800;
  // Replaces the whole stream; the workbook content is not edited in place.
  data->SupportSelectionTableStream = std::make_shared<Tools::MemoryStream>(MakeWorkbook("edited"));
  data->RouteInformationSettings->Separator = "#";
  // A new object takes the place of the snapshot's own, so SetData must also cope with a replaced
  // pointer, not just with changed content.
  data->FilenameFormatSetting = std::make_shared<Tools::FilenameFormatSetting>();
  data->FilenameFormatSetting->Format = "{Layout}-{Drawing}";
  data->DatabaseSettings->SetString("Database.Key", "db");
  data->DocumentSettings->SetString("Document.Key", "doc");
  data->SingleLineSetting->LineWidth = 0.5;
  data->RefrigerantSizeSetting->Refrigerant = "R410A";
  data->WiringMarkSetting->TickLength = 3;
  data->WiringHiddenLineSetting->Gap = 2;
  data->ConstructDivisionSetting->Divisions.push_back({"Plumbing", "P", 4});
  data->CustomPropertySettings->Properties.push_back({"Owner", Tools::CustomPropertyType::Text, "", true});
  data->DocumentInfoPropertySettings->Properties.push_back({"Client", Tools::CustomPropertyType::Text, "", true});
  data->DrawingInfoPropertySettings->Properties.push_back({"Sheet", Tools::CustomPropertyType::Text, "", true});
  data->ArticleMarkSetting->TextHeight = 3.5;
  data->ZoneSetting->LabelHeight = 6;
  data->ElectricBoardTypeSetting->Types.push_back({"Lighting panel", "L", 100, 1});
  // The list holds shared pointers, which is why it is checked by count and name at the end and
  // not with one comparison.
  auto lifting = std::make_shared<Tools::LiftingHeightSetting>();
  lifting->Name = "Office";
  data->LiftingHeightSettingList->Settings.push_back(lifting);
  data->QuickAccessToolBarInfo->Commands.push_back("Cmd.File.Save");
  data->CustomRibbonInfo->Minimized = true;
  // WriteFullUserFolder puts no pen colors, so the comparison at the end depends on what Save
  // writes for them.
  data->PrintPenColors->Add(std::make_shared<Tools::PrintPenColor>("Mono"));
  data->FloorHeightSetting->Floors.push_back({"1F", 0, 3000});
  data->LayoutCreateItems->Sets.push_back({"Plans", {}});
  data->LayerCreateItems->Sets.push_back({"Layers", {}});
  data->PurposeCreateItem->Purposes.push_back({"Supply", "SA", Tools::PurposeCategory::Pipe, 0, "Continuous"});
  data->PartsSubSetCreateItem->SubSets.push_back({"Screwed", "", {"P1"}});
  // This store hangs inside the subset object, so comparing SubSets alone would miss it; it gets
  // its own check at the end.
  data->PartsSubSetCreateItem->DifferentConnections->SetString("Different.Key", "dc");
  data->CustomPatterns->Patterns.push_back({"Brick", "", {Tools::PatternLine{}}});
  // What a later load must give back: the snapshot as applied (a deep copy, taken before
  // SetData, which changes nothing in it but its store's removal flag).
  const Tools::LocalSettingsData expected = [&] {
    // Holds just the members compared through LocalSettingsData's accessors after the restart; the
    // others are compared with data itself. Clone is needed because copying a pointer would let
    // later changes to data reach the expected values too.
    Tools::LocalSettingsData copy;
    copy.SystemColors = data->SystemColors->Clone();
    copy.PipeInsertLengthSettings = data->PipeInsertLengthSettings->Clone();
    copy.CutLengthSettings = data->CutLengthSettings->Clone();
    copy.WeightSettings = data->WeightSettings->Clone();
    copy.DestinationSettings = data->DestinationSettings->Clone();
    copy.WeldDBSettings = data->WeldDBSettings->Clone();
    copy.FlareDBSettings = data->FlareDBSettings->Clone();
    copy.GroovingDBSettings = data->GroovingDBSettings->Clone();
    copy.ExpansionDBSettings = data->ExpansionDBSettings->Clone();
    copy.ClincherDBSettings = data->ClincherDBSettings->Clone();
    copy.BurringDBSettings = data->BurringDBSettings->Clone();
    copy.BendDBSettings = data->BendDBSettings->Clone();
    copy.SupportIntervalSettings = data->SupportIntervalSettings->Clone();
    return copy;
  }();

  // Has to come before Save, which takes no argument and writes the state LocalSettingsData holds.
  // Without this step the edits would exist in the snapshot alone.
  ASSERT_TRUE(LocalSettingsData::SetData(*data, false, true));
  // Live before the save: the keys and menus are taken over as well.
  EXPECT_EQ(LocalSettingsData::ShortcutKeys()->Item("Ctrl+K"), "Cmd.Edited");
  // Find's result is used as a condition: it must be set for a menu that the snapshot added.
  EXPECT_TRUE(LocalSettingsData::ContextMenuInfos()->Find("Child.Edited"));
  EXPECT_EQ(*LocalSettingsData::FilenameFormatSetting(), *data->FilenameFormatSetting);

  LocalSettingsData::Save();
  // Drops the live state, so what is read afterwards has to come from files. The test's own data
  // and expected outlive the reset and serve as the reference.
  Halvex::Testing::ResetAllForTesting();
  // SetUp must leave the user folder's files in place, because the Load that follows reads what
  // Save wrote there.
  SetUp();  // a new run: directories and facade objects as at start-up
  LocalSettingsData::Load();

  // One key was added in the snapshot, the other was in Settings.xml from the beginning. Both must
  // be present, so applying a snapshot may not drop what the store already held.
  EXPECT_EQ(LocalSettingsData::Settings()->String("RoundTrip.Key"), "edited");
  EXPECT_EQ(LocalSettingsData::Settings()->String("Existing.Key"), "existing");
  // Language marks were part of the snapshot and reached the store and the objects.
  EXPECT_TRUE(LocalSettingsData::Settings()->GetBoolean("SubSetSettings.ContainsChinese", false));
  // Compares the edited color alone, not the whole table.
  EXPECT_EQ(LocalSettingsData::SystemColors()->Item(colorNo), expected.SystemColors->Item(colorNo));
  EXPECT_EQ(*LocalSettingsData::PipeInsertLengthSettings(), *expected.PipeInsertLengthSettings);
  EXPECT_EQ(*LocalSettingsData::CutLengthSettings(), *expected.CutLengthSettings);
  EXPECT_EQ(*LocalSettingsData::WeightSettings(), *expected.WeightSettings);
  EXPECT_EQ(*LocalSettingsData::DestinationSettings(), *expected.DestinationSettings);
  EXPECT_EQ(*LocalSettingsData::WeldDBSettings(), *expected.WeldDBSettings);
  EXPECT_EQ(*LocalSettingsData::FlareDBSettings(), *expected.FlareDBSettings);
  EXPECT_EQ(*LocalSettingsData::GroovingDBSettings(), *expected.GroovingDBSettings);
  EXPECT_EQ(*LocalSettingsData::ExpansionDBSettings(), *expected.ExpansionDBSettings);
  EXPECT_EQ(*LocalSettingsData::ClincherDBSettings(), *expected.ClincherDBSettings);
  EXPECT_EQ(*LocalSettingsData::BurringDBSettings(), *expected.BurringDBSettings);
  EXPECT_EQ(*LocalSettingsData::BendDBSettings(), *expected.BendDBSettings);
  EXPECT_EQ(*LocalSettingsData::SupportIntervalSettings(), *expected.SupportIntervalSettings);
  // The content is compared as a whole, while the table made from it is only checked for being
  // loaded.
  EXPECT_EQ(std::string(LocalSettingsData::SupportSelectionTableStream()->View()), MakeWorkbook("edited"));
  EXPECT_TRUE(LocalSettingsData::SupportSelectionTable()->IsLoaded());

  // Written to the user's folder, but by design read back from elsewhere (or not at all):
  // the route information from the defaults, the shortcut keys and menus never written.
  Tools::RouteInformationLocalSettings savedRoute;
  // Reads the file directly, because the accessor below returns the defaults folder's value and
  // would hide whether "#" was written.
  ASSERT_TRUE(savedRoute.Load(User() + "RouteInformationSettings.xml"));
  EXPECT_EQ(savedRoute.Separator, "#");
  EXPECT_EQ(LocalSettingsData::RouteInformationSettings()->Separator, "default");
  Tools::FilenameFormatSetting savedFormat;
  ASSERT_TRUE(savedFormat.Load(User() + "FilenameFormatSetting.dat"));
  EXPECT_EQ(savedFormat.Format, "{Layout}-{Drawing}");
  // Unlike the route information, the filename format does come back through its accessor.
  EXPECT_EQ(*LocalSettingsData::FilenameFormatSetting(), *data->FilenameFormatSetting);
  // Ctrl+K worked before the restart and is gone now; Item gives an empty string for a key without
  // a command.
  EXPECT_EQ(LocalSettingsData::ShortcutKeys()->Item("Ctrl+K"), "");
  // F5 proves that the shortcut keys were loaded again, so the empty Ctrl+K is not just the result
  // of an empty table.
  EXPECT_EQ(LocalSettingsData::ShortcutKeys()->Item("F5"), "Cmd.Refresh");

  // The document-level and sharing items come back through the next snapshot.
  const auto again = LocalSettingsData::GetData(false);
  // These values are read from a second snapshot, taken after the restart, so they pass through
  // files and GetData alike.
  EXPECT_EQ(again->DatabaseSettings->String("Database.Key"), "db");
  EXPECT_EQ(again->DocumentSettings->String("Document.Key"), "doc");
  EXPECT_EQ(*again->SingleLineSetting, *data->SingleLineSetting);
  EXPECT_EQ(*again->RefrigerantSizeSetting, *data->RefrigerantSizeSetting);
  EXPECT_EQ(*again->WiringMarkSetting, *data->WiringMarkSetting);
  EXPECT_EQ(*again->WiringHiddenLineSetting, *data->WiringHiddenLineSetting);
  EXPECT_EQ(*again->ConstructDivisionSetting, *data->ConstructDivisionSetting);
  EXPECT_EQ(*again->CustomPropertySettings, *data->CustomPropertySettings);
  EXPECT_EQ(*again->DocumentInfoPropertySettings, *data->DocumentInfoPropertySettings);
  EXPECT_EQ(*again->DrawingInfoPropertySettings, *data->DrawingInfoPropertySettings);
  EXPECT_EQ(*again->ArticleMarkSetting, *data->ArticleMarkSetting);
  EXPECT_EQ(*again->ZoneSetting, *data->ZoneSetting);
  EXPECT_EQ(*again->ElectricBoardTypeSetting, *data->ElectricBoardTypeSetting);
  // The prepared list was empty, so one entry is expected. The assertion also guards the index on
  // the next line.
  ASSERT_EQ(again->LiftingHeightSettingList->Settings.size(), 1u);
  EXPECT_EQ(again->LiftingHeightSettingList->Settings[0]->Name, "Office");
  EXPECT_EQ(*again->QuickAccessToolBarInfo, *data->QuickAccessToolBarInfo);
  EXPECT_EQ(*again->CustomRibbonInfo, *data->CustomRibbonInfo);
  EXPECT_EQ(*again->PrintPenColors, *data->PrintPenColors);
  EXPECT_EQ(*again->FloorHeightSetting, *data->FloorHeightSetting);
  // For the layouts, layers and subsets the contained lists are compared, not the objects around
  // them.
  EXPECT_EQ(again->LayoutCreateItems->Sets, data->LayoutCreateItems->Sets);
  EXPECT_EQ(again->LayerCreateItems->Sets, data->LayerCreateItems->Sets);
  EXPECT_EQ(*again->PurposeCreateItem, *data->PurposeCreateItem);
  EXPECT_EQ(again->PartsSubSetCreateItem->SubSets, data->PartsSubSetCreateItem->SubSets);
  // Must stop on null, as the next line dereferences the store.
  ASSERT_TRUE(again->PartsSubSetCreateItem->DifferentConnections);
  EXPECT_EQ(again->PartsSubSetCreateItem->DifferentConnections->String("Different.Key"), "dc");
  EXPECT_EQ(*again->CustomPatterns, *data->CustomPatterns);
  // Checked again after the second Load: the files that Save wrote must be readable too, not just
  // the prepared ones.
  EXPECT_TRUE(LocalSettingsData::UnreadableFiles().empty());
}

}  // namespace
}  // namespace Halvex::Application::Testing
