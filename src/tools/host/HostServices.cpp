/*
 * Keeps the process-wide table of host services, one slot for each kind, with a single mutex
 * guarding all of them. The public getters and setters only name a slot and leave locking and
 * copying to Get and Set. A slot that was never set, or was cleared, yields null.
 */
#include "halvex/tools/host/HostServices.h"

#include <mutex>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Tools {
namespace {

struct Services {
  std::shared_ptr<MessageBoxHost> messageBox;
  std::shared_ptr<CursorHost> cursor;
  std::shared_ptr<KeyboardHost> keyboard;
  std::shared_ptr<WindowSystemHost> windowSystem;
  std::shared_ptr<ClipboardHost> clipboard;
  std::shared_ptr<GestureHost> gesture;
};

std::mutex servicesMutex;
Services services;

// Defined after the mutex and the table, so both are initialised before the reset is registered.
const bool registered = Testing::RegisterReset([] { HostServices::Clear(); });

// The member pointer picks the slot and fixes T: &Services::cursor makes it CursorHost. The
// returned copy is made before the lock is released, so the caller's service survives a later Set
// or Clear.
template <typename T>
std::shared_ptr<T> Get(std::shared_ptr<T> Services::*member) {
  std::lock_guard lock(servicesMutex);
  return services.*member;
}

template <typename T>
void Set(std::shared_ptr<T> Services::*member, std::shared_ptr<T> service) {
  std::lock_guard lock(servicesMutex);
  services.*member = std::move(service);
}

}  // namespace

std::shared_ptr<MessageBoxHost> HostServices::MessageBox() { return Get(&Services::messageBox); }
void HostServices::SetMessageBox(std::shared_ptr<MessageBoxHost> service) { Set(&Services::messageBox, std::move(service)); }
std::shared_ptr<CursorHost> HostServices::Cursor() { return Get(&Services::cursor); }
void HostServices::SetCursor(std::shared_ptr<CursorHost> service) { Set(&Services::cursor, std::move(service)); }
std::shared_ptr<KeyboardHost> HostServices::Keyboard() { return Get(&Services::keyboard); }
void HostServices::SetKeyboard(std::shared_ptr<KeyboardHost> service) { Set(&Services::keyboard, std::move(service)); }
std::shared_ptr<WindowSystemHost> HostServices::WindowSystem() { return Get(&Services::windowSystem); }
void HostServices::SetWindowSystem(std::shared_ptr<WindowSystemHost> service) {
  Set(&Services::windowSystem, std::move(service));
}
std::shared_ptr<ClipboardHost> HostServices::Clipboard() { return Get(&Services::clipboard); }
void HostServices::SetClipboard(std::shared_ptr<ClipboardHost> service) { Set(&Services::clipboard, std::move(service)); }
std::shared_ptr<GestureHost> HostServices::Gesture() { return Get(&Services::gesture); }
void HostServices::SetGesture(std::shared_ptr<GestureHost> service) { Set(&Services::gesture, std::move(service)); }

void HostServices::Clear() {
  // Starts with null slots, so the swap empties the whole table in one step under the lock.
  Services old;
  {
    std::lock_guard lock(servicesMutex);
    std::swap(old, services);
  }
  // old goes out of scope outside the lock, so a service's destructor may use HostServices.
}

}  // namespace Halvex::Tools
