#pragma once
// Marks a snapshot as holding entries for all three parts-tree languages.

#include "halvex/tools/documentdata/LocalSettingsData.h"

namespace Halvex::Application::Detail {

// For Japanese, Chinese and English in that order: the language flag on the per-catalogue
// settings objects and "SubSetSettings.Contains" + the language's name in the store. Fields
// the snapshot lacks are skipped.
void SetLanguageMarks(Tools::LocalSettingsData& data);

}  // namespace Halvex::Application::Detail
