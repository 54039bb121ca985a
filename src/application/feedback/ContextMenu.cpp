/*
 * Shows context menus while keeping hold of the latest one. Every Show overload first passes its
 * menu to TakeOver, which swaps it into a shared slot and disposes the one before, and then shows
 * it with its own kind of position. A null menu is ignored and leaves the earlier one alone.
 */
#include "halvex/application/feedback/ContextMenu.h"

#include <mutex>
#include <utility>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

std::mutex menuMutex;
// Sharing ownership keeps the menu alive after Show returns, until another replaces it or a reset
// drops it.
std::shared_ptr<Tools::ContextMenuStrip> lastMenu;

// Forgotten, not disposed: the menus of a test belong to that test.
const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(menuMutex);
  lastMenu.reset();
});

// Disposes the previous menu (unless it is this one) and keeps this one; false for null.
bool TakeOver(const std::shared_ptr<Tools::ContextMenuStrip>& menu) {
  if (!menu) return false;
  std::shared_ptr<Tools::ContextMenuStrip> previous;
  {
    std::lock_guard lock(menuMutex);
    previous = std::exchange(lastMenu, menu);
  }
  // Runs after the lock is released, so a Dispose that leads back into this class does not lock
  // the mutex twice. A menu shown again is spared, since it would otherwise be disposed just
  // before it is shown.
  if (previous && previous != menu) previous->Dispose();
  return true;
}

}  // namespace

void ContextMenu::Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, Tools::Control& control,
                       const Tools::Point& position, Tools::ToolStripDropDownDirection direction) {
  if (TakeOver(contextMenu)) contextMenu->Show(control, position, direction);
}
void ContextMenu::Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, Tools::Control& control, int32_t x,
                       int32_t y) {
  if (TakeOver(contextMenu)) contextMenu->Show(control, x, y);
}
void ContextMenu::Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, Tools::Control& control,
                       const Tools::Point& position) {
  if (TakeOver(contextMenu)) contextMenu->Show(control, position);
}
void ContextMenu::Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, const Tools::Point& position,
                       Tools::ToolStripDropDownDirection direction) {
  if (TakeOver(contextMenu)) contextMenu->Show(position, direction);
}
void ContextMenu::Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, int32_t x, int32_t y) {
  if (TakeOver(contextMenu)) contextMenu->Show(x, y);
}
void ContextMenu::Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, const Tools::Point& position) {
  if (TakeOver(contextMenu)) contextMenu->Show(position);
}

std::shared_ptr<Tools::ContextMenuStrip> ContextMenu::lastContextMenu() {
  std::lock_guard lock(menuMutex);
  return lastMenu;
}

}  // namespace Halvex::Application
