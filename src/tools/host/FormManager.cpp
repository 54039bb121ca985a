/*
 * Tracks modal forms and dialogs in one list, oldest first, and raises ModalsChanged after an
 * entry is added or removed. Entries are plain pointers that own nothing and are compared by
 * address, so the same object may be listed more than once.
 */
#include "halvex/tools/host/FormManager.h"

#include <algorithm>

namespace Halvex::Tools {

void FormManager::AddModal(Form& form) { Add(Modal{&form}); }
void FormManager::AddModal(CommonDialog& dialog) { Add(Modal{&dialog}); }
bool FormManager::Remove(Form& form) { return RemoveNewest(Modal{&form}); }
bool FormManager::Remove(CommonDialog& dialog) { return RemoveNewest(Modal{&dialog}); }

bool FormManager::Contains(const Form& form) const { return Holds(Modal{const_cast<Form*>(&form)}); }
bool FormManager::Contains(const CommonDialog& dialog) const {
  return Holds(Modal{const_cast<CommonDialog*>(&dialog)});
}

Form* FormManager::TopModalForm() const {
  for (auto it = modals_.rbegin(); it != modals_.rend(); ++it) {
    if (auto form = std::get_if<Form*>(&*it)) return *form;
  }
  return nullptr;
}

void FormManager::Add(Modal modal) {
  modals_.push_back(modal);
  ModalsChanged.Raise(*this);
}

bool FormManager::RemoveNewest(const Modal& modal) {
  const auto newest = std::find(modals_.rbegin(), modals_.rend(), modal);
  if (newest == modals_.rend()) return false;
  // base() points one past the element a reverse iterator names, hence the step: with three
  // entries and a match at index 2, newest.base() is end().
  modals_.erase(std::next(newest).base());
  ModalsChanged.Raise(*this);
  return true;
}

bool FormManager::Holds(const Modal& modal) const {
  return std::find(modals_.begin(), modals_.end(), modal) != modals_.end();
}

}  // namespace Halvex::Tools
