#pragma once
// The data the facade holds for the whole run. Application::Load fills it; the accessors of
// halvex/application/application/Application.h hand the fields out.

#include <memory>

#include "application/core/FacadeFields.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application::Detail {

struct FacadeData : FacadeFields {
  std::shared_ptr<Tools::SettingsProvider> parameters;
  std::shared_ptr<Tools::SpotPartsTreeLanguagePack> spotPartsTreeLanguagePack;
};

// The one instance; empty until Application::Load (PreInitialize may fill the colours and
// the entity information before).
FacadeData& FacadeState();

}  // namespace Halvex::Application::Detail
