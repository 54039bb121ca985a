/*
 * Keeps a destination folder and a list of tree files per language and works out which file paths
 * a language contributes. Reading goes through SetItem, which replaces or appends, so the list
 * holds one item per language. The pack's Enabled switch outranks the items' own switches when
 * paths are asked for.
 */
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"

#include <algorithm>
#include <stdexcept>

#include "PathsAndWords.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace X = XmlValues;

bool SpotPartsTreeLanguagePack::ReadXml(const pugi::xml_node& root) {
  Enabled = X::OptionalBool(root, "enabled", false);
  items_.clear();
  for (pugi::xml_node node : root.children("Language")) {
    SpotPartsTreeLanguagePackItem item;
    const std::optional<SpotPartsTreeLanguage> language = ParseSpotPartsTreeLanguage(X::Required(node, "name"));
    if (!language) throw std::invalid_argument("unknown language");
    item.Language = *language;
    // A listed language is on unless the file says otherwise, while the pack as a whole is off
    // unless the file turns it on.
    item.Enabled = X::OptionalBool(node, "enabled", true);
    item.Destination = X::OptionalText(node, "destination");
    for (pugi::xml_node file : node.children("TreeFile")) {
      const std::string name = file.text().get();
      if (name.empty()) throw std::invalid_argument("empty tree file name");
      item.TreeFiles.push_back(name);
    }
    // A language listed twice ends as one item: the later one replaces the earlier in its place.
    SetItem(item);
  }
  return true;
}

void SpotPartsTreeLanguagePack::WriteXml(pugi::xml_node& root) const {
  X::SetBool(root, "enabled", Enabled);
  for (const SpotPartsTreeLanguagePackItem& item : items_) {
    pugi::xml_node node = root.append_child("Language");
    X::SetText(node, "name", SpotPartsTreeLanguageName(item.Language));
    X::SetBool(node, "enabled", item.Enabled);
    X::SetText(node, "destination", item.Destination);
    for (const std::string& file : item.TreeFiles) node.append_child("TreeFile").text().set(file.c_str());
  }
}

// Tells whether the destination of each enabled item is an existing folder, and creates nothing
// itself. A disabled pack or an empty list gives true.
bool SpotPartsTreeLanguagePack::CreateItems() const {
  if (!Enabled) return true;
  return std::all_of(items_.begin(), items_.end(), [](const SpotPartsTreeLanguagePackItem& item) {
    return !item.Enabled || ReferenceText::IsDirectory(item.Destination);
  });
}

// The pointer refers into items_, so it is good only until the list next changes.
const SpotPartsTreeLanguagePackItem* SpotPartsTreeLanguagePack::Item(SpotPartsTreeLanguage language) const {
  for (const SpotPartsTreeLanguagePackItem& item : items_)
    if (item.Language == language) return &item;
  return nullptr;
}

void SpotPartsTreeLanguagePack::SetItem(const SpotPartsTreeLanguagePackItem& item) {
  for (SpotPartsTreeLanguagePackItem& existing : items_)
    if (existing.Language == item.Language) {
      existing = item;
      return;
    }
  items_.push_back(item);
}

bool SpotPartsTreeLanguagePack::IsEnableLanguagePack(SpotPartsTreeLanguage language) const {
  if (language == SpotPartsTreeLanguage::English) return true;
  if (!Enabled) return false;
  const SpotPartsTreeLanguagePackItem* item = Item(language);
  return item != nullptr && item->Enabled;
}

// Unlike IsEnableLanguagePack, English has no exception here: without an enabled item of its own
// it gives "".
std::string SpotPartsTreeLanguagePack::GetBasicsPath(SpotPartsTreeLanguage language) const {
  if (!Enabled) return {};
  const SpotPartsTreeLanguagePackItem* item = Item(language);
  if (item == nullptr || !item->Enabled) return {};
  return ReferenceText::WithTrailingSeparator(item->Destination);
}

std::vector<std::string> SpotPartsTreeLanguagePack::GetSpotPartsTreeFilePathList(SpotPartsTreeLanguage language) const {
  std::vector<std::string> paths;
  if (!Enabled) return paths;
  const SpotPartsTreeLanguagePackItem* item = Item(language);
  if (item == nullptr || !item->Enabled) return paths;
  const std::string basics = ReferenceText::WithTrailingSeparator(item->Destination);
  // With basics "packs/", the file "a.xml" becomes "packs/a.xml", while an absolute file name is
  // taken as it stands.
  for (const std::string& file : item->TreeFiles)
    paths.push_back(ReferenceText::IsAbsolutePath(file) ? file : basics + file);
  return paths;
}

}  // namespace Halvex::Tools
