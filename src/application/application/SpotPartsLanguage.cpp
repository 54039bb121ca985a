/*
 * Keeps the chosen spot-parts tree language in the facade state, from where Terminate writes it to
 * the local settings; the default is fixed and ignores that choice.
 */
#include "halvex/application/application/SpotPartsLanguage.h"

#include "application/core/FacadeState.h"

namespace Halvex::Application {

Tools::SpotPartsTreeLanguage SpotPartsTreeLanguage() { return Detail::FacadeState().spotPartsTreeLanguage; }

void SetSpotPartsTreeLanguage(Tools::SpotPartsTreeLanguage language) {
  Detail::FacadeState().spotPartsTreeLanguage = language;
}

Tools::SpotPartsTreeLanguage SpotPartsTreeDefaultLanguage() { return Tools::SpotPartsTreeLanguage::English; }

}  // namespace Halvex::Application
