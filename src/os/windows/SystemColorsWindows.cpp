#include "os/windows/Win32.h"

#include "halvex/os/SystemColorsOs.h"

#ifdef _MSC_VER
#pragma comment(lib, "user32.lib")
#endif

namespace Halvex::OS {

// GetSysColor gives 0x00BBGGRR; the colour is always opaque.
Tools::Color ApplicationWorkspaceColor() {
  const COLORREF color = ::GetSysColor(COLOR_APPWORKSPACE);
  return Tools::Color::FromRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace Halvex::OS
