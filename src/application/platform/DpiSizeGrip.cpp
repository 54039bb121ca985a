// The default dialog font and the size-grip handlers of DpiHelper.

#include <optional>

#include "halvex/application/platform/DpiHelper.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/Form.h"
#include "halvex/tools/reference/Cursor.h"

namespace Halvex::Application {
namespace {

std::optional<Tools::Font> defaultFont;

const bool registered = Testing::RegisterReset([] { defaultFont.reset(); });

constexpr uint32_t kSystemCommand = 0x0112;               // WM_SYSCOMMAND
constexpr std::uintptr_t kSizeFromBottomRight = 0xF008;  // SC_SIZE | WMSZ_BOTTOMRIGHT

// The form whose grip the handler serves, or null when the grip does not apply to sender.
Tools::Form* GripForm(Tools::Control& sender) {
  auto* form = dynamic_cast<Tools::Form*>(&sender);
  if (form == nullptr || !form->IsSizable() || form->WindowState() != Tools::FormWindowState::Normal ||
      form->SizeGripStyle() == Tools::SizeGripStyle::Hide)
    return nullptr;
  return form;
}

// The grip square in the bottom-right corner of the client area.
Tools::Rectangle GripBounds(const Tools::Form& form) {
  const int32_t side = DpiHelper::ToDevice(16);
  const Tools::Rectangle client = form.ClientRectangle();
  return {client.Right() - side, client.Bottom() - side, side, side};
}

}  // namespace

Tools::Font DpiHelper::DefaultFont() {
  if (!defaultFont)
    defaultFont = Tools::Font{"Microsoft San Serif", 8.25f, Tools::FontStyle::Regular, Tools::GraphicsUnit::Point, 0};
  return *defaultFont;
}

void DpiHelper::SetupDefaultFont(Tools::Control& containerControl) {
  containerControl.SetFont(DefaultFont());
  if (dynamic_cast<Tools::Form*>(&containerControl) == nullptr) return;
  containerControl.Paint.Add(&DpiHelper::SizeGripPaint);
  containerControl.MouseMove.Add(&DpiHelper::SizeGripMouseMove);
  containerControl.MouseDown.Add(&DpiHelper::SizeGripMouseDown);
  containerControl.MouseLeave.Add(&DpiHelper::SizeGripMouseLeave);
}

void DpiHelper::SizeGripPaint(Tools::Control& sender, Tools::PaintEventArgs& e) {
  Tools::Form* form = GripForm(sender);
  if (form == nullptr) return;
  const Tools::Rectangle grip = GripBounds(*form);
  // The surface answers false when the interface is not drawn with visual styles.
  if (!e.Graphics().DrawThemedSizeGrip(grip)) e.Graphics().DrawSizeGrip(form->BackColor(), grip);
}

void DpiHelper::SizeGripMouseMove(Tools::Control& sender, const Tools::MouseEventArgs& e) {
  Tools::Form* form = GripForm(sender);
  if (form == nullptr) return;
  const bool onGrip = GripBounds(*form).Contains(e.Location());
  form->SetCursor(Tools::Cursor{onGrip ? "SizeNWSE" : "Default", {}});
}

void DpiHelper::SizeGripMouseDown(Tools::Control& sender, const Tools::MouseEventArgs& e) {
  Tools::Form* form = GripForm(sender);
  if (form == nullptr || e.Button != Tools::MouseButtons::Left) return;
  if (!GripBounds(*form).Contains(e.Location())) return;
  // Taking and dropping the capture ends the toolkit's own handling of this press, so the
  // system's resize loop gets the mouse.
  form->SetCapture(true);
  form->SetCapture(false);
  form->PostMessage(kSystemCommand, kSizeFromBottomRight, 0);
}

void DpiHelper::SizeGripMouseLeave(Tools::Control& sender) {
  Tools::Form* form = GripForm(sender);
  if (form == nullptr) return;
  form->SetCursor(Tools::Cursor{"Default", {}});
}

}  // namespace Halvex::Application
