#include "application/platform/MailSenderDialog.h"

#include "halvex/application/feedback/ModalDialog.h"

namespace Halvex::Application::Detail {
namespace {

// Out of the way in the screen's corner, and too small to be seen.
void MailSenderTransparentDialog_Load(Tools::Form& form) { form.SetBounds({0, 0, 10, 10}); }

void MailSenderTransparentDialog_Shown(Tools::Form& form) { form.Close(); }

}  // namespace

void ShowTransparentDialog(const std::function<std::unique_ptr<Tools::Form>()>& factory) {
  if (!factory) return;
  const std::unique_ptr<Tools::Form> form = factory();
  if (!form) return;
  MailSenderTransparentDialog_Load(*form);
  form->Shown.Add(MailSenderTransparentDialog_Shown);
  ModalDialog::Show(*form);
}

}  // namespace Halvex::Application::Detail
