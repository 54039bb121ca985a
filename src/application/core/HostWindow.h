#pragma once
// Storing the host window: the last step of start-up, and the way tests give the facade one.

#include <memory>

#include "halvex/tools/host/FormManager.h"
#include "halvex/tools/host/MainForm.h"

namespace Halvex::Application::Detail {

// Stores both objects (either may be null, which forgets the stored one).
void SetHostWindow(std::shared_ptr<Tools::MainForm> mainForm, std::shared_ptr<Tools::FormManager> formManager);

// The stored host window; throws std::logic_error when there is none yet, for the members
// that may only be used after start-up.
Tools::MainForm& RequireMainForm();

}  // namespace Halvex::Application::Detail
