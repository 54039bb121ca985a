#pragma once
// The host's main window and form registry as the facade holds them, and the two drawing
// modes the host switches.

#include <cstdint>
#include <memory>

#include "halvex/tools/host/FormManager.h"
#include "halvex/tools/host/MainForm.h"

namespace Halvex::Application {

// The host window and the registry of modal forms, stored at the end of start-up; null before.
std::shared_ptr<Tools::MainForm> MainForm();
std::shared_ptr<Tools::FormManager> FormManager();
// Lets go of the host window and the form registry, after Terminate: a host whose toolkit
// must destroy its windows before it shuts down (a Qt window outlives no QApplication) calls
// it, so the library holds no window until the end of the process. Messages reported
// afterwards are held as before Initialize; a later Initialize stores a window again.
void ReleaseMainForm();

bool PlanMode();
void SetPlanMode(bool value);
bool ElectricMode();
// Setting the electric mode on also turns the plan mode off; setting it off leaves the plan
// mode as it is.
void SetElectricMode(bool value);
// 2 in the electric mode, else 0 in the plan mode and 1 otherwise.
int32_t ModeIndex();

}  // namespace Halvex::Application
