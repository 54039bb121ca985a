#include "host/DesktopDialog.h"

#include <QShowEvent>
#include <QTimer>

namespace Halvex::Desktop {

DesktopDialog::DesktopDialog(const QString& name, const QString& title, QWidget* parent)
    : QDialog(parent), QtFormOf<Tools::Form>(static_cast<QWidget&>(*this)) {
  setObjectName(name);
  setWindowTitle(title);
}

Tools::DialogResult DesktopDialog::ShowDialog(Tools::IWin32Window* owner) {
  QWidget* ownerWidget = owner ? WidgetOfHandle(owner->Handle()) : QApplication::activeWindow();
  if (ownerWidget && ownerWidget != this && parentWidget() != ownerWidget) {
    // Reparenting resets the position: keep the bounds the library may have restored.
    const QRect bounds = geometry();
    setParent(ownerWidget, windowFlags() | Qt::Dialog);
    setGeometry(bounds);
  }
  SetResult(Tools::DialogResult::None);
  exec();
  return DialogResult();
}

void DesktopDialog::Close() {
  QTimer::singleShot(0, this, [this] { close(); });
}

void DesktopDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    Shown.Raise(*this);
  }
}

void DesktopDialog::done(int code) {
  // A result the dialog set itself (Yes, Retry, ...) stands; otherwise the button decides.
  if (DialogResult() == Tools::DialogResult::None)
    SetResult(code == QDialog::Accepted ? Tools::DialogResult::OK : Tools::DialogResult::Cancel);
  QDialog::done(code);
  FormClosed.Raise(*this);
}

}  // namespace Halvex::Desktop
