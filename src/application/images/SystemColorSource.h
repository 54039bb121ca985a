#pragma once
// Where SystemColors finds the system colour set: the live set of the local settings unless
// a replacement source is installed (tests, headless hosts). Reset to the live set between
// tests.

#include <functional>
#include <memory>

#include "halvex/tools/usersettings/SystemColors.h"

namespace Halvex::Application::Detail {

using SystemColorSetSource = std::function<std::shared_ptr<Tools::SystemColors>()>;

// The set in use; null before the local settings are loaded.
std::shared_ptr<Tools::SystemColors> CurrentSystemColorSet();
// Replaces the source; an empty function goes back to the local settings' live set.
void InstallSystemColorSetSource(SystemColorSetSource source);

}  // namespace Halvex::Application::Detail
