/*
 * Holds the bare names of settings files as constants, without any directory. The readers in
 * DocumentItems.h append a name to the user's data directory and pass the same name on for the
 * default file, so one constant can serve both places. Changing a value makes the program look for
 * another file, and a file stored under the old name is no longer found.
 */
#pragma once
// The file names of the local settings document and of the snapshots' items.

namespace Halvex::Application::Detail::FileNames {

// These are plain character pointers, so joining one to a directory with + needs a std::string on
// the other side.
inline constexpr const char* Settings = "Settings.xml";
inline constexpr const char* ShortcutKeysViewer = "ShortcutKeysViewer.xml";
inline constexpr const char* ContextMenuInfos = "ContextMenuInfos_EN.xml";
// Differs from the next name only by its suffix; the two constants have the same type, so mixing
// them up still compiles.
inline constexpr const char* SystemColorsDefinitions = "SystemColors_EN.xml";
inline constexpr const char* SystemColors = "SystemColors.xml";
inline constexpr const char* PipeInsertLengthSettings = "PipeInsertLengthSettings.xml";
inline constexpr const char* CutLengthSettings = "CutLengthSettings.xml";
inline constexpr const char* WeightSettings = "WeightSettings.xml";
// The extension belongs to the value and varies between xml, dat and xlsx, so a file name cannot
// be derived from the constant's own name.
inline constexpr const char* DestinationSettings = "DestinationSettings.dat";
inline constexpr const char* WeldDBSettings = "WeldDBSettings.xml";
inline constexpr const char* FlareDBSettings = "FlareDBSettings.xml";
inline constexpr const char* ExpansionDBSettings = "ExpansionDBSettings.xml";
inline constexpr const char* GroovingDBSettings = "GroovingDBSettings.xml";
inline constexpr const char* ClincherDBSettings = "ClincherDBSettings.xml";
inline constexpr const char* BendDBSettings = "BendDBSettings.xml";
inline constexpr const char* BurringDBSettings = "BurringDBSettings.xml";
inline constexpr const char* SupportIntervalSettings = "SupportIntervalSettings.xml";
inline constexpr const char* SupportSelectionTable = "SupportSelectionTable.xlsx";
inline constexpr const char* RouteInformationSettings = "RouteInformationSettings.xml";
inline constexpr const char* FilenameFormatSetting = "FilenameFormatSetting.dat";
// The file name has a part in parentheses that the constant's name lacks.
inline constexpr const char* SteelSize = "SteelSize(JIS).xml";
inline constexpr const char* LightGaugeSteelSize = "LightGaugeSteelSize.xml";

// Document-level items.
inline constexpr const char* QuickAccessToolBarInfo = "QuickAccessToolBarInfo.xml";
inline constexpr const char* CustomRibbonInfo = "CustomRibbonInfo.xml";
// ReadDocumentItems reads this file and the next one into settings providers created with the
// device's DPI, not into a typed settings object.
inline constexpr const char* DatabaseSettings = "DatabaseSettings.xml";
inline constexpr const char* DocumentSettings = "DocumentSettings.xml";
inline constexpr const char* SingleLineSetting = "SingleLineSetting.dat";
inline constexpr const char* RefrigerantSizeSetting = "RefrigerantSizeSetting.dat";
inline constexpr const char* WiringMarkSetting = "WiringMarkSetting.dat";
inline constexpr const char* WiringHiddenLineSetting = "WiringHiddenLineSetting.dat";
// Read with a version limit of 2: a user file of version 1 is converted with the help of the
// default file of this name. It has to be read before ArticleMarkSetting, whose conversion uses
// the result.
inline constexpr const char* ConstructDivisionSetting = "ConstructDivisionSetting.dat";
// This name and the next two are read into the same type, CustomPropertySettings, so only the file
// name keeps the three apart.
inline constexpr const char* CustomPropertySettings = "CustomPropertySettings.dat";
inline constexpr const char* DocumentInfoPropertySettings = "DocumentInfoPropertySettings.dat";
inline constexpr const char* DrawingInfoPropertySettings = "DrawingInfoPropertySettings.dat";
// Read with a version limit of 5: a user file of version 4 is converted from the defaults and the
// construction divisions, one of version 5 is kept as it is.
inline constexpr const char* ArticleMarkSetting = "ArticleMarkSetting.dat";
inline constexpr const char* ZoneSetting = "ZoneSetting.dat";
inline constexpr const char* ElectricBoardTypeSetting = "ElectricBoardTypeSetting.dat";
// Here the two files of a pair have different names, so each needs a constant of its own, as with
// the pressure loss pair below.
inline constexpr const char* LiftingHeightInstallation = "LiftingHeightSetting_EN.dat";
inline constexpr const char* LiftingHeightUser = "LiftingHeightSetting.dat";
inline constexpr const char* PressureLossInstallation = "PressureLossCoefficientsSetting_EN.dat";
inline constexpr const char* PressureLossUser = "PressureLossCoefficientsSetting.dat";
inline constexpr const char* PrintPenWidths = "PrintPenWidths.dat";
inline constexpr const char* PrintPenColors = "PrintPenColors.dat";
inline constexpr const char* FloorHeightSetting = "FloorHeightSetting.dat";

// Sharing items.
inline constexpr const char* LayoutCreateItems = "LayoutCreateInfos.dat";
// The file name does not follow the constant's name in this group, so search for both when tracing
// a file.
inline constexpr const char* LayerCreateItems = "LayerInfos.dat";
inline constexpr const char* PurposeCreateItem = "PurposeInfos.dat";
inline constexpr const char* PartsSubSetCreateItem = "PartsSubSetInfos.dat";
inline constexpr const char* DifferentConnections = "DifferentConnections.xml";
inline constexpr const char* CustomPatterns = "CustomPatterns.xml";

// Import and export definitions of the factory snapshot.
inline constexpr const char* PropertyExport = "PropertyExport.dat";
inline constexpr const char* PropertyImport = "PropertyImport.dat";
inline constexpr const char* LinkedChartSettings = "LinkedChartSettings.dat";
inline constexpr const char* SpiderPlusImport = "SpiderPlusImport.dat";
inline constexpr const char* SpiderPlusImportJSON = "SpiderPlusImportJSON.dat";
inline constexpr const char* SpiderPlusImportJSONForPressure = "SpiderPlusImportJSONForPressure.dat";
inline constexpr const char* CheXImport = "CheXImport.dat";
inline constexpr const char* CheXExport = "CheXExport.dat";
inline constexpr const char* ANDPADExport = "ANDPADExport.dat";
inline constexpr const char* SmokeExhaustDiffuserSelectionTable = "SmokeExhaustDiffuserSelectionTable.xlsx";

}  // namespace Halvex::Application::Detail::FileNames
