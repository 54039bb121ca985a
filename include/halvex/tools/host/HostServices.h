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

  // The installed message box service, or null when none is (no box is then shown).
  static std::shared_ptr<MessageBoxHost> MessageBox();
  // Win32 spellings (halvex/Win32MacrosSuspend.h).
  static std::shared_ptr<MessageBoxHost> MessageBoxA() { return MessageBox(); }
  // MessageBox() under its Win32 wide-character name.
  static std::shared_ptr<MessageBoxHost> MessageBoxW() { return MessageBox(); }
  // Installs the message box service in place of the one before (null removes it).
  static void SetMessageBox(std::shared_ptr<MessageBoxHost> service);
  // The installed mouse cursor service, or null when none is (the cursor is then left alone).
  static std::shared_ptr<CursorHost> Cursor();
  // Installs the mouse cursor service in place of the one before (null removes it).
  static void SetCursor(std::shared_ptr<CursorHost> service);
  // The installed keyboard state service, or null when none is (no modifier counts as held).
  static std::shared_ptr<KeyboardHost> Keyboard();
  // Installs the keyboard state service in place of the one before (null removes it).
  static void SetKeyboard(std::shared_ptr<KeyboardHost> service);
  // The installed window-system service for raw window handles, or null when none is.
  static std::shared_ptr<WindowSystemHost> WindowSystem();
  // Installs the window-system service in place of the one before (null removes it).
  static void SetWindowSystem(std::shared_ptr<WindowSystemHost> service);
  // The installed clipboard service, or null when none is (no clipboard formats are seen).
  static std::shared_ptr<ClipboardHost> Clipboard();
  // Installs the clipboard service in place of the one before (null removes it).
  static void SetClipboard(std::shared_ptr<ClipboardHost> service);
  // The installed touch gesture service, or null when none is (touch gestures are then off).
  static std::shared_ptr<GestureHost> Gesture();
  // Installs the touch gesture service in place of the one before (null removes it).
  static void SetGesture(std::shared_ptr<GestureHost> service);

  // Removes every installed service.
  static void Clear();
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
