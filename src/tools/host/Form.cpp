#include "halvex/tools/host/Form.h"

#include <mutex>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Tools {
namespace {

std::mutex activeFormMutex;
// Weak: the host owns its forms; a closed and destroyed form must not be kept alive here.
std::weak_ptr<Form> activeForm;

const bool registered = Testing::RegisterReset([] { Form::SetActiveForm(nullptr); });

}  // namespace

std::shared_ptr<Form> Form::ActiveForm() {
  std::lock_guard lock(activeFormMutex);
  return activeForm.lock();
}

void Form::SetActiveForm(const std::shared_ptr<Form>& form) {
  std::lock_guard lock(activeFormMutex);
  activeForm = form;
}

}  // namespace Halvex::Tools
