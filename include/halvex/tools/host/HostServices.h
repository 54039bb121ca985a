#pragma once
// Where a host installs the services the library takes from its user interface. Each is
// empty until the host installs one; the library then does without (no message box, no
// cursor change, no modifiers held, no clipboard formats, no touch). Installing null
// removes a service. Safe to call from any thread; the services themselves are used from
// the user-interface thread.

#include <memory>

#include "halvex/tools/host/ClipboardHost.h"
#include "halvex/tools/host/CursorHost.h"
#include "halvex/tools/host/GestureHost.h"
#include "halvex/tools/host/KeyboardHost.h"
#include "halvex/tools/host/MessageBoxHost.h"
#include "halvex/tools/host/WindowSystemHost.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

class HostServices {
 public:
  HostServices() = delete;

  static std::shared_ptr<MessageBoxHost> MessageBox();
  // Win32 spellings (halvex/Win32MacrosSuspend.h).
  static std::shared_ptr<MessageBoxHost> MessageBoxA() { return MessageBox(); }
  static std::shared_ptr<MessageBoxHost> MessageBoxW() { return MessageBox(); }
  static void SetMessageBox(std::shared_ptr<MessageBoxHost> service);
  static std::shared_ptr<CursorHost> Cursor();
  static void SetCursor(std::shared_ptr<CursorHost> service);
  static std::shared_ptr<KeyboardHost> Keyboard();
  static void SetKeyboard(std::shared_ptr<KeyboardHost> service);
  static std::shared_ptr<WindowSystemHost> WindowSystem();
  static void SetWindowSystem(std::shared_ptr<WindowSystemHost> service);
  static std::shared_ptr<ClipboardHost> Clipboard();
  static void SetClipboard(std::shared_ptr<ClipboardHost> service);
  static std::shared_ptr<GestureHost> Gesture();
  static void SetGesture(std::shared_ptr<GestureHost> service);

  // Removes every installed service.
  static void Clear();
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
