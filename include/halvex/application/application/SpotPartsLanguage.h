#pragma once
// The language of the system spot-parts tree. Kept out of Application.h on purpose: the
// accessor carries the enumeration's own name, so code inside Halvex::Application that names
// the enumeration unqualified (after `using Tools::SpotPartsTreeLanguage;`) would find both.
// Include this header where the accessor is needed and write the enumeration qualified there.

#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Application {

// English until Load chooses. Setting it only stores the value (no tree is reloaded);
// Terminate writes it to the local settings.
Tools::SpotPartsTreeLanguage SpotPartsTreeLanguage();
void SetSpotPartsTreeLanguage(Tools::SpotPartsTreeLanguage language);
// Always English.
Tools::SpotPartsTreeLanguage SpotPartsTreeDefaultLanguage();

}  // namespace Halvex::Application
