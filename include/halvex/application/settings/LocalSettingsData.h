#pragma once
// The user's local settings document: the local settings store ("Settings.xml" in the user's
// data folder) and its companion settings objects, each in a file of its own, together with
// the snapshots that settings dialogs edit and new documents start from.
//
// Load reads the installation's defaults and the user's files, ToStatic hands the store's
// values to the static settings and the application's settings objects, FromStatic gathers
// them back, Save writes everything to the user's folder. Every accessor returns the object
// the last Load created; all are null before the first Load.
//
// A user file that exists but cannot be read is moved aside before anything can overwrite it
// (same folder, "<name>.unreadable-<yyyyMMdd-HHmmss>"), and reported once (see
// UnreadableFiles). Every file is written atomically.

#include <memory>
#include <string>
#include <vector>

#include "halvex/application/core/UserFileReports.h"
#include "halvex/tools/documentdata/LocalSettingsData.h"
#include "halvex/tools/documentdata/NewDocumentData.h"
#include "halvex/tools/documentdata/SharingDocumentData.h"
#include "halvex/tools/io/MemoryStream.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/ContextMenuInfos.h"
#include "halvex/tools/usersettings/CutLengthSettings.h"
#include "halvex/tools/usersettings/DestinationSettings.h"
#include "halvex/tools/usersettings/FablicateDBSettings.h"
#include "halvex/tools/usersettings/FilenameFormatSetting.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/RouteInformationLocalSettings.h"
#include "halvex/tools/usersettings/ShortcutKeys.h"
#include "halvex/tools/usersettings/SupportIntervalSettings.h"
#include "halvex/tools/usersettings/SupportSelectionTable.h"
#include "halvex/tools/usersettings/SystemColors.h"
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"

namespace Halvex::Application {

class LocalSettingsData {
 public:
  LocalSettingsData() = delete;

  // The current settings version, 1.6.1.0 in the product's version packing.
  static constexpr uint32_t CurrentVersion = 0x01060100;

  // Creates every object anew and fills it: the defaults' "Settings.xml" without its version
  // key, then the user's over it; the companion objects; then the shortcut-key migration of
  // stores older than CurrentVersion. Errors of the loaders are not caught.
  static void Load();
  // Hands the store's values to the modes, the static settings classes, the colour settings,
  // the process-wide switches and the application's settings objects.
  static void ToStatic();
  // Gathers the same values back into the store.
  static void FromStatic();
  // Writes the store and the companion objects that exist to the user's folder; a failed
  // write is skipped and the remaining files are still written. Before any Load: nothing.
  static void Save();

  // A detached settings snapshot of the live document, the user's document-level files and
  // the sharing items (from the shared document folder when sharingMode is true).
  static std::shared_ptr<Tools::LocalSettingsData> GetData(bool sharingMode);
  // Writes the snapshot's document-level files (and the sharing items when sharingSave is
  // true), merges it into the live document and runs ToStatic. Returns true.
  static bool SetData(const Tools::LocalSettingsData& data, bool sharingMode, bool sharingSave);
  // The document-level items and the sharing items a new document starts with.
  static std::shared_ptr<Tools::NewDocumentData> GetNewDocumentData(bool sharingMode);
  // Only the layer, purpose and parts sub-set creation items.
  static std::shared_ptr<Tools::NewDocumentData> GetNewDocumentDataForDatabaseConvert(bool sharingMode);
  // The sharing items read anew (from the shared document folder when sharingMode is true).
  static std::shared_ptr<Tools::SharingDocumentData> GetSharingDocumentData(bool sharingMode);
  // Writes the sharing items that are present. Returns true.
  static bool SetSharingDocumentData(const Tools::SharingDocumentData& data, bool sharingMode);
  // A snapshot of the installation's defaults only; languageAllReset sets the language marks.
  static std::shared_ptr<Tools::LocalSettingsData> GetDefaultData(bool languageAllReset);
  // The defaults' snapshot with the language marks set.
  static std::shared_ptr<Tools::LocalSettingsData> GetDefaultData() { return GetDefaultData(true); }

  // The live objects of the last Load (null before it).
  static std::shared_ptr<Tools::SettingsProvider> Settings();
  // The shortcut keys: the installation's "ShortcutKeysViewer.xml", migrated by Load.
  static std::shared_ptr<Tools::ShortcutKeys> ShortcutKeys();
  // The context menus of the installation's "ContextMenuInfos_EN.xml"; never saved.
  static std::shared_ptr<Tools::ContextMenuInfos> ContextMenuInfos();
  // The colours defined by "SystemColors_EN.xml", the user's "SystemColors.xml" over them.
  static std::shared_ptr<Tools::SystemColors> SystemColors();
  // The user's "PipeInsertLengthSettings.xml" (a new object's values when the user has none).
  static std::shared_ptr<Tools::PipeInsertLengthSettings> PipeInsertLengthSettings();
  // The user's "CutLengthSettings.xml" (a new object's values when the user has none).
  static std::shared_ptr<Tools::CutLengthSettings> CutLengthSettings();
  // The user's "WeightSettings.xml" (a new object's values when the user has none).
  static std::shared_ptr<Tools::WeightSettings> WeightSettings();
  // "SupportIntervalSettings.xml": the user's file, else the installation's default.
  static std::shared_ptr<Tools::SupportIntervalSettings> SupportIntervalSettings();
  // The user's "DestinationSettings.dat" (a new object's values when the user has none).
  static std::shared_ptr<Tools::DestinationSettings> DestinationSettings();
  // The workbook "SupportSelectionTable.xlsx": the user's file, else the default one.
  static std::shared_ptr<Tools::SupportSelectionTable> SupportSelectionTable();
  // The exact bytes of the workbook the support selection table was read from.
  static std::shared_ptr<Tools::MemoryStream> SupportSelectionTableStream();
  // The installation's default "RouteInformationSettings.xml"; the user's file is not read.
  static std::shared_ptr<Tools::RouteInformationLocalSettings> RouteInformationSettings();
  // The user's "FilenameFormatSetting.dat" (a new object's values when the user has none).
  static std::shared_ptr<Tools::FilenameFormatSetting> FilenameFormatSetting();
  // The seven fabrication databases; the facade's accessors forward here.
  static std::shared_ptr<Tools::WeldDBSettings> WeldDBSettings();
  // The flare database "FlareDBSettings.xml"; each of the seven is the user's file, else
  // the installation's default.
  static std::shared_ptr<Tools::FablicateDBSettings> FlareDBSettings();
  // The grooving database "GroovingDBSettings.xml".
  static std::shared_ptr<Tools::FablicateDBSettings> GroovingDBSettings();
  // The expansion database "ExpansionDBSettings.xml".
  static std::shared_ptr<Tools::FablicateDBSettings> ExpansionDBSettings();
  // The clincher database "ClincherDBSettings.xml".
  static std::shared_ptr<Tools::FablicateDBSettings> ClincherDBSettings();
  // The burring database "BurringDBSettings.xml".
  static std::shared_ptr<Tools::FablicateDBSettings> BurringDBSettings();
  // The bend database "BendDBSettings.xml".
  static std::shared_ptr<Tools::FablicateDBSettings> BendDBSettings();

  // The user files moved aside since the process started, oldest first: the local settings
  // files and every other user file the library reads and writes back (Application::UnreadableFiles).
  static std::vector<UnreadableSettingsFile> UnreadableFiles() { return Application::UnreadableFiles(); }
  // The saves of user files that failed since the process started, oldest first
  // (Application::FailedSaves). Each failed file keeps its previous contents.
  static std::vector<FailedSave> FailedSaves() { return Application::FailedSaves(); }
};

}  // namespace Halvex::Application
