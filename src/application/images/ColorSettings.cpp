#include "halvex/application/images/ColorSettings.h"

#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Application {
namespace {

struct ColorSettingsState {
  std::shared_ptr<Tools::Colors> displayColors;
  std::shared_ptr<Tools::Colors> shadingColors;
};

ColorSettingsState state;
// The stored values (ColorSettings::Fields).
bool blackBack = false;
int32_t displayBrightness = 0;
int32_t shadingBrightness = 0;

const bool registered = Testing::RegisterReset([] {
  state = ColorSettingsState{};
  Tools::ResetFields(ColorSettings::Fields());
});

// Before Application::Load the facade has no tables yet; an empty one stands in so that the
// derived tables still exist and fill in on the next refresh.
std::shared_ptr<const Tools::Colors> OrEmpty(std::shared_ptr<Tools::Colors> source) {
  if (source) return source;
  return std::make_shared<const Tools::Colors>();
}

void CreateOrRefresh(const Tools::Colors& source, int32_t brightness, std::shared_ptr<Tools::Colors>& table) {
  if (!table) {
    table = source.Clone(brightness);
  } else {
    source.CopyTo(*table, brightness);
  }
}

std::shared_ptr<const Tools::Colors> DisplaySource() {
  return OrEmpty(blackBack ? ::Halvex::Application::BlackBackColors() : ::Halvex::Application::Colors());
}

void PaintShadingGrey(Tools::Colors& table) {
  if (const std::shared_ptr<Tools::ColorItem> entry = table.Item(ColorSettings::ShadingGreyIndex)) {
    entry->Color = ColorSettings::ShadingGreyColor;
  }
}

void RefreshDisplayColors() { CreateOrRefresh(*DisplaySource(), displayBrightness, state.displayColors); }

void RefreshShadingColors() {
  CreateOrRefresh(*OrEmpty(::Halvex::Application::Colors()), shadingBrightness, state.shadingColors);
  PaintShadingGrey(*state.shadingColors);
}

}  // namespace

bool ColorSettings::BlackBack() { return blackBack; }
int32_t ColorSettings::DisplayBrightness() { return displayBrightness; }
int32_t ColorSettings::ShadingBrightness() { return shadingBrightness; }

std::shared_ptr<Tools::Colors> ColorSettings::DisplayColors() {
  if (!state.displayColors) RefreshDisplayColors();
  return state.displayColors;
}

std::shared_ptr<Tools::Colors> ColorSettings::ShadingColors() {
  if (!state.shadingColors) RefreshShadingColors();
  return state.shadingColors;
}

const Tools::SettingsTable& ColorSettings::Fields() {
  static const Tools::SettingsTable table = Tools::SettingsTable{
      .Class = "ColorSettings",
      .Fields = {
          Tools::FieldRow<&blackBack>("ColorSettings.BlackBack", "BlackBack", false, false),
          Tools::FieldRow<&displayBrightness>("ColorSettings.DisplayBrightness", "DisplayBrightness", 0, 0),
          Tools::FieldRow<&shadingBrightness>("ColorSettings.ShadingBrightness", "ShadingBrightness", 0, 0),
      },
  };
  return table;
}

void ColorSettings::Load(const Tools::SettingsProvider& settings) {
  Tools::LoadFields(Fields(), settings);
  RefreshDisplayColors();
  RefreshShadingColors();
}

void ColorSettings::Save(Tools::SettingsProvider& settings) { Tools::SaveFields(Fields(), settings); }

void ColorSettings::SetBlackBack(bool value) {
  blackBack = value;
  RefreshDisplayColors();
}

}  // namespace Halvex::Application
