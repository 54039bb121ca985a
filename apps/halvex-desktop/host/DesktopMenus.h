#pragma once
// Context menus and the common file dialogs on Qt widgets.

#include <QMenu>
#include <QPointer>
#include <memory>

#include "halvex/tools/host/ContextMenuStrip.h"
#include "halvex/tools/host/FileDialog.h"

namespace Halvex::Desktop {

// A context menu over a QMenu the host fills. Show pops it up without waiting, as a
// context menu does; the direction says which corner of the menu sits at the position.
class DesktopContextMenu final : public Tools::ContextMenuStrip {
 public:
  DesktopContextMenu();
  ~DesktopContextMenu() override;
  QMenu* Menu() const { return menu_; }

  void Show(Tools::Control& control, const Tools::Point& position, Tools::ToolStripDropDownDirection direction) override;
  void Show(Tools::Control& control, int32_t x, int32_t y) override;
  void Show(Tools::Control& control, const Tools::Point& position) override;
  void Show(const Tools::Point& screenPosition, Tools::ToolStripDropDownDirection direction) override;
  void Show(int32_t x, int32_t y) override;
  void Show(const Tools::Point& screenPosition) override;
  void Dispose() override;
  bool IsDisposed() const override { return menu_.isNull(); }

 private:
  QPointer<QMenu> menu_;
};

// "Drawings|*.hvx;*.dwg|All files|*.*" as Qt writes it: "Drawings (*.hvx *.dwg);;All files (*.*)".
QString QtFilter(const std::string& filter);

// Shown as Qt's own file dialog (the same on every desktop); a choice a FileOk handler
// cancels opens the dialog again.
class DesktopOpenFileDialog final : public Tools::OpenFileDialog {
 public:
  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override;
};

class DesktopSaveFileDialog final : public Tools::SaveFileDialog {
 public:
  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override;
};

}  // namespace Halvex::Desktop
