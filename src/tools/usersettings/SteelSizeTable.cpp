/*
 * Combines a table of steel sections from an XML file with the user's choices from a settings
 * store: the default type, the default size and the hidden sizes. Load brings in both, but Save
 * writes just the choices; the table goes out through WriteXml. Hidden sizes are kept by name,
 * joined with bars into one value by JoinNames and taken apart by SplitNames.
 */
#include "halvex/tools/usersettings/SteelSizeTable.h"

#include <algorithm>

#include "halvex/tools/settings/SettingsProvider.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

using namespace XmlValues;

namespace {

constexpr char kDefaultType[] = "SteelSizeTable.DefaultType";
constexpr char kDefaultSize[] = "SteelSizeTable.DefaultSize";
constexpr char kHiddenSizes[] = "SteelSizeTable.HiddenSizes";

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  size_t position = 0;
  // Position may equal the length after a trailing bar; the last piece is then empty and is
  // skipped. "A||B" gives A and B, and an empty text gives no names.
  while (position <= text.size() && !text.empty()) {
    const size_t bar = text.find('|', position);
    std::string name = text.substr(position, bar == std::string::npos ? std::string::npos : bar - position);
    if (!name.empty()) names.push_back(std::move(name));
    if (bar == std::string::npos) break;
    position = bar + 1;
  }
  return names;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    // A name containing the separator would come back as two names, so it is left out and that
    // size is no longer hidden after the next load.
    if (name.empty() || name.find('|') != std::string::npos) continue;  // cannot be read back
    if (!text.empty()) text += '|';
    text += name;
  }
  return text;
}

}  // namespace

bool SteelSizeTable::Load(const SettingsProvider& store, const std::string& path) {
  // The result is held back so that the user's choices are loaded even when the file fails; the
  // return value speaks for the file alone.
  const bool read = DataDocument::Load(path);
  DefaultType = store.GetString(kDefaultType, DefaultType);
  DefaultSize = store.GetString(kDefaultSize, DefaultSize);
  // A missing key keeps the current list, while a stored empty text means that nothing is hidden.
  if (store.ContainsKey(kHiddenSizes)) HiddenSizes = SplitNames(store.GetString(kHiddenSizes, std::string()));
  return read;
}

void SteelSizeTable::Save(SettingsProvider& store) const {
  store.SetString(kDefaultType, DefaultType);
  store.SetString(kDefaultSize, DefaultSize);
  store.SetString(kHiddenSizes, JoinNames(HiddenSizes));
}

// The pointer leads into Sizes, so it must not be used after ReadXml has replaced the table.
// Hidden sizes are found as well; callers filter them with IsHidden.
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
  // Read into a local list first, so that a bad node leaves the previous table in place.
  std::vector<SteelSize> sizes;
  for (pugi::xml_node node : root.children("Size")) {
    SteelSize size;
    // The two thicknesses and the weight may be missing; type, name, height and width may not.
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

// The defaults and hidden names are not written here, matching ReadXml, which does not touch them.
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
