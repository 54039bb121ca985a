/*
 * Keeps the black background switch, two brightness values and the two colour tables derived from
 * them. Each table is made on first request or by Load, and later refreshes write into the same
 * object, so callers that hold a pointer see the new colours. The display table follows the
 * background switch; the shading table does not, and has one entry repainted with a fixed grey.
 */
#include "halvex/application/images/ColorSettings.h"

#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// The defaults match the fallbacks in Load. Null tables mean not built yet.
struct ColorSettingsState {
  bool blackBack = false;
  int32_t displayBrightness = 0;
  int32_t shadingBrightness = 0;
  std::shared_ptr<Tools::Colors> displayColors;
  std::shared_ptr<Tools::Colors> shadingColors;
};

ColorSettingsState state;

// A reset drops the tables too; pointers handed out earlier keep their old tables, which are no
// longer refreshed.
const bool registered = Testing::RegisterReset([] { state = ColorSettingsState{}; });

// Load and Save share these keys; a changed key would no longer find values saved under the old
// one.
constexpr const char* blackBackKey = "ColorSettings.BlackBack";
constexpr const char* displayBrightnessKey = "ColorSettings.DisplayBrightness";
constexpr const char* shadingBrightnessKey = "ColorSettings.ShadingBrightness";

// Before Application::Load the facade has no tables yet; an empty one stands in so that the
// derived tables still exist and fill in on the next refresh.
std::shared_ptr<const Tools::Colors> OrEmpty(std::shared_ptr<Tools::Colors> source) {
  if (source) return source;
  return std::make_shared<const Tools::Colors>();
}

// Creates the table only once. Replacing an existing one would cut off everybody who already holds
// the pointer.
void CreateOrRefresh(const Tools::Colors& source, int32_t brightness, std::shared_ptr<Tools::Colors>& table) {
  if (!table) {
    table = source.Clone(brightness);
  } else {
    source.CopyTo(*table, brightness);
  }
}

std::shared_ptr<const Tools::Colors> DisplaySource() {
  return OrEmpty(state.blackBack ? ::Halvex::Application::BlackBackColors() : ::Halvex::Application::Colors());
}

void PaintShadingGrey(Tools::Colors& table) {
  if (const std::shared_ptr<Tools::ColorItem> entry = table.Item(ColorSettings::ShadingGreyIndex)) {
    entry->Color = ColorSettings::ShadingGreyColor;
  }
}

void RefreshDisplayColors() { CreateOrRefresh(*DisplaySource(), state.displayBrightness, state.displayColors); }

void RefreshShadingColors() {
  CreateOrRefresh(*OrEmpty(::Halvex::Application::Colors()), state.shadingBrightness, state.shadingColors);
  PaintShadingGrey(*state.shadingColors);
}

}  // namespace

bool ColorSettings::BlackBack() { return state.blackBack; }
int32_t ColorSettings::DisplayBrightness() { return state.displayBrightness; }
int32_t ColorSettings::ShadingBrightness() { return state.shadingBrightness; }

// Returns the shared table itself, not a copy, so changes made through it are seen by its other
// holders.
std::shared_ptr<Tools::Colors> ColorSettings::DisplayColors() {
  if (!state.displayColors) RefreshDisplayColors();
  return state.displayColors;
}

std::shared_ptr<Tools::Colors> ColorSettings::ShadingColors() {
  if (!state.shadingColors) RefreshShadingColors();
  return state.shadingColors;
}

// The values are stored first because both refreshes read them from state. Both tables exist
// afterwards.
void ColorSettings::Load(const Tools::SettingsProvider& settings) {
  state.blackBack = settings.GetBoolean(blackBackKey, false);
  state.displayBrightness = settings.GetInt32(displayBrightnessKey, 0);
  state.shadingBrightness = settings.GetInt32(shadingBrightnessKey, 0);
  RefreshDisplayColors();
  RefreshShadingColors();
}

void ColorSettings::Save(Tools::SettingsProvider& settings) {
  settings.SetBoolean(blackBackKey, state.blackBack);
  settings.SetInt32(displayBrightnessKey, state.displayBrightness);
  settings.SetInt32(shadingBrightnessKey, state.shadingBrightness);
}

// Only the display table depends on this switch, so the shading table needs no refresh. The value
// is not persisted until Save.
void ColorSettings::SetBlackBack(bool value) {
  state.blackBack = value;
  RefreshDisplayColors();
}

}  // namespace Halvex::Application
