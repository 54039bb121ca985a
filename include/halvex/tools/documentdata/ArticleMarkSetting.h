#pragma once
// Article marks: the labels that number the items of a drawing per construction division
// ("P-001", "E-014"), stored as "ArticleMarkSetting.dat".
// File format: docs/formats/document-data.md.
//
// Files below version 5 named a rule's construction division by the division's name and had
// no number width or separator. Version 5 names it by the division's code and adds Digits
// and Separator. After loading an older file, a rule's DivisionCode holds the division's
// name until Convert maps it to the code.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"

namespace Halvex::Tools {

class ConstructDivisionSetting;

// How the marks of one construction division are made: its prefix and first number.
struct ArticleMarkRule {
  std::string DivisionCode;  // code of a construction division, unique among the rules
  std::string Prefix;        // e.g. "P"
  int32_t StartNumber = 1;   // >= 0
  friend bool operator==(const ArticleMarkRule&, const ArticleMarkRule&) = default;
};

class ArticleMarkSetting : public Document<ArticleMarkSetting> {
 public:
  static constexpr int CurrentVersion = 5;

  ArticleMarkSetting() = default;

  double TextHeight = 2.5;     // mm on paper, > 0
  std::string Separator = "-";
  int32_t Digits = 3;          // zero-padded width of the number, 1 to 9
  std::vector<ArticleMarkRule> Rules;

  // The version of the file the last successful Load read; CurrentVersion before any.
  int LoadVersion() const { return loadVersion_; }

  // The rule for the construction division with that code, or nullopt when none has one.
  std::optional<ArticleMarkRule> RuleOf(std::string_view divisionCode) const;
  // Prefix + Separator + number padded to Digits; nullopt for a division without a rule.
  std::optional<std::string> MarkText(std::string_view divisionCode, int32_t number) const;

  // Brings a setting read from a file below version 5 up to date: each rule's division name
  // is replaced by the code that constructDivisionSetting gives that name (a name it does not
  // know stays as it is, so no rule is lost), and Separator and Digits are taken from the
  // default setting. Rules, prefixes, start numbers and the text height stay the user's.
  void Convert(const ArticleMarkSetting& defaultSetting, const ConstructDivisionSetting& constructDivisionSetting);

  std::string_view RootElementName() const override { return "ArticleMarkSetting"; }
  // Reads the setting from its file's root element, of any version from 1 (a missing version
  // is 1), and records that version as LoadVersion. Below version 5 a rule's division is read
  // by name and Separator and Digits take their defaults. False for a version below 1, a text
  // height not above 0, Digits outside 1 to 9, a negative start number or two rules for one
  // division; a missing or malformed required value throws; either way the load fails and the setting stays as it was.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the setting as the current version (5), every rule under its division's code.
  void WriteXml(pugi::xml_node& root) const override;

  friend bool operator==(const ArticleMarkSetting& a, const ArticleMarkSetting& b) {
    return a.TextHeight == b.TextHeight && a.Separator == b.Separator && a.Digits == b.Digits && a.Rules == b.Rules;
  }

 private:
  int loadVersion_ = CurrentVersion;
};

}  // namespace Halvex::Tools
