#pragma once
// The facade: the accessors to the objects the application holds for the whole run (each
// returns the object as Application::Load left it, empty before it ran), and the operations
// that fill and save them.

#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/application/CommandOperation.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/application/application/LazyReferenceData.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/application/LocalSettingsObjects.h"
#include "halvex/application/application/NameTranslation.h"
#include "halvex/application/application/ShortcutBar.h"
#include "halvex/application/application/UserInformation.h"
#include "halvex/application/core/IconViews.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/core/Script.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/application/settings/PrintPens.h"
