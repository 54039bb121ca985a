/*
 * Builds the machine report as plain text and shows it in a read-only field. The text is made
 * once, when the dialog is constructed; Copy and Mail both take it from the field, so they hand on
 * exactly what the user sees, even if the memory figures have changed since.
 */
#include "features/MachineReportDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QVBoxLayout>

#include "halvex/application/platform/DpiHelper.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/application/platform/MachineReport.h"
#include "halvex/application/platform/MailSender.h"
#include "halvex/tools/common/MailSenderSetting.h"
#include "host/QtConvert.h"

namespace Halvex::Desktop {

std::string MachineReportText() {
  using Application::MachineInfo;
  using Application::MachineSpec;
  std::string text;
  auto row = [&text](const std::string& name, const std::string& value) {
    // Pads the name to 18 characters so that the values line up: "Culture" gets 11 spaces. A name
    // of 18 or more still gets one.
    text += name + std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') + value + "\n";
  };
  row("MachineName", MachineInfo::MachineName());
  row("UserName", MachineInfo::UserName());
  row("AccountName", MachineInfo::AccountName());
  row("Culture", MachineInfo::Culture());
  row("DeviceDpi", std::to_string(Application::DpiHelper::DeviceDpi()));
  row("Is64", MachineSpec::Is64() ? "yes" : "no");
  row("IsSupportOS", MachineSpec::IsSupportOS() ? "yes" : "no");
  row("IsJapaneseLocale", MachineSpec::IsJapaneseLocale() ? "yes" : "no");
  // The paragraphs end their lines in "\r\n": one line break each here.
  auto paragraph = [&text](const std::string& heading, std::string body) {
    // Every '\r' is dropped, not just those before a '\n'.
    std::string clean;
    for (char c : body)
      if (c != '\r') clean += c;
    text += "\n" + heading + "\n" + clean;
    // Ends the body with a line break, so that the "\n" before the next heading gives an empty
    // line. An empty body leaves the heading alone.
    if (!clean.empty() && clean.back() != '\n') text += "\n";
  };
  paragraph("Operating system", MachineSpec::GetOS());
  paragraph("Memory", MachineSpec::GetProcessMemoryInfo());
  return text;
}

MachineReportDialog::MachineReportDialog(QWidget* parent)
    : DesktopDialog("MachineReport", tr("Machine report"), parent), text_(new QPlainTextEdit(this)) {
  auto* layout = new QVBoxLayout(this);
  text_->setReadOnly(true);
  // The columns are padded with spaces and line up only in a fixed-width font.
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text_->setPlainText(Q(MachineReportText()));
  layout->addWidget(text_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Buttons with the action role neither accept nor reject, so the dialog stays open after Copy or
  // Mail.
  QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
  QPushButton* mail = buttons->addButton(tr("&Mail..."), QDialogButtonBox::ActionRole);
  mail->setToolTip(tr("Open the mail program with the report as the text of a new mail"));
  connect(copy, &QPushButton::clicked, this, [this] { Copy(); });
  connect(mail, &QPushButton::clicked, this, [this] { Mail(); });
  // Close has the reject role, so the dialog ends with Cancel unless another result was set
  // before.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(640, 520);
}

void MachineReportDialog::Copy() { QApplication::clipboard()->setText(text_->toPlainText()); }

void MachineReportDialog::Mail() {
  Tools::MailSenderSetting setting;
  setting.Subject = "Machine report: " + Application::MachineInfo::MachineName();
  setting.Message = S(text_->toPlainText());
  // The user fills in the recipient in the mail program; errors are shown by the library.
  Application::MailSender::Send(this, setting);
}

}  // namespace Halvex::Desktop
