#pragma once
// The registry of the modal windows open at the moment. The library registers each form or
// common dialog it shows modally for exactly the time it is shown, and raises
// ShowMessageBox while one of its message boxes is open, so the host can tell that a modal
// interaction is running. The registry does not own the windows. User-interface thread only.

#include <cstddef>
#include <variant>
#include <vector>

#include "halvex/tools/host/CommonDialog.h"
#include "halvex/tools/host/Event.h"
#include "halvex/tools/host/Form.h"

namespace Halvex::Tools {

class FormManager {
 public:
  using Modal = std::variant<Form*, CommonDialog*>;

  FormManager() = default;
  FormManager(const FormManager&) = delete;
  FormManager& operator=(const FormManager&) = delete;

  // True exactly while a message box of the library is open; the library sets and clears it.
  bool ShowMessageBox = false;

  // Registers a window that is about to be shown modally. A window shown again from inside
  // its own modal loop is registered once more and needs a Remove for each AddModal.
  void AddModal(Form& form);
  // Registers a common dialog that is about to be shown modally, as AddModal(Form&) does.
  void AddModal(CommonDialog& dialog);
  // Ends the newest registration of the window; false when it was not registered.
  bool Remove(Form& form);
  // Ends the newest registration of the common dialog; false when it was not registered.
  bool Remove(CommonDialog& dialog);

  // Whether the form holds at least one registration.
  bool Contains(const Form& form) const;
  // Whether the common dialog holds at least one registration.
  bool Contains(const CommonDialog& dialog) const;
  // Whether any modal window is registered, and how many registrations there are.
  bool HasModal() const { return !modals_.empty(); }
  // The number of registrations, a window registered twice counting twice.
  std::size_t Count() const { return modals_.size(); }
  // The newest registered form, or null when no form (only common dialogs, or nothing) is.
  Form* TopModalForm() const;
  // Registrations from oldest to newest.
  const std::vector<Modal>& Modals() const { return modals_; }

  // Raised after every registration and every successful removal.
  Event<FormManager&> ModalsChanged;

 private:
  void Add(Modal modal);
  bool RemoveNewest(const Modal& modal);
  bool Holds(const Modal& modal) const;

  std::vector<Modal> modals_;
};

}  // namespace Halvex::Tools
