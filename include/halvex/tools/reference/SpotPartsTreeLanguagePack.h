#pragma once
// The language pack of the spot-parts catalogue: for each language other than the default,
// the folder that holds that language's program parts (its "destination") and the catalogue
// tree files to read for it.
//
// The pack as a whole is switched by Enabled; each language entry by its own flag. A language
// counts as enabled when the pack and its entry are enabled; English, the default language,
// is always enabled. Relative tree file names are taken inside the destination folder.

#include <string>
#include <string_view>
#include <vector>

#include "halvex/tools/documents/DataDocument.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Tools {

// The entry of one language: its own switch, its destination folder and its tree files.
struct SpotPartsTreeLanguagePackItem {
  SpotPartsTreeLanguage Language = SpotPartsTreeLanguage::English;
  bool Enabled = true;
  std::string Destination;             // folder of the language's program parts
  std::vector<std::string> TreeFiles;  // in load order; relative to Destination or absolute

  friend bool operator==(const SpotPartsTreeLanguagePackItem&, const SpotPartsTreeLanguagePackItem&) = default;
};

class SpotPartsTreeLanguagePack : public Document<SpotPartsTreeLanguagePack> {
 public:
  std::string_view RootElementName() const override { return "SpotPartsTreeLanguagePack"; }
  // Replaces the pack with the file's: the root's "enabled" (false when absent) and its
  // <Language> children (a known language name required; enabled defaults to true;
  // destination optional; each <TreeFile> child's text, which must not be empty). A repeated
  // language replaces the earlier entry.
  bool ReadXml(const pugi::xml_node& root);
  // Writes the pack's switch and every language entry in order with its tree files.
  void WriteXml(pugi::xml_node& root) const override;

  bool Enabled = false;

  // Checks the enabled pack's destinations: false when the destination folder of an enabled
  // language entry does not exist (or none is given). A disabled pack names no destination
  // and gives true.
  bool CreateItems() const;
  // Whether the language is enabled: always for English; otherwise when the pack is enabled
  // and has an enabled entry for the language.
  bool IsEnableLanguagePack(SpotPartsTreeLanguage language) const;
  // The language's destination folder, ending in the separator; "" when the language is not
  // enabled or has no destination.
  std::string GetBasicsPath(SpotPartsTreeLanguage language) const;
  // Full paths of the language's tree files in load order; empty when it is not enabled.
  std::vector<std::string> GetSpotPartsTreeFilePathList(SpotPartsTreeLanguage language) const;

  // The entry of the language, or null.
  const SpotPartsTreeLanguagePackItem* Item(SpotPartsTreeLanguage language) const;
  // Adds the entry or replaces the one of the same language.
  void SetItem(const SpotPartsTreeLanguagePackItem& item);
  // The language entries in file (or first insertion) order, one per language.
  const std::vector<SpotPartsTreeLanguagePackItem>& Items() const { return items_; }

  friend bool operator==(const SpotPartsTreeLanguagePack& a, const SpotPartsTreeLanguagePack& b) {
    return a.Enabled == b.Enabled && a.items_ == b.items_;
  }

 private:
  std::vector<SpotPartsTreeLanguagePackItem> items_;
};

}  // namespace Halvex::Tools
