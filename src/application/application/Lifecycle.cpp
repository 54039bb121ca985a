#include "halvex/application/application/Lifecycle.h"

#include <stdexcept>
#include <utility>

#include "application/application/FacadeState.h"
#include "application/application/HostWindow.h"
#include "halvex/os/PathSeparator.h"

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

void PreInitialize(const std::string& warkingDirectory) {
  const std::string files = warkingDirectory + "Files" + std::string(OS::PathSeparatorText);
  auto colors = std::make_shared<Tools::Colors>();
  colors->Load(files + "Colors.xml");
  D().colors = std::move(colors);
  auto entityInfos = std::make_shared<Tools::EntityInfos>();
  entityInfos->Load(files + "EntityInfos_EN.xml");
  D().entityInfos = std::move(entityInfos);
}

bool OpenHyperLink(const std::string& path) {
  const auto mainForm = D().mainForm;
  return mainForm ? mainForm->OpenHyperLink(path) : false;
}

std::shared_ptr<Tools::MainForm> MainForm() { return D().mainForm; }
std::shared_ptr<Tools::FormManager> FormManager() { return D().formManager; }

bool PlanMode() { return D().planMode; }
void SetPlanMode(bool value) { D().planMode = value; }
bool ElectricMode() { return D().electricMode; }

void SetElectricMode(bool value) {
  D().electricMode = value;
  if (value) D().planMode = false;
}

int32_t ModeIndex() {
  if (D().electricMode) return 2;
  return D().planMode ? 0 : 1;
}

}  // namespace Halvex::Application
