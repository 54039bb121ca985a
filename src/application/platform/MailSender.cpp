/*
 * Hands a mail with optional attachments to the mail client and shows an error box when that
 * fails. Initialize has to load the client first, because its result is kept in a file-wide flag
 * and Send reports an error at once while that flag is false. SendImage writes the picture to a
 * new JPEG file and passes the path on to Send.
 */
#include "halvex/application/platform/MailSender.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "application/platform/AttachmentFiles.h"
#include "application/platform/MailSenderDialog.h"
#include "halvex/application/feedback/MessageBox.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/MailClient.h"
#include "halvex/os/TimeOfDay.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Application {
namespace {

const std::string kMailerError = "Error occurred at time of start of mailer.";
const std::string kCaptureSaveError = "Failed in save of capture file.";
const std::string kAttachmentFolder = "MailIMG";

bool mailSystemFound = false;
std::function<std::unique_ptr<Tools::Form>()> transparentDialogFactory;

// The constant exists for its initializer, which registers the reset during static initialization.
const bool registered = Testing::RegisterReset([] {
  mailSystemFound = false;
  transparentDialogFactory = nullptr;
});

// An empty text becomes no value at all, which is what Send tests before its second attempt.
std::optional<std::string> TextOrNone(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// Any result other than Failed ends the sending, with neither a second attempt nor an error box.
bool Finished(OS::MailResult result) { return result != OS::MailResult::Failed; }

}  // namespace

void MailSender::Initialize() { mailSystemFound = OS::CurrentMailClient().Load(); }

void MailSender::Send(const Tools::IWin32Window* parent, const Tools::MailSenderSetting& setting,
                      const std::vector<std::string>& attachmentFiles) {
  if (!mailSystemFound) {
    MessageBox::ShowError(kMailerError);
    return;
  }
  OS::MailDraft draft;
  draft.Subject = TextOrNone(setting.Subject);
  draft.Body = TextOrNone(setting.Message);
  draft.Recipients = setting.Addresses();
  draft.AttachmentFiles = attachmentFiles;
  const Tools::WindowHandle parentWindow = parent ? parent->Handle() : 0;

  OS::MailClient& client = OS::CurrentMailClient();
  Detail::ShowTransparentDialog(transparentDialogFactory);
  if (Finished(client.Compose(draft, parentWindow))) return;
  // Some mail programs refuse a mail without text.
  if (!draft.Body) {
    // Reached only after a failed first attempt; a draft that already had a body is not tried
    // twice.
    draft.Body = " ";
    if (Finished(client.Compose(draft, parentWindow))) return;
  }
  MessageBox::ShowError(kMailerError);
}

void MailSender::SendImage(const Tools::IWin32Window* parent, const Tools::MailSenderSetting& setting,
                           const Tools::Bitmap& attachmentImage) {
  const std::string path = GetNewAttachmentFileName("jpg");
  try {
    Tools::EncodeImageFile(attachmentImage, Tools::ImageFormat::Jpeg, path);
  } catch (const std::exception&) {
    // Removes what the failed encoding may have left behind. With the error code argument a failed
    // removal does not throw, so the message is still shown.
    std::error_code ignored;
    std::filesystem::remove(OS::PathFromUtf8(path), ignored);
    MessageBox::ShowError(kCaptureSaveError);
    return;
  }
  Send(parent, setting, {path});
}

std::string MailSender::GetNewAttachmentFileName(const std::string& extension) {
  return Detail::NewAttachmentFileName(Directories::Temporary() + kAttachmentFolder, extension,
                                       std::filesystem::file_time_type::clock::now(), OS::LocalNow());
}

void MailSender::SetTransparentDialogFactory(std::function<std::unique_ptr<Tools::Form>()> factory) {
  transparentDialogFactory = std::move(factory);
}

}  // namespace Halvex::Application
