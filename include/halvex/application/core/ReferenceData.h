#pragma once
// The reference data objects Application::Load creates, and the accessors that choose
// between them by language, mode or script state. Each returns the object the last Load
// stored (null before the first); none of them reads a file.

#include <memory>

#include "halvex/tools/documentdata/CalculationTables.h"
#include "halvex/tools/reference/Colors.h"
#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/Cursors.h"
#include "halvex/tools/reference/DebugFlags.h"
#include "halvex/tools/reference/EntityInfos.h"
#include "halvex/tools/reference/EntityTypeOpacitySetting.h"
#include "halvex/tools/reference/HatchStyles.h"
#include "halvex/tools/reference/IfcEntityInfosDic.h"
#include "halvex/tools/reference/PartAttributeJudgeTable.h"
#include "halvex/tools/reference/Patterns.h"
#include "halvex/tools/reference/PropertyInfos.h"
#include "halvex/tools/reference/PropertyPartsOrder.h"
#include "halvex/tools/reference/PurposeList.h"
#include "halvex/tools/reference/RGBColorNames.h"
#include "halvex/tools/reference/RouteInfomationFormats.h"
#include "halvex/tools/reference/SharingSettings.h"
#include "halvex/tools/reference/SizeTable.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"
#include "halvex/tools/reference/TilePatterns.h"
#include "halvex/tools/reference/ToolTipInfos.h"
#include "halvex/tools/reference/UBoltSizeTable.h"
#include "halvex/tools/reference/ValueLists.h"
#include "halvex/tools/reference/Widths.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"
#include "halvex/tools/usersettings/HiddenLineSettings.h"
#include "halvex/tools/usersettings/InterferenceSettings.h"
#include "halvex/tools/usersettings/LightGaugeSteelSizeTable.h"
#include "halvex/tools/usersettings/MeasureStyleSettings.h"
#include "halvex/tools/usersettings/OSnapSettings.h"
#include "halvex/tools/usersettings/PartsSearchSettings.h"
#include "halvex/tools/usersettings/ShadingSettings.h"
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"
#include "halvex/tools/usersettings/SleeveSettings.h"
#include "halvex/tools/usersettings/SteelSizeTable.h"
#include "halvex/tools/usersettings/TextFormatSettings.h"
#include "halvex/tools/usersettings/WeightSettings.h"

namespace Halvex::Application {

std::shared_ptr<Tools::Colors> Colors();
std::shared_ptr<Tools::Colors> BlackBackColors();
std::shared_ptr<Tools::Widths> Widths();
std::shared_ptr<Tools::Patterns> Patterns();
std::shared_ptr<Tools::HatchStyles> HatchStyles();
std::shared_ptr<Tools::TilePatterns> TilePatterns();
std::shared_ptr<Tools::Cursors> Cursors();
std::shared_ptr<Tools::RGBColorNames> RGBColorNames();
std::shared_ptr<Tools::ValueLists> ValueLists_JP();
std::shared_ptr<Tools::ValueLists> ValueLists_CN();
std::shared_ptr<Tools::ValueLists> ValueLists_EN();
std::shared_ptr<Tools::EntityInfos> EntityInfos();
std::shared_ptr<Tools::PropertyInfos> PropertyInfos();
std::shared_ptr<Tools::PropertyPartsOrder> PropertyPartsOrder();
// The command set without and with the electric option word.
std::shared_ptr<Tools::CommandInfos> NormalCommandInfos();
std::shared_ptr<Tools::CommandInfos> ElectricCommandInfos();
std::shared_ptr<Tools::ToolTipInfos> ToolTipInfos();
std::shared_ptr<Tools::PurposeList> PurposeList();
std::shared_ptr<Tools::SizeTable> SizeTable();
std::shared_ptr<Tools::SizeTable> SizeTableM();
std::shared_ptr<Tools::SizeTable> SizeTableM2();
std::shared_ptr<Tools::RouteInfomationFormats> RouteInfomationFormats();
std::shared_ptr<Tools::CalculationTables> CalculationTables();
std::shared_ptr<Tools::EntityTypeOpacitySetting> EntityTypeOpacitySetting();
std::shared_ptr<Tools::IfcEntityInfosDic> IfcEntityInfosDic();
std::shared_ptr<Tools::UBoltSizeTable> UBoltSizeTable();
std::shared_ptr<Tools::PartAttributeJudgeTable> PartAttributeJudgeTable();
std::shared_ptr<Tools::DebugFlags> DebugFlags();
// The weights of the installation's defaults file, never the user's copy.
std::shared_ptr<Tools::WeightSettings> CustomSizeDefaultWeightSettings();
std::shared_ptr<Tools::SteelSizeTable> SteelSizeTable();
std::shared_ptr<Tools::LightGaugeSteelSizeTable> LightGaugeSteelSizeTable();
std::shared_ptr<Tools::ShadingSettings> ShadingSettings();
std::shared_ptr<Tools::HiddenLineSettings> HiddenLineSettings();
std::shared_ptr<Tools::AutoHiddenLineSettings> AroundViewAutoHiddenLineSettings();
std::shared_ptr<Tools::InterferenceSettings> InterferenceSettings();
std::shared_ptr<Tools::PartsSearchSettings> PartsSearchSettings();
std::shared_ptr<Tools::SleeveSettings> SleeveSettings();
std::shared_ptr<Tools::TextFormatSettings> TextFormatSettings();
std::shared_ptr<Tools::MeasureStyleSettings> MeasureStyleSettings();
std::shared_ptr<Tools::OSnapSettings> OSnapSettings();
std::shared_ptr<Tools::SleeveOuterDiameterSettings> SleeveOuterDiameterSettings();
std::shared_ptr<Tools::SharingSettings> SharingSettings();

// The value lists of a language: Chinese for 1, English for 2, Japanese for every other
// value. Without an argument: English.
std::shared_ptr<Tools::ValueLists> ValueLists(Tools::SpotPartsTreeLanguage language);
std::shared_ptr<Tools::ValueLists> ValueLists();
// The electric command set while the electric mode is on, else the normal one.
std::shared_ptr<Tools::CommandInfos> CommandInfos();
// The scratch store, empty after every Load. While a script runs: a fresh empty store of its
// own, dropped when the script ends, so nothing a script writes there survives it.
std::shared_ptr<Tools::SettingsProvider> TemporaryParameters();

// The application parameters store ("Parameters.xml"); null before Load. While a script runs
// (Script::Start): a copy of the installation's defaults, with the steel alignments of the
// steel creation panel centred, made on first use during the script and never saved.
std::shared_ptr<Tools::SettingsProvider> Parameters();

// The language pack of the spot-parts catalogue; null before Load.
std::shared_ptr<Tools::SpotPartsTreeLanguagePack> SpotPartsTreeLanguagePack();

}  // namespace Halvex::Application
