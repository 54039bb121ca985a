#pragma once
// Display names of parameter keys and default layers, and value names across languages.

#include <optional>
#include <string>

#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Application {

// The English display name of a parameter key: the names store's text for the key's base
// name (the base name itself when the store has none), followed by the key's parenthesised
// groups in order. A "(" without a later ")" ends the groups; the rest is dropped.
std::string Names(const std::string& keyName);
// As Names, preferring the text stored under the base name + "_JP".
std::string JPNames(const std::string& keyName);
// The text of keyName in the default layer names store, or keyName when it has none.
std::string DefaultLayerNames(const std::string& keyName);

// Translates a value's display name between the value lists of two languages. False, with
// afterName unchanged, when either language's lists or the list valueListKey in either is
// missing. True otherwise, also for a name the source list lacks: afterName then receives
// the target list's name for no value.
bool ConvertLanguageOfValueListName(const std::string& valueListKey, Tools::SpotPartsTreeLanguage beforeLanguage,
                                    const std::string& beforeName, Tools::SpotPartsTreeLanguage afterLanguage,
                                    std::optional<std::string>& afterName);

}  // namespace Halvex::Application
