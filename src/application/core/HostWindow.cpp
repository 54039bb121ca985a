// The host window and the drawing modes, as the facade's state holds them.

#include "application/core/HostWindow.h"

#include <stdexcept>
#include <utility>

#include "application/core/FacadeState.h"
#include "halvex/application/core/MainWindow.h"

namespace Halvex::Application {
namespace {
Detail::FacadeData& D() { return Detail::FacadeState(); }
}  // namespace

namespace Detail {

void SetHostWindow(std::shared_ptr<Tools::MainForm> mainForm, std::shared_ptr<Tools::FormManager> formManager) {
  D().mainForm = std::move(mainForm);
  D().formManager = std::move(formManager);
}

Tools::MainForm& RequireMainForm() {
  if (!D().mainForm) throw std::logic_error("The host window is not stored yet");
  return *D().mainForm;
}

}  // namespace Detail

std::shared_ptr<Tools::MainForm> MainForm() { return D().mainForm; }
std::shared_ptr<Tools::FormManager> FormManager() { return D().formManager; }
// After this RequireMainForm throws again, while callers that still hold a shared_ptr keep the
// window object alive.
void ReleaseMainForm() { Detail::SetHostWindow(nullptr, nullptr); }

bool PlanMode() { return D().planMode; }
void SetPlanMode(bool value) { D().planMode = value; }
bool ElectricMode() { return D().electricMode; }

// Switching electric mode on clears plan mode, and switching it off does not bring plan mode back.
void SetElectricMode(bool value) {
  D().electricMode = value;
  if (value) D().planMode = false;
}

// Electric mode is tested first because SetPlanMode leaves it alone: with both flags set the index
// is 2, and once electric mode is off again the same plan flag gives 0.
int32_t ModeIndex() {
  if (D().electricMode) return 2;
  return D().planMode ? 0 : 1;
}

}  // namespace Halvex::Application
