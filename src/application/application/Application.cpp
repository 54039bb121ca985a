/*
 * Hands out the facade state's language pack as a shared pointer, without loading it here.
 */
#include "halvex/application/application/Application.h"

#include "application/application/FacadeState.h"

namespace Halvex::Application {

std::shared_ptr<Tools::SpotPartsTreeLanguagePack> SpotPartsTreeLanguagePack() {
  return Detail::FacadeState().spotPartsTreeLanguagePack;
}

}  // namespace Halvex::Application
