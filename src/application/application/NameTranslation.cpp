/*
 * Turns internal keys into display text by looking them up in the stores of the facade state, with
 * the key's own text as the fallback when a store is not there or has no text. Names and JPNames
 * look up only the base name of a key and then put its bracketed groups back behind the text
 * found. ConvertLanguageOfValueListName carries a name from one language to another through the
 * value that both languages' lists share.
 */
#include "halvex/application/application/NameTranslation.h"

#include "application/core/FacadeState.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/math/StringConvert.h"

namespace Halvex::Application {
namespace {

// The store's text for the key when it is there and not empty.
std::optional<std::string> TextOf(const std::shared_ptr<Tools::SettingsProvider>& store, const std::string& key) {
  if (!store) return std::nullopt;
  std::optional<std::string> text = store->Item(key);
  if (text && text->empty()) return std::nullopt;
  return text;
}

// Appends each "(...)" group of the key in order; an unclosed "(" ends the appending.
std::string WithGroups(std::string text, const std::string& keyName) {
  std::size_t open = keyName.find('(');
  while (open != std::string::npos) {
    // With the text "Width" and the key "B(1)x(2)" the result is "Width(1)(2)": what stands
    // between two groups is dropped.
    const std::size_t close = keyName.find(')', open + 1);
    if (close == std::string::npos) break;
    text.append(keyName, open, close - open + 1);
    open = keyName.find('(', close + 1);
  }
  return text;
}

}  // namespace

std::string Names(const std::string& keyName) {
  const std::string base = Math::StringConvert::GetParameterName(keyName);
  return WithGroups(TextOf(Detail::FacadeState().names, base).value_or(base), keyName);
}

std::string JPNames(const std::string& keyName) {
  const auto& names = Detail::FacadeState().names;
  const std::string base = Math::StringConvert::GetParameterName(keyName);
  // The "_JP" entry wins. TextOf treats an empty entry as missing, so an empty "_JP" text also
  // leads on to the plain entry, and from there to the base name.
  std::optional<std::string> text = TextOf(names, base + "_JP");
  if (!text) text = TextOf(names, base);
  return WithGroups(text.value_or(base), keyName);
}

// The whole key is looked up here, brackets included; no groups are split off or put back.
std::string DefaultLayerNames(const std::string& keyName) {
  return TextOf(Detail::FacadeState().defaultLayerNames, keyName).value_or(keyName);
}

bool ConvertLanguageOfValueListName(const std::string& valueListKey, Tools::SpotPartsTreeLanguage beforeLanguage,
                                    const std::string& beforeName, Tools::SpotPartsTreeLanguage afterLanguage,
                                    std::optional<std::string>& afterName) {
  const auto before = ValueLists(beforeLanguage);
  const auto after = ValueLists(afterLanguage);
  if (!before || !after) return false;
  const auto source = before->Item(valueListKey);
  const auto target = after->Item(valueListKey);
  if (!source || !target) return false;
  // afterName is written only on this path; every false return leaves the caller's value as it
  // was.
  afterName = target->NameOfValue(source->ValueOfName(beforeName));
  return true;
}

}  // namespace Halvex::Application
