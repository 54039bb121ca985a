#pragma once
// A modal dialog of the program as a library form: a QDialog whose Accept/Reject become the
// dialog results OK and Cancel (or whatever result was set before it closed). Raises Shown
// when first shown and FormClosed when it has closed.

#include <QDialog>

#include "host/QtForm.h"

namespace Halvex::Desktop {

class DesktopDialog : public QDialog, public QtFormOf<Tools::Form> {
 public:
  DesktopDialog(const QString& name, const QString& title, QWidget* parent = nullptr);

  // Shown over the owner's widget (null: the active window), waits until it closes.
  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override;
  // Closes the dialog from the event loop: a Shown handler may close it while QDialog::exec
  // has not yet started its loop, which would then wait for ever.
  void Close() override;


 protected:
  void showEvent(QShowEvent* event) override;
  void done(int code) override;

 private:
  bool shownOnce_ = false;
};

}  // namespace Halvex::Desktop
