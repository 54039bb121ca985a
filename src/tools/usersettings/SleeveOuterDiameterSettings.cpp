/*
 * Keeps a list of nominal and outer sleeve diameters and looks up the outer one for a given
 * nominal size. In a store the list is a single text, so its table row is filled in by hand with
 * functions that format and parse it, next to an ordinary row for the on/off switch. Loading and
 * assigning share one parser, which replaces the list only when the whole text is good.
 */
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"

#include "halvex/tools/usersettings/SettingsFields.h"
#include "tools/documents/XmlValues.h"

namespace Halvex::Tools {

namespace {

// "25:65;50:100"; false (nothing used) when any pair does not parse.
bool ParseDiameters(const std::string& text, std::vector<SleeveOuterDiameter>& diameters) {
  std::vector<SleeveOuterDiameter> parsed;
  size_t position = 0;
  // Empty text skips the loop and succeeds with an empty list. For "25:65;50:100" the first pair
  // ends at 5 and the next starts at 6; the last has no semicolon, so its end is the size, 12, and
  // position 13 ends the loop.
  while (position < text.size()) {
    size_t semicolon = text.find(';', position);
    if (semicolon == std::string::npos) semicolon = text.size();
    const std::string_view pair = std::string_view(text).substr(position, semicolon - position);
    const size_t colon = pair.find(':');
    if (colon == std::string_view::npos) return false;
    const std::optional<double> nominal = XmlValues::TryParseDouble(pair.substr(0, colon));
    const std::optional<double> outer = XmlValues::TryParseDouble(pair.substr(colon + 1));
    if (!nominal || !outer) return false;
    SleeveOuterDiameter entry;
    entry.NominalDiameter = *nominal;
    entry.OuterDiameter = *outer;
    parsed.push_back(entry);
    position = semicolon + 1;
    // Without this check "25:65;" would pass, since position would equal the size and the loop
    // would stop.
    if (semicolon + 1 == text.size()) return false;  // trailing separator
  }
  diameters = std::move(parsed);
  return true;
}

std::string FormatDiameters(const std::vector<SleeveOuterDiameter>& diameters) {
  std::string text;
  for (const SleeveOuterDiameter& entry : diameters) {
    if (!text.empty()) text += ';';
    text += XmlValues::FormatDouble(entry.NominalDiameter) + ':' + XmlValues::FormatDouble(entry.OuterDiameter);
  }
  return text;
}

}  // namespace

// Sizes match by exact equality, with no nearest or in-between value, and the first of duplicate
// entries wins. With 25:65;50:100, asking for 50 gives 100 and asking for 40 gives nothing, as
// does a disabled setting.
std::optional<double> SleeveOuterDiameterSettings::OuterDiameterFor(double nominalDiameter) const {
  if (!Enabled) return std::nullopt;
  for (const SleeveOuterDiameter& entry : Diameters)
    if (entry.NominalDiameter == nominalDiameter) return entry.OuterDiameter;
  return std::nullopt;
}

const SettingsTable& SleeveOuterDiameterSettings::Fields() {
  static const SettingsTable table = [] {
    using S = SleeveOuterDiameterSettings;
    constexpr std::string_view prefix = "SleeveOuterDiameterSettings.";
    // The pairs are one text; a text that does not parse leaves the list as it is.
    SettingField diameters;
    diameters.Key = std::string(prefix) + "Diameters";
    diameters.Member = "Diameters";
    diameters.Type = SettingType::Text;
    diameters.Default = std::string();
    diameters.Reset = std::string();
    diameters.Get = [](const void* owner) -> SettingValue {
      return FormatDiameters(static_cast<const S*>(owner)->Diameters);
    };
    // The value must hold a string, or std::get throws std::bad_variant_access.
    diameters.Assign = [](void* owner, const SettingValue& value) {
      ParseDiameters(std::get<std::string>(value), static_cast<S*>(owner)->Diameters);
    };
    diameters.Load = [](const SettingField&, const SettingsProvider& store, const std::string& key, void* owner,
                        const SettingValue&) {
      // A missing key has to be told apart from empty text, which parses as an empty list and
      // would clear the pairs. The fallback argument goes unused because skipping the parse
      // already keeps the current list.
      if (store.ContainsKey(key)) ParseDiameters(store.GetString(key, std::string()), static_cast<S*>(owner)->Diameters);
    };
    diameters.Save = [](SettingsProvider& store, const std::string& key, const void* owner) {
      store.SetString(key, FormatDiameters(static_cast<const S*>(owner)->Diameters));
    };
    return SettingsTable{
        .Class = "SleeveOuterDiameterSettings",
        .KeepsCurrent = true,
        .Fields = {HALVEX_MEMBER_ROW(prefix, S, Enabled), std::move(diameters)},
    };
  }();
  return table;
}

void SleeveOuterDiameterSettings::Load(const SettingsProvider& store) { LoadFields(Fields(), store, this); }

void SleeveOuterDiameterSettings::Save(SettingsProvider& store) const { SaveFields(Fields(), store, this); }

}  // namespace Halvex::Tools
