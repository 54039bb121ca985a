/*
 * Keeps one numbering rule per division and builds mark texts from it. ReadXml also accepts files
 * before version 5, whose rules name the division and which lack separator and digits. For those,
 * Convert has to run before MarkText can find a rule by code and before WriteXml stores the
 * content as the current version.
 */
#include "halvex/tools/documentdata/ArticleMarkSetting.h"

#include <fmt/format.h>

#include "halvex/tools/documentdata/ConstructDivisionSetting.h"
#include "tools/documentdata/ItemLists.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;
using namespace DocumentDataLists;

std::optional<ArticleMarkRule> ArticleMarkSetting::RuleOf(std::string_view divisionCode) const {
  return FindBy(Rules, [](const ArticleMarkRule& r) { return std::string_view(r.DivisionCode); }, divisionCode);
}

std::optional<std::string> ArticleMarkSetting::MarkText(std::string_view divisionCode, int32_t number) const {
  std::optional<ArticleMarkRule> rule = RuleOf(divisionCode);
  if (!rule) return std::nullopt;
  // Digits is the minimum width, padded with zeros: prefix "P", separator "-" and 3 digits give
  // "P-007" for 7 and "P-1234" for 1234.
  return fmt::format("{}{}{:0{}}", rule->Prefix, Separator, number, Digits);
}

void ArticleMarkSetting::Convert(const ArticleMarkSetting& defaultSetting,
                                 const ConstructDivisionSetting& constructDivisionSetting) {
  for (ArticleMarkRule& rule : Rules) {
    // The divisions need their codes by now, so they are converted first; a rule whose division is
    // unknown or has no code keeps the text it was read with.
    std::optional<ConstructDivision> division = constructDivisionSetting.FindByName(rule.DivisionCode);
    if (division && !division->Code.empty()) rule.DivisionCode = division->Code;
  }
  Separator = defaultSetting.Separator;
  Digits = defaultSetting.Digits;
}

bool ArticleMarkSetting::ReadXml(const pugi::xml_node& root) {
  const int version = OptionalInt(root, "version", 1);
  if (version < 1) return false;
  TextHeight = OptionalDouble(root, "textHeight", 2.5);
  // Written as a negation so that NaN is refused too.
  if (!(TextHeight > 0)) return false;
  if (version >= 5) {
    Separator = OptionalText(root, "separator", "-");
    Digits = OptionalInt(root, "digits", 3);
    if (Digits < 1 || Digits > 9) return false;
  } else {
    // Not in older files: the values stand until Convert takes the default file's.
    Separator = ArticleMarkSetting().Separator;
    // The values come from a fresh object, so nothing of a file read earlier into this one
    // remains.
    Digits = ArticleMarkSetting().Digits;
  }
  Rules.clear();
  for (pugi::xml_node node : root.children("Rule")) {
    ArticleMarkRule rule;
    // Older files refer to the division by its name; Convert turns it into the code.
    rule.DivisionCode = RequiredNonEmpty(node, version >= 5 ? "divisionCode" : "division");
    rule.Prefix = OptionalText(node, "prefix");
    rule.StartNumber = OptionalInt(node, "startNumber", 1);
    if (rule.StartNumber < 0) return false;
    Rules.push_back(std::move(rule));
  }
  RequireUnique(Rules, [](const ArticleMarkRule& r) { return r.DivisionCode; }, "rule division");
  // Set only after every check has passed. A failed read leaves the old version number although
  // other members may have changed already.
  loadVersion_ = version;
  return true;
}

void ArticleMarkSetting::WriteXml(pugi::xml_node& root) const {
  SetInt(root, "version", CurrentVersion);
  SetDouble(root, "textHeight", TextHeight);
  SetText(root, "separator", Separator);
  SetInt(root, "digits", Digits);
  for (const ArticleMarkRule& rule : Rules) {
    pugi::xml_node node = root.append_child("Rule");
    SetText(node, "divisionCode", rule.DivisionCode);
    SetText(node, "prefix", rule.Prefix);
    SetInt(node, "startNumber", rule.StartNumber);
  }
}

}  // namespace Halvex::Tools
