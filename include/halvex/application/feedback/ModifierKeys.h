#pragma once
// Which of Shift, Ctrl and Alt are held, read anew from the host's keyboard service
// (Tools::HostServices::Keyboard) on every call. Without that service no key is held.

namespace Halvex::Application {

class ModifierKeys {
 public:
  ModifierKeys() = delete;

  static bool None();
  // Held, whatever else is.
  static bool Shift();
  static bool Ctrl();
  static bool Alt();
  // Held and no other modifier.
  static bool ShiftOnly();
  static bool CtrlOnly();
  static bool AltOnly();
};

}  // namespace Halvex::Application
