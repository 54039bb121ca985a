#pragma once
// The machine report in a dialog: the machine's and user's names, the screen, the operating
// system paragraph and the memory report, with Copy (to the clipboard) and Mail (handed to
// the user's mail program with the report as its text).

#include <QPlainTextEdit>
#include <string>

#include "host/DesktopDialog.h"

namespace Halvex::Desktop {

// The report's text, as the dialog shows it.
std::string MachineReportText();

class MachineReportDialog final : public DesktopDialog {
 public:
  explicit MachineReportDialog(QWidget* parent);
  QPlainTextEdit& Text() { return *text_; }
  void Copy();
  void Mail();

 private:
  QPlainTextEdit* text_;
};

}  // namespace Halvex::Desktop
