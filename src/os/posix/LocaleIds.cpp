/*
 * Turns a POSIX locale name into a Windows language id. The name is cut at its codeset or
 * modifier, split into language and territory, brought to the letter case of the table and
 * compared with its rows one after the other. A row that matches both parts decides at once; a row
 * that matches the language alone only leaves a fallback.
 */
#include "os/posix/LocaleIds.h"

#include <array>
#include <string>

namespace Halvex::OS::Posix {
namespace {

struct LocaleId {
  std::string_view Language;
  std::string_view Territory;  // empty: the language without a territory
  uint16_t Id;
};

// The languages the report names and the common others; a language without a territory
// stands for its usual one.
constexpr std::array kLocaleIds{
    LocaleId{"ja", "", 0x0411},   LocaleId{"ja", "JP", 0x0411}, LocaleId{"en", "", 0x0409},
    LocaleId{"en", "US", 0x0409}, LocaleId{"en", "GB", 0x0809}, LocaleId{"en", "AU", 0x0C09},
    LocaleId{"en", "CA", 0x1009}, LocaleId{"en", "NZ", 0x1409}, LocaleId{"en", "IE", 0x1809},
    LocaleId{"en", "ZA", 0x1C09}, LocaleId{"en", "JM", 0x2009}, LocaleId{"en", "BZ", 0x2809},
    LocaleId{"en", "TT", 0x2C09}, LocaleId{"en", "ZW", 0x3009}, LocaleId{"en", "PH", 0x3409},
    LocaleId{"en", "IN", 0x4009}, LocaleId{"en", "MY", 0x4409}, LocaleId{"en", "SG", 0x4809},
    LocaleId{"zh", "", 0x0804},   LocaleId{"zh", "CN", 0x0804}, LocaleId{"zh", "TW", 0x0404},
    LocaleId{"zh", "HK", 0x0C04}, LocaleId{"zh", "SG", 0x1004}, LocaleId{"zh", "MO", 0x1404},
    LocaleId{"ko", "", 0x0412},   LocaleId{"ko", "KR", 0x0412}, LocaleId{"de", "", 0x0407},
    LocaleId{"de", "DE", 0x0407}, LocaleId{"de", "CH", 0x0807}, LocaleId{"de", "AT", 0x0C07},
    LocaleId{"fr", "", 0x040C},   LocaleId{"fr", "FR", 0x040C}, LocaleId{"fr", "BE", 0x080C},
    LocaleId{"fr", "CA", 0x0C0C}, LocaleId{"fr", "CH", 0x100C}, LocaleId{"es", "", 0x0C0A},
    LocaleId{"es", "ES", 0x0C0A}, LocaleId{"es", "MX", 0x080A}, LocaleId{"it", "", 0x0410},
    LocaleId{"it", "IT", 0x0410}, LocaleId{"pt", "", 0x0416},   LocaleId{"pt", "BR", 0x0416},
    LocaleId{"pt", "PT", 0x0816}, LocaleId{"nl", "", 0x0413},   LocaleId{"nl", "NL", 0x0413},
    LocaleId{"ru", "", 0x0419},   LocaleId{"ru", "RU", 0x0419}, LocaleId{"pl", "", 0x0415},
    LocaleId{"pl", "PL", 0x0415}, LocaleId{"sv", "", 0x041D},   LocaleId{"sv", "SE", 0x041D},
    LocaleId{"th", "", 0x041E},   LocaleId{"th", "TH", 0x041E}, LocaleId{"vi", "", 0x042A},
    LocaleId{"vi", "VN", 0x042A}, LocaleId{"id", "", 0x0421},   LocaleId{"id", "ID", 0x0421},
};

// The low ten bits of an id are the language, the bits above them the variant: 0x0809 (en, GB) &
// 0x03FF gives 0x0009.
constexpr uint16_t kPrimaryLanguageMask = 0x03FF;

}  // namespace

uint16_t LanguageIdOfLocale(std::string_view localeName) {
  if (localeName.empty()) return 0;
  // language[_territory][.codeset][@modifier]
  const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
  // Compared after the cut, so "C.UTF-8" lands here too, and before the case folding, so only
  // these exact spellings count.
  if (name == "C" || name == "POSIX") return 0x0409;
  const auto separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  const std::string_view territory =
      separator == std::string_view::npos ? std::string_view() : name.substr(separator + 1);
  // Only ASCII letters are folded, by hand, so the result does not depend on the locale the
  // process runs in. "EN-us" becomes "en" and "US".
  std::string lowerLanguage(language);
  for (char& c : lowerLanguage)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::string upperTerritory(territory);
  for (char& c : upperTerritory)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');

  uint16_t primary = 0;
  for (const LocaleId& entry : kLocaleIds) {
    if (entry.Language != lowerLanguage) continue;
    // A name without a territory has an empty one here and meets the language's row with the empty
    // territory: "de" gives 0x0407.
    if (entry.Territory == upperTerritory) return entry.Id;
    // Rows of one language share their low ten bits, so it does not matter which of them sets this
    // last. "de_LU" has no row of its own and ends as 0x0007. A new row must keep to this.
    primary = static_cast<uint16_t>(entry.Id & kPrimaryLanguageMask);
  }
  return primary;
}

}  // namespace Halvex::OS::Posix
