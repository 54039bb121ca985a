#pragma once
// Colours the operating system defines for the user interface.

#include "halvex/tools/drawing/Color.h"

namespace Halvex::OS {

// The colour behind the documents of a multiple-document window (on Windows the system
// colour COLOR_APPWORKSPACE). Opaque.
Tools::Color ApplicationWorkspaceColor();

}  // namespace Halvex::OS
