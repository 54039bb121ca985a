// Modal showing with the host's form registry, the help topic and the saved placement.

#include "halvex/application/feedback/ModalDialog.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "application/core/DeviceDpi.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using Tools::DialogResult;

// Keeps saved bounds apart from a size saved under the same name: the key "Main" becomes
// "ResetableWindowBounds$Main".
const char* const BoundsKeyPrefix = "ResetableWindowBounds$";

// The forms shown here that are open now, innermost last: the help topic goes back to the
// enclosing one when a form closes.
std::mutex openMutex;
// Plain pointers, not owned; FormShowing takes each one out before its showing ends.
std::vector<Tools::Form*> openForms;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(openMutex);
  openForms.clear();
});

// Picks the active form, else the main window, else null. The result is a bare pointer, so the
// caller passes in the two shared pointers that keep the owner alive and must hold them until the
// dialog has closed.
Tools::IWin32Window* DefaultOwner(std::shared_ptr<Tools::Form>& activeForm, std::shared_ptr<Tools::MainForm>& mainForm) {
  activeForm = Tools::Form::ActiveForm();
  if (activeForm) return activeForm.get();
  mainForm = MainForm();
  return mainForm.get();
}

// The help topic and the registration for the time a form is shown; both are undone in
// the destructor, so a showing that throws leaves nothing behind.
class FormShowing {
 public:
  // The main window and the registry are fetched once and held, so the destructor undoes its work
  // on the same objects even if others are stored meanwhile.
  explicit FormShowing(Tools::Form& form) : form_(form), mainForm_(MainForm()), registry_(FormManager()) {
    {
      std::lock_guard lock(openMutex);
      openForms.push_back(&form_);
    }
    if (mainForm_) mainForm_->SetHelpTopicControl(&form_);
    if (registry_) registry_->AddModal(form_);
  }
  ~FormShowing() {
    if (registry_) registry_->Remove(form_);
    Tools::Form* enclosing = nullptr;
    {
      std::lock_guard lock(openMutex);
      const auto it = std::find(openForms.rbegin(), openForms.rend(), &form_);
      // The search runs from the back, so the latest showing of a form goes first. Stepping the
      // reverse iterator once and taking its base gives the forward iterator to the same element:
      // in A, B, A, closing A erases the third.
      if (it != openForms.rend()) openForms.erase(std::next(it).base());
      if (!openForms.empty()) enclosing = openForms.back();
    }
    // Called after the lock is released. With no form left open the topic control is set to null.
    if (mainForm_) mainForm_->SetHelpTopicControl(enclosing);
  }
  FormShowing(const FormShowing&) = delete;
  FormShowing& operator=(const FormShowing&) = delete;

 private:
  Tools::Form& form_;
  std::shared_ptr<Tools::MainForm> mainForm_;
  std::shared_ptr<Tools::FormManager> registry_;
};

// Removes the Shown handler again when the showing ends, so a form shown many times does not
// gather handlers.
class ShownHandler {
 public:
  explicit ShownHandler(Tools::Form& form)
      : form_(form), token_(form.Shown.Add([](Tools::Form& shown) { ModalDialog::FormShown(&shown); })) {}
  ~ShownHandler() { form_.Shown.Remove(token_); }
  ShownHandler(const ShownHandler&) = delete;
  ShownHandler& operator=(const ShownHandler&) = delete;

 private:
  Tools::Form& form_;
  Tools::Event<Tools::Form&>::Token token_;
};

// Restores the saved placement, shows the form and saves the placement it was closed with. When
// ShowDialog throws, nothing is saved.
DialogResult ShowPlaced(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey,
                        bool useBounds) {
  // A batch run has nobody to answer, so the form is neither registered nor shown and the caller
  // gets Cancel.
  if (Info::RunModeIsBatch()) return DialogResult::Cancel;
  // Declared first and so destroyed last: the form stays registered until its placement has been
  // saved.
  const FormShowing showing(form);
  const std::shared_ptr<Tools::SettingsProvider> parameters = Parameters();
  // Read once, so that loading and saving use the same resolution.
  const int32_t dpi = Detail::DeviceDpi();
  if (useBounds) {
    const std::string key = BoundsKeyPrefix + windowSizeKey;
    if (parameters) parameters->GetWindowBounds(key, dpi, form);
    DialogResult result;
    {
      // The inner block removes the handler before the bounds are saved. The path below, for the
      // size alone, adds no handler.
      const ShownHandler handler(form);
      result = form.ShowDialog(owner);
    }
    if (parameters) parameters->SetWindowBounds(key, dpi, form);
    return result;
  }
  if (parameters) parameters->GetWindowSize(windowSizeKey, dpi, form);
  const DialogResult result = form.ShowDialog(owner);
  if (parameters) parameters->SetWindowSize(windowSizeKey, dpi, form);
  return result;
}

}  // namespace

DialogResult ModalDialog::Show(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey,
                               bool useBounds) {
  return ShowPlaced(form, owner, windowSizeKey, useBounds);
}

DialogResult ModalDialog::Show(Tools::Form& form, Tools::IWin32Window* owner, const std::string& windowSizeKey) {
  return ShowPlaced(form, owner, windowSizeKey, false);
}

DialogResult ModalDialog::Show(Tools::Form& form, const std::string& windowSizeKey, bool useBounds) {
  // These two keep the default owner alive until the dialog has returned.
  std::shared_ptr<Tools::Form> active;
  std::shared_ptr<Tools::MainForm> main;
  return ShowPlaced(form, DefaultOwner(active, main), windowSizeKey, useBounds);
}

DialogResult ModalDialog::Show(Tools::Form& form, const std::string& windowSizeKey) {
  return Show(form, windowSizeKey, false);
}

DialogResult ModalDialog::Show(Tools::Form& form, Tools::IWin32Window* owner) {
  // Tested here because this way does not pass through ShowPlaced; without a key no placement is
  // read or saved.
  if (Info::RunModeIsBatch()) return DialogResult::Cancel;
  const FormShowing showing(form);
  return form.ShowDialog(owner);
}

DialogResult ModalDialog::Show(Tools::Form& form) {
  std::shared_ptr<Tools::Form> active;
  std::shared_ptr<Tools::MainForm> main;
  return Show(form, DefaultOwner(active, main));
}

// A common dialog is only entered in the registry; it does not join the open forms and leaves the
// help topic alone.
DialogResult ModalDialog::Show(Tools::CommonDialog& form, Tools::IWin32Window* owner) {
  if (Info::RunModeIsBatch()) return DialogResult::Cancel;
  const std::shared_ptr<Tools::FormManager> registry = FormManager();
  if (!registry) return form.ShowDialog(owner);
  registry->AddModal(form);
  // Unregistered also when the dialog throws.
  struct Unregister {
    Tools::FormManager& registry;
    Tools::CommonDialog& dialog;
    ~Unregister() { registry.Remove(dialog); }
  } unregister{*registry, form};
  // The result is taken before unregister is destroyed, and that happens before the registry
  // pointer is let go.
  return form.ShowDialog(owner);
}

DialogResult ModalDialog::Show(Tools::CommonDialog& form) {
  std::shared_ptr<Tools::Form> active;
  std::shared_ptr<Tools::MainForm> main;
  return Show(form, DefaultOwner(active, main));
}

void ModalDialog::FormShown(Tools::IWin32Window* sender) {
  auto* form = dynamic_cast<Tools::Form*>(sender);
  // Null, a window that is not a form, and a minimised or maximised form are left alone.
  if (!form || form->WindowState() != Tools::FormWindowState::Normal) return;
  // Two moves that cancel out: a left edge at 100 goes to 101 and back to 100.
  form->SetLeft(form->Left() + 1);
  form->SetLeft(form->Left() - 1);
}

}  // namespace Halvex::Application
