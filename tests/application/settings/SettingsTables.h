#pragma once
// The stored fields of each settings class, as independent test data.

#include "FieldTable.h"

namespace Halvex::Testing {

SettingsClass StaticSettingsTable();
SettingsClass DrawingSettingsTable();
SettingsClass SelectPointSettingsTable();
SettingsClass SelectEntitySettingsTable();
SettingsClass PartsOptionSettingsTable();

}  // namespace Halvex::Testing
