/*
 * Turns menu and file dialog requests made in the library's terms into Qt popups and dialogs. The
 * Show overloads all narrow down to the one that takes a screen point and a direction, so a
 * position relative to a control is converted first. Both file dialogs go through Run, which reads
 * title, filter and file name from the dialog object and writes the choice back into it.
 */
#include "host/DesktopMenus.h"

#include <QApplication>
#include <QFileDialog>

#include "host/QtConvert.h"
#include "host/WindowMessages.h"

namespace Halvex::Desktop {
namespace {

using Direction = Tools::ToolStripDropDownDirection;

// The top-left corner of a menu of size whose given corner is at position.
QPoint Corner(const QPoint& position, const QSize& size, Direction direction) {
  // The direction says where the menu lies as seen from the point. For a 120 by 200 menu at (500,
  // 400), AboveLeft gives (380, 200) and BelowLeft gives (380, 400).
  switch (direction) {
    case Direction::AboveLeft: return position - QPoint(size.width(), size.height());
    case Direction::AboveRight: return position - QPoint(0, size.height());
    case Direction::BelowLeft:
    case Direction::Left: return position - QPoint(size.width(), 0);
    default: return position;
  }
}

Tools::DialogResult Run(Tools::FileDialog& dialog, Tools::IWin32Window* owner, QFileDialog::AcceptMode mode,
                        QFileDialog::FileMode fileMode) {
  QWidget* parent = owner ? WidgetOfHandle(owner->Handle()) : QApplication::activeWindow();
  QFileDialog box(parent, Q(dialog.Title()));
  box.setObjectName(mode == QFileDialog::AcceptOpen ? "OpenFileDialog" : "SaveFileDialog");
  box.setOption(QFileDialog::DontUseNativeDialog, true);
  box.setAcceptMode(mode);
  box.setFileMode(fileMode);
  if (!dialog.Filter().empty()) box.setNameFilter(QtFilter(dialog.Filter()));
  if (!dialog.FileName().empty()) box.selectFile(Q(dialog.FileName()));
  for (;;) {
    if (box.exec() != QDialog::Accepted) return Tools::DialogResult::Cancel;
    std::vector<std::string> chosen;
    for (const QString& file : box.selectedFiles()) chosen.push_back(S(file));
    // The names are stored before OnFileOk so that its handlers can examine them. A refusal goes
    // round the loop with the same box, which keeps its folder.
    dialog.SetFileNames(chosen);
    if (dialog.OnFileOk()) return Tools::DialogResult::OK;
  }
}

}  // namespace

DesktopContextMenu::DesktopContextMenu() : menu_(new QMenu) { menu_->setObjectName("ContextMenu"); }

DesktopContextMenu::~DesktopContextMenu() { Dispose(); }

void DesktopContextMenu::Show(Tools::Control& control, const Tools::Point& position, Direction direction) {
  Show(control.PointToScreen(position), direction);
}
void DesktopContextMenu::Show(Tools::Control& control, int32_t x, int32_t y) { Show(control, Tools::Point{x, y}); }
void DesktopContextMenu::Show(Tools::Control& control, const Tools::Point& position) {
  Show(control.PointToScreen(position), Direction::Default);
}
void DesktopContextMenu::Show(const Tools::Point& screenPosition, Direction direction) {
  if (!menu_) return;
  menu_->popup(Corner(ToQt(screenPosition), menu_->sizeHint(), direction));
}
void DesktopContextMenu::Show(int32_t x, int32_t y) { Show(Tools::Point{x, y}, Direction::Default); }
void DesktopContextMenu::Show(const Tools::Point& screenPosition) { Show(screenPosition, Direction::Default); }

// The QMenu has no parent, so it must be deleted here. That clears the QPointer: a second Dispose
// deletes null and a later Show returns at once.
void DesktopContextMenu::Dispose() { delete menu_.data(); }

QString QtFilter(const std::string& filter) {
  const QStringList parts = Q(filter).split('|');
  QStringList filters;
  // Descriptions and patterns come in pairs; a last description without a pattern is dropped, so
  // "A|*.a|B" gives "A (*.a)".
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    filters << parts[i] + " (" + patterns + ")";
  }
  return filters.join(";;");
}

Tools::DialogResult DesktopOpenFileDialog::ShowDialog(Tools::IWin32Window* owner) {
  return Run(*this, owner, QFileDialog::AcceptOpen, Multiselect() ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}

Tools::DialogResult DesktopSaveFileDialog::ShowDialog(Tools::IWin32Window* owner) {
  return Run(*this, owner, QFileDialog::AcceptSave, QFileDialog::AnyFile);
}

}  // namespace Halvex::Desktop
