#pragma once
// The facade's accessors to the objects the application holds for the whole run, and the
// operations that fill and save them. Each accessor returns the object as Application::Load
// left it: empty (null) before it ran.

#include <memory>

#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/application/CommandOperation.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/application/application/IconViews.h"
#include "halvex/application/application/LazyReferenceData.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/application/LocalSettingsObjects.h"
#include "halvex/application/application/NameTranslation.h"
#include "halvex/application/application/PrintPens.h"
#include "halvex/application/application/ReferenceData.h"
#include "halvex/application/application/Script.h"
#include "halvex/application/application/ShortcutBar.h"
#include "halvex/application/application/UserInformation.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application {

// The application parameters store ("Parameters.xml"); null before Load. While a script runs
// (Script::Start): a copy of the installation's defaults, with the steel alignments of the
// steel creation panel centred, made on first use during the script and never saved.
std::shared_ptr<Tools::SettingsProvider> Parameters();

// The language pack of the spot-parts catalogue; null before Load.
std::shared_ptr<Tools::SpotPartsTreeLanguagePack> SpotPartsTreeLanguagePack();

}  // namespace Halvex::Application
