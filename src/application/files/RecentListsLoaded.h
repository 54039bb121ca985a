#pragma once
// Whether the recent lists were read from the parameters store in this run. The shut-down
// saves write only lists that were: a list the host never loaded would replace the user's.

namespace Halvex::Application::Detail {

bool RecentFilesLoaded();
bool RecentCommandsLoaded();

}  // namespace Halvex::Application::Detail
