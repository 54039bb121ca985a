#pragma once
// The facade's accessors to the objects the application holds for the whole run.
// Each returns the object as Application::Load left it: empty (null) before it ran.

#include <memory>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Tools {
class SpotPartsTreeLanguagePack;
}

namespace Halvex::Application {

// The application parameters store ("Parameters.xml"); null before Load.
std::shared_ptr<Tools::SettingsProvider> Parameters();

// The language pack of the spot-parts catalogue; null before Load.
std::shared_ptr<Tools::SpotPartsTreeLanguagePack> SpotPartsTreeLanguagePack();

}  // namespace Halvex::Application
