/*
 * Keeps a list of steel sizes read from XML together with the user's choices about it: a default
 * type, a default size and the names to hide. The two halves travel separately. ReadXml and
 * WriteXml carry only Sizes, while Load and Save pass the choices through the field table to a
 * SettingsProvider. HiddenSizes holds names rather than references, so replacing Sizes leaves it
 * untouched.
 */
#include "halvex/tools/usersettings/SteelSizeTable.h"

#include <algorithm>

#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/tools/usersettings/SettingsFields.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {

// Cuts the text at each bar and drops empty pieces, so "A||B|" gives A and B. A closing bar sets
// position to text.size(), which substr still accepts and returns as an empty piece.
std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  size_t position = 0;
  while (position <= text.size() && !text.empty()) {
    const size_t bar = text.find('|', position);
    std::string name = text.substr(position, bar == std::string::npos ? std::string::npos : bar - position);
    if (!name.empty()) names.push_back(std::move(name));
    if (bar == std::string::npos) break;
    position = bar + 1;
  }
  return names;
}

// The bar goes in front of every name but the first one kept, so skipped names leave no stray
// bars: A, an empty name, "B|C" and D give "A|D".
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    if (name.empty() || name.find('|') != std::string::npos) continue;  // cannot be read back
    if (!text.empty()) text += '|';
    text += name;
  }
  return text;
}

}  // namespace

const SettingsTable& SteelSizeTable::Fields() {
  static const SettingsTable table = [] {
    using S = SteelSizeTable;
    constexpr std::string_view prefix = "SteelSizeTable.";
    // The hidden sizes are one text, the names joined by '|'.
    SettingField hidden;
    hidden.Key = std::string(prefix) + "HiddenSizes";
    hidden.Member = "HiddenSizes";
    hidden.Type = SettingType::Text;
    hidden.Default = std::string();
    hidden.Reset = std::string();
    hidden.Get = [](const void* owner) -> SettingValue { return JoinNames(static_cast<const S*>(owner)->HiddenSizes); };
    hidden.Assign = [](void* owner, const SettingValue& value) {
      static_cast<S*>(owner)->HiddenSizes = SplitNames(std::get<std::string>(value));
    };
    // A missing key leaves the present list alone, whereas a key holding an empty text clears it.
    // That is how a user who hides nothing is told from one who never saved.
    hidden.Load = [](const SettingField&, const SettingsProvider& store, const std::string& key, void* owner,
                     const SettingValue&) {
      if (store.ContainsKey(key)) static_cast<S*>(owner)->HiddenSizes = SplitNames(store.GetString(key, std::string()));
    };
    hidden.Save = [](SettingsProvider& store, const std::string& key, const void* owner) {
      store.SetString(key, JoinNames(static_cast<const S*>(owner)->HiddenSizes));
    };
    return SettingsTable{
        .Class = "SteelSizeTable",
        .KeepsCurrent = true,
        .Fields = {HALVEX_MEMBER_ROW(prefix, S, DefaultType), HALVEX_MEMBER_ROW(prefix, S, DefaultSize),
                   std::move(hidden)},
    };
  }();
  return table;
}

// The choices are loaded even when the file could not be read; the result speaks for the file
// alone.
bool SteelSizeTable::Load(const SettingsProvider& store, const std::string& path) {
  const bool read = DataDocument::Load(path);
  LoadFields(Fields(), store, this);
  return read;
}

void SteelSizeTable::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

// The first match wins when names repeat. The pointer goes into Sizes, so it must not be kept
// across a ReadXml or any other change to that vector.
const SteelSize* SteelSizeTable::Find(std::string_view name) const {
  for (const SteelSize& size : Sizes)
    if (size.Name == name) return &size;
  return nullptr;
}

bool SteelSizeTable::IsHidden(std::string_view name) const {
  return std::find(HiddenSizes.begin(), HiddenSizes.end(), name) != HiddenSizes.end();
}

// The file holds the table only; the user's choices stay as they are.
bool SteelSizeTable::ReadXml(const pugi::xml_node& root) {
  // Rows gather in a local list, so one bad row rejects the file and leaves the former Sizes
  // whole.
  std::vector<SteelSize> sizes;
  for (pugi::xml_node node : root.children("Size")) {
    SteelSize size;
    if (!TryRead(node, "type", size.Type, Presence::Required) ||
        !TryRead(node, "name", size.Name, Presence::Required) ||
        !TryRead(node, "height", size.Height, Presence::Required) ||
        !TryRead(node, "width", size.Width, Presence::Required) ||
        !TryRead(node, "web", size.WebThickness, Presence::Optional) ||
        !TryRead(node, "flange", size.FlangeThickness, Presence::Optional) ||
        !TryRead(node, "weight", size.WeightPerMeter, Presence::Optional))
      return false;
    sizes.push_back(std::move(size));
  }
  Sizes = std::move(sizes);
  return true;
}

void SteelSizeTable::WriteXml(pugi::xml_node& root) const {
  for (const SteelSize& size : Sizes) {
    pugi::xml_node node = root.append_child("Size");
    SetText(node, "type", size.Type);
    SetText(node, "name", size.Name);
    SetDouble(node, "height", size.Height);
    SetDouble(node, "width", size.Width);
    SetDouble(node, "web", size.WebThickness);
    SetDouble(node, "flange", size.FlangeThickness);
    SetDouble(node, "weight", size.WeightPerMeter);
  }
}

}  // namespace Halvex::Tools
