/*
 * Maps nominal diameters to sleeve outer diameters and keeps the table in a settings store as a
 * single text value. Save joins the pairs with colons and semicolons, and Load hands that text to
 * ParseDiameters, which accepts it whole or not at all. OuterDiameterFor answers from the table
 * while the setting is enabled.
 */
#include "halvex/tools/usersettings/SleeveOuterDiameterSettings.h"

#include "tools/documents/XmlValues.h"
#include "tools/usersettings/StoreValues.h"

namespace Halvex::Tools {

using namespace UserSettingsStore;

namespace {

constexpr char kEnabled[] = "SleeveOuterDiameterSettings.Enabled";
constexpr char kDiameters[] = "SleeveOuterDiameterSettings.Diameters";

// "25:65;50:100"; false (nothing used) when any pair does not parse.
bool ParseDiameters(const std::string& text, std::vector<SleeveOuterDiameter>& diameters) {
  // For "25:65;50:100" the first pass cuts out "25:65" and moves on to position 6; the second
  // finds no semicolon, takes the rest and ends the loop. An empty text gives an empty list and
  // true.
  std::vector<SleeveOuterDiameter> parsed;
  size_t position = 0;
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
    // The last pair has no semicolon and sets the position past the end, so equality here means
    // that the text really ends in a separator.
    if (semicolon + 1 == text.size()) return false;  // trailing separator
  }
  diameters = std::move(parsed);
  return true;
}

}  // namespace

// A disabled setting and an unlisted diameter look the same to the caller: no value. The diameter
// has to match exactly.
std::optional<double> SleeveOuterDiameterSettings::OuterDiameterFor(double nominalDiameter) const {
  if (!Enabled) return std::nullopt;
  for (const SleeveOuterDiameter& entry : Diameters)
    if (entry.NominalDiameter == nominalDiameter) return entry.OuterDiameter;
  return std::nullopt;
}

void SleeveOuterDiameterSettings::Load(const SettingsProvider& store) {
  Read(store, kEnabled, Enabled);
  // A missing key or a malformed text keeps the current list, whereas a stored empty text clears
  // it.
  if (store.ContainsKey(kDiameters)) ParseDiameters(store.GetString(kDiameters, std::string()), Diameters);
}

void SleeveOuterDiameterSettings::Save(SettingsProvider& store) const {
  Write(store, kEnabled, Enabled);
  std::string text;
  for (const SleeveOuterDiameter& entry : Diameters) {
    if (!text.empty()) text += ';';
    text += XmlValues::FormatDouble(entry.NominalDiameter) + ':' +
            XmlValues::FormatDouble(entry.OuterDiameter);
  }
  store.SetString(kDiameters, text);
}

}  // namespace Halvex::Tools
