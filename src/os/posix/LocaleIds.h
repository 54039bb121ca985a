#pragma once
// Windows language ids (LANGID) for POSIX locale names, so that the language tables of the
// machine report read the same on every platform.

#include <cstdint>
#include <string_view>

namespace Halvex::OS::Posix {

// The LANGID of a locale name such as "ja_JP.UTF-8" or "en_GB@euro": the id of language and
// territory where Windows has one, else the language's own (primary) id, else 0. "C" and
// "POSIX", whose texts are the untranslated U.S. English ones, give 0x0409; "" gives 0.
uint16_t LanguageIdOfLocale(std::string_view localeName);

}  // namespace Halvex::OS::Posix
