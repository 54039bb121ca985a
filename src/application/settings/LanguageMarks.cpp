#include "application/settings/LanguageMarks.h"

#include <string>

#include "application/settings/DirectKeys.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Application::Detail {

namespace {

// A template, so the settings types need no common base class, only a LanguageFlag member taking a
// language and a bool.
template <class T>
void Flag(const std::shared_ptr<T>& object, Tools::SpotPartsTreeLanguage language) {
  if (object) object->LanguageFlag(language, true);
}

}  // namespace

void SetLanguageMarks(Tools::LocalSettingsData& data) {
  using Tools::SpotPartsTreeLanguage;
  for (const SpotPartsTreeLanguage language :
       {SpotPartsTreeLanguage::Japanese, SpotPartsTreeLanguage::Chinese, SpotPartsTreeLanguage::English}) {
    Flag(data.PipeInsertLengthSettings, language);
    Flag(data.CutLengthSettings, language);
    Flag(data.WeightSettings, language);
    Flag(data.WeldDBSettings, language);
    Flag(data.FlareDBSettings, language);
    Flag(data.GroovingDBSettings, language);
    Flag(data.ExpansionDBSettings, language);
    Flag(data.ClincherDBSettings, language);
    Flag(data.BurringDBSettings, language);
    Flag(data.BendDBSettings, language);
    if (data.LocalSettings)
      data.LocalSettings->SetBoolean(Detail::DirectKeys::SubSetContainsPrefix + std::string(Tools::SpotPartsTreeLanguageName(language)),
                                     true);
  }
}

}  // namespace Halvex::Application::Detail
