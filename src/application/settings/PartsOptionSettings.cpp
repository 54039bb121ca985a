#include "halvex/application/settings/PartsOptionSettings.h"

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/usersettings/SettingsFields.h"

namespace Halvex::Application {
namespace {

bool showPaintArea = false;
bool showAllPartsProperties = false;
bool extendedInfoToolTip = false;
bool ignoreDrawingLanguageCheck = false;
bool overlapParts3D = false;

const bool registered = Halvex::Testing::RegisterReset([] { Tools::ResetFields(PartsOptionSettings::Fields()); });

}  // namespace

bool PartsOptionSettings::ShowPaintArea() { return showPaintArea; }
void PartsOptionSettings::SetShowPaintArea(bool value) { showPaintArea = value; }
bool PartsOptionSettings::ShowAllPartsProperties() { return showAllPartsProperties; }
void PartsOptionSettings::SetShowAllPartsProperties(bool value) { showAllPartsProperties = value; }
bool PartsOptionSettings::ExtendedInfoToolTip() { return extendedInfoToolTip; }
void PartsOptionSettings::SetExtendedInfoToolTip(bool value) { extendedInfoToolTip = value; }
bool PartsOptionSettings::IgnoreDrawingLanguageCheck() { return ignoreDrawingLanguageCheck; }
void PartsOptionSettings::SetIgnoreDrawingLanguageCheck(bool value) { ignoreDrawingLanguageCheck = value; }
bool PartsOptionSettings::OverlapParts3D() { return overlapParts3D; }
void PartsOptionSettings::SetOverlapParts3D(bool value) { overlapParts3D = value; }

const Tools::SettingsTable& PartsOptionSettings::Fields() {
  static const Tools::SettingsTable table = Tools::SettingsTable{
      .Class = "PartsOptionSettings",
      .Fields = {
          Tools::FieldRow<&showPaintArea>("PartsOptionSettings.ShowPaintArea", "ShowPaintArea", false, false),
          Tools::FieldRow<&showAllPartsProperties>("PartsOptionSettings.ShowAllPartsProperties", "ShowAllPartsProperties", false, false),
          Tools::FieldRow<&extendedInfoToolTip>("PartsOptionSettings.ExtendedInfoToolTip", "ExtendedInfoToolTip", false, false),
          Tools::FieldRow<&ignoreDrawingLanguageCheck>("PartsOptionSettings.IgnoreDrawingLanguageCheck", "IgnoreDrawingLanguageCheck", false, false),
          Tools::FieldRow<&overlapParts3D>("PartsOptionSettings.OverlapParts3D", "OverlapParts3D", false, false),
      },
  };
  return table;
}

void PartsOptionSettings::Load(const Tools::SettingsProvider& settings) { Tools::LoadFields(Fields(), settings); }

void PartsOptionSettings::Save(Tools::SettingsProvider& settings) { Tools::SaveFields(Fields(), settings); }

}  // namespace Halvex::Application
