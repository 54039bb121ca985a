#include "halvex/os/SystemColorsOs.h"

namespace Halvex::OS {

// POSIX desktops have no system-wide workspace colour: each toolkit theme keeps its own, and
// the library binds to no toolkit. The grey Windows ships as its default COLOR_APPWORKSPACE
// keeps the look the product has elsewhere.
Tools::Color ApplicationWorkspaceColor() { return Tools::Color::FromRgb(171, 171, 171); }

}  // namespace Halvex::OS
