#pragma once
// Where SystemColors finds the colour set of the local settings: settings/LocalSettingsData,
// above images, installs itself as the source, so images never calls up. Without a source
// (or before the settings are loaded) there is no set.

#include <memory>

#include "halvex/tools/usersettings/SystemColors.h"

namespace Halvex::Application::Detail {

using SystemColorSetSource = std::shared_ptr<Tools::SystemColors> (*)();
void SetSystemColorSetSource(SystemColorSetSource source);

// The set the settings hold now, null when none is loaded.
std::shared_ptr<Tools::SystemColors> CurrentSystemColorSet();

}  // namespace Halvex::Application::Detail
