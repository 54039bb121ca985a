/*
 * Tells which of Shift, Control and Alt are held, asking the host's keyboard anew for each
 * question.
 */
#include "halvex/application/feedback/ModifierKeys.h"

#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Tools::Keys;

Keys Held() {
  const auto keyboard = Tools::HostServices::Keyboard();
  // Other key bits are masked off, since they would spoil the exact comparisons below. Without a
  // keyboard nothing counts as held.
  return keyboard ? keyboard->ModifierKeys() & (Keys::Shift | Keys::Control | Keys::Alt) : Keys::None;
}

bool Has(Keys held, Keys key) { return (held & key) == key; }

}  // namespace

bool ModifierKeys::None() { return Held() == Keys::None; }
bool ModifierKeys::Shift() { return Has(Held(), Keys::Shift); }
bool ModifierKeys::Ctrl() { return Has(Held(), Keys::Control); }
bool ModifierKeys::Alt() { return Has(Held(), Keys::Alt); }
bool ModifierKeys::ShiftOnly() { return Held() == Keys::Shift; }
bool ModifierKeys::CtrlOnly() { return Held() == Keys::Control; }
bool ModifierKeys::AltOnly() { return Held() == Keys::Alt; }

}  // namespace Halvex::Application
