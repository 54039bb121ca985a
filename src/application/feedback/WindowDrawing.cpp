// Suspended redrawing with nesting per window, and the system menu.

#include "halvex/application/feedback/WindowDrawing.h"

#include <mutex>
#include <unordered_map>

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {
namespace {

constexpr uint32_t RedrawSwitch = 0x000B;   // WM_SETREDRAW
constexpr uint32_t SystemCommand = 0x0112;  // WM_SYSCOMMAND

struct Suspension {
  int32_t count = 0;
  // The handler that drops the entry when the control is destroyed while suspended.
  Tools::Event<Tools::Control&>::Token disposedToken = 0;
};

std::mutex drawingMutex;
std::unordered_map<const Tools::Control*, Suspension> dictionary;

void Forget(Tools::Control& control) noexcept {
  try {
    std::lock_guard lock(drawingMutex);
    dictionary.erase(&control);
  } catch (...) {
    // A lock that cannot be taken leaves the entry; nothing else can be done in a destructor.
  }
}

// Every control still in the map is alive (a destroyed one has removed itself).
const bool registered = Testing::RegisterReset([] {
  std::unordered_map<const Tools::Control*, Suspension> old;
  {
    std::lock_guard lock(drawingMutex);
    old.swap(dictionary);
  }
  for (auto& [control, suspension] : old) const_cast<Tools::Control*>(control)->Disposed.Remove(suspension.disposedToken);
});

}  // namespace

void Windows::SuspendDrawing(Tools::Control& control) {
  if (!control.IsHandleCreated() || !control.Visible()) return;
  {
    std::lock_guard lock(drawingMutex);
    const auto found = dictionary.find(&control);
    if (found != dictionary.end()) {
      ++found->second.count;
      return;
    }
    Suspension& entry = dictionary[&control];
    entry.count = 1;
    entry.disposedToken = control.Disposed.Add([](Tools::Control& gone) { Forget(gone); });
  }
  control.SendMessage(RedrawSwitch, 0, 0);
}

void Windows::ResumeDrawing(Tools::Control& control, bool refresh) {
  {
    std::lock_guard lock(drawingMutex);
    const auto found = dictionary.find(&control);
    if (found == dictionary.end()) return;
    if (found->second.count > 1) {
      --found->second.count;
      return;
    }
    control.Disposed.Remove(found->second.disposedToken);
    dictionary.erase(found);
  }
  if (!control.IsHandleCreated()) return;
  control.SendMessage(RedrawSwitch, 1, 0);
  if (refresh) {
    control.Refresh();
  } else {
    control.Invalidate(true);
  }
}

int32_t Windows::SuspendCount(const Tools::Control& control) {
  std::lock_guard lock(drawingMutex);
  const auto found = dictionary.find(&control);
  return found == dictionary.end() ? 0 : found->second.count;
}

void Windows::ShowSystemMenu(Tools::Form& form, const Tools::Point& position) {
  const auto windowSystem = Tools::HostServices::WindowSystem();
  if (!windowSystem) return;
  const uint32_t command = windowSystem->TrackSystemMenu(form.Handle(), position);
  if (command != 0) form.PostMessage(SystemCommand, command, 0);
}

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
