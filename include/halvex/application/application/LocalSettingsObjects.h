#pragma once
// The objects the user's local settings document holds (LocalSettingsData::Load creates them),
// handed out by the facade under the names the host knows. Null before the first Load.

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
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"

namespace Halvex::Application {

// The local settings store ("Settings.xml").
std::shared_ptr<Tools::SettingsProvider> Settings();
std::shared_ptr<Tools::ShortcutKeys> ShortcutKeys();
std::shared_ptr<Tools::ContextMenuInfos> ContextMenuInfos();
std::shared_ptr<Tools::PipeInsertLengthSettings> PipeInsertLengthSettings();
std::shared_ptr<Tools::CutLengthSettings> CutLengthSettings();
// The user's weights (CustomSizeDefaultWeightSettings holds the installation's).
std::shared_ptr<Tools::WeightSettings> WeightSettings();
std::shared_ptr<Tools::SupportIntervalSettings> SupportIntervalSettings();
std::shared_ptr<Tools::DestinationSettings> DestinationSettings();
std::shared_ptr<Tools::SupportSelectionTable> SupportSelectionTable();
// The bytes of the workbook the support selection table was read from.
std::shared_ptr<Tools::MemoryStream> SupportSelectionTableStream();
std::shared_ptr<Tools::RouteInformationLocalSettings> RouteInformationSettings();
std::shared_ptr<Tools::FilenameFormatSetting> FilenameFormatSetting();
std::shared_ptr<Tools::WeldDBSettings> WeldDBSettings();
std::shared_ptr<Tools::FablicateDBSettings> FlareDBSettings();
std::shared_ptr<Tools::FablicateDBSettings> GroovingDBSettings();
std::shared_ptr<Tools::FablicateDBSettings> ExpansionDBSettings();
std::shared_ptr<Tools::FablicateDBSettings> ClincherDBSettings();
std::shared_ptr<Tools::FablicateDBSettings> BurringDBSettings();
std::shared_ptr<Tools::FablicateDBSettings> BendDBSettings();

}  // namespace Halvex::Application
