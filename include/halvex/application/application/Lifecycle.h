#pragma once
// Filling and emptying the application's data: the early colours, the start-up load of every
// reference data file, the saves at shut-down, the host window and the two mode switches.

#include <memory>
#include <string>

#include "halvex/tools/host/FormManager.h"
#include "halvex/tools/host/MainForm.h"

namespace Halvex::Application {

// Loads the colours and the entity information from warkingDirectory + "Files/" before the
// directories are known. The folder must end in the separator. Load replaces both objects.
void PreInitialize(const std::string& warkingDirectory);

// Creates every reference data object anew and loads it, in the fixed start-up order, then
// the user's local settings, the language pack and the sharing settings. A missing or
// unreadable file leaves its object as constructed; an error of a step ends Load there (the
// objects of the earlier steps stay replaced) and reaches the caller. Must not run while a
// spot-parts accessor runs on another thread: it creates their locks anew.
void Load();

// In the normal run mode: saves the recent lists, the parts options, the opacity settings,
// the parameters, the shortcut bar (shared-library mode with unsaved edits only), the sharing
// settings (and releases this program's sharing locks), the local settings and the debug
// flags, in that order. In every other run mode nothing is written. Errors are not caught:
// the first one ends Terminate and reaches the caller. Steps whose object was never loaded
// (Load did not get that far) are skipped rather than writing an empty object over the file.
void Terminate();

// In the normal run mode: the first four saves of Terminate (recent lists, parts options,
// opacity settings, parameters); otherwise nothing.
void SaveParameters();

// Asks the host window to open a link; false while no host window is stored.
bool OpenHyperLink(const std::string& path);

// The host window and the registry of modal forms, stored at the end of start-up; null before.
std::shared_ptr<Tools::MainForm> MainForm();
std::shared_ptr<Tools::FormManager> FormManager();

bool PlanMode();
void SetPlanMode(bool value);
// Setting the electric mode on also turns the plan mode off; setting it off leaves the plan
// mode as it is.
bool ElectricMode();
void SetElectricMode(bool value);
// 2 in the electric mode, else 0 in the plan mode, else 1.
int32_t ModeIndex();

}  // namespace Halvex::Application
