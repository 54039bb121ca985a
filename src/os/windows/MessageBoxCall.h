#pragma once
// The Windows message box over a given MessageBoxW-shaped function instead of MessageBoxW, so
// that tests see what a box would be shown with and never show one.

#include "os/windows/Win32.h"

#include <memory>

#include "halvex/tools/host/MessageBoxHost.h"

namespace Halvex::OS::Windows {

using MessageBoxFunction = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);

std::shared_ptr<Tools::MessageBoxHost> CreateMessageBox(MessageBoxFunction show);

}  // namespace Halvex::OS::Windows
