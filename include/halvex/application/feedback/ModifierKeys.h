#pragma once
// Which of Shift, Ctrl and Alt are held, read anew from the host's keyboard service
// (Tools::HostServices::Keyboard) on every call. Without that service no key is held.

namespace Halvex::Application {

class ModifierKeys {
 public:
  ModifierKeys() = delete;

  // True when none of Shift, Ctrl and Alt is held.
  static bool None();
  // Shift held, whatever else is.
  static bool Shift();
  // Ctrl held, whatever else is.
  static bool Ctrl();
  // Alt held, whatever else is.
  static bool Alt();
  // Shift held and no other modifier.
  static bool ShiftOnly();
  // Ctrl held, and neither Shift nor Alt.
  static bool CtrlOnly();
  // Alt held, and neither Shift nor Ctrl.
  static bool AltOnly();
};

}  // namespace Halvex::Application
