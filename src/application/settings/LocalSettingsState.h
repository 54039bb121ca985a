/*
 * Gathers the live settings objects in one struct, so that Load, Save, the snapshots and the
 * getters all work on the same instances. Load replaces the whole struct, while SetData copies
 * into the objects already there. A pointer held elsewhere therefore stays current over a SetData
 * but goes stale at the next Load.
 */
#pragma once
// The objects of the local settings document, as the last LocalSettingsData::Load created
// them. Every field is null before the first Load.

#include <memory>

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

namespace Halvex::Application::Detail {

// Assigning an empty struct drops this document's share of every object at once, which is how Load
// and the test reset begin anew.
struct LocalSettingsFields {
  // The key and value store: the defaults are read first, then the user's keys over them.
  std::shared_ptr<Tools::SettingsProvider> settings;
  std::shared_ptr<Tools::ShortcutKeys> shortcutKeys;
  std::shared_ptr<Tools::ContextMenuInfos> contextMenuInfos;
  std::shared_ptr<Tools::SystemColors> systemColors;
  std::shared_ptr<Tools::PipeInsertLengthSettings> pipeInsertLengthSettings;
  std::shared_ptr<Tools::CutLengthSettings> cutLengthSettings;
  std::shared_ptr<Tools::WeightSettings> weightSettings;
  std::shared_ptr<Tools::SupportIntervalSettings> supportIntervalSettings;
  std::shared_ptr<Tools::DestinationSettings> destinationSettings;
  std::shared_ptr<Tools::SupportSelectionTable> supportSelectionTable;
  // The bytes of the file that supportSelectionTable was read from. The two must change together,
  // because Save writes these bytes and not the table.
  std::shared_ptr<Tools::MemoryStream> supportSelectionTableStream;
  std::shared_ptr<Tools::RouteInformationLocalSettings> routeInformationSettings;
  std::shared_ptr<Tools::FilenameFormatSetting> filenameFormatSetting;
  // The fabrication databases are the facade's objects; this document creates and saves them.
  std::shared_ptr<Tools::WeldDBSettings> weldDBSettings;
  // The fields from here to the end share one type, so mixing two up still compiles; only the file
  // name used in Load and Save tells them apart.
  std::shared_ptr<Tools::FablicateDBSettings> flareDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> groovingDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> expansionDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> clincherDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> burringDBSettings;
  std::shared_ptr<Tools::FablicateDBSettings> bendDBSettings;
};

// The one instance.
LocalSettingsFields& LocalSettingsState();

}  // namespace Halvex::Application::Detail
