#pragma once
// Context menus shown through one place, which takes each menu over: the menu shown before
// is disposed before the next one is shown, so a menu lives until the next menu is shown.
// Showing the very menu that was shown last shows it again without disposing it. A null
// menu is not shown and changes nothing.

#include <cstdint>
#include <memory>

#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/ContextMenuStrip.h"
#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/ToolStripDropDownDirection.h"

namespace Halvex::Application {

class ContextMenu {
 public:
  ContextMenu() = delete;

  // Shows the menu at position relative to control (its client coordinates), opening in
  // direction.
  static void Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, Tools::Control& control,
                   const Tools::Point& position, Tools::ToolStripDropDownDirection direction);
  // Shows the menu at (x, y) in control's client coordinates, in the default direction.
  static void Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, Tools::Control& control, int32_t x,
                   int32_t y);
  // Shows the menu at position in control's client coordinates, in the default direction.
  static void Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, Tools::Control& control,
                   const Tools::Point& position);
  // Shows the menu at position in screen coordinates, opening in direction.
  static void Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, const Tools::Point& position,
                   Tools::ToolStripDropDownDirection direction);
  // Shows the menu at (x, y) on the screen, in the default direction.
  static void Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, int32_t x, int32_t y);
  // Shows the menu at position on the screen, in the default direction.
  static void Show(const std::shared_ptr<Tools::ContextMenuStrip>& contextMenu, const Tools::Point& position);

  // The menu shown last, or null.
  static std::shared_ptr<Tools::ContextMenuStrip> lastContextMenu();
};

}  // namespace Halvex::Application
