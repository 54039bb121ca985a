#pragma once
// Hands a prepared mail (recipients, subject, text, attached files or a captured image) to
// the user's mail program, which opens its compose window with everything filled in; the
// user sends or discards it there, the library never sends silently. Initialize once at
// start-up. User-interface thread only; a send waits until the mail program is done with it.
//
// Without a mail system (none found by Initialize, or Initialize not called) a send shows
// "Error occurred at time of start of mailer." at once: the user asked for a mail and must
// learn that none can be written. On Linux the mail program is the one xdg-email opens;
// xdg-email cannot report a discarded mail, so that is never an error.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/common/MailSenderSetting.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/host/Form.h"
#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::Application {

class MailSender {
 public:
  MailSender() = delete;

  // Finds the mail system (Simple MAPI on Windows, xdg-email on Linux).
  static void Initialize();
  // Recipients: Address split at "," and ";", each part trimmed, empty parts dropped. An
  // empty subject or body is left out. When the mail program fails on a mail without body
  // it is asked once more with a body of one space; when that fails too, or a mail with a
  // body fails, the error is shown. parent may be null.
  static void Send(const Tools::IWin32Window* parent, const Tools::MailSenderSetting& setting,
                   const std::vector<std::string>& attachmentFiles = {});
  // Saves the image as a JPEG file under a new attachment name and sends that file; shows
  // "Failed in save of capture file." and sends nothing when it cannot be saved. The file
  // stays for the mail program; a later call removes it after 30 days.
  static void SendImage(const Tools::IWin32Window* parent, const Tools::MailSenderSetting& setting,
                        const Tools::Bitmap& attachmentImage);
  // A path not taken yet in Directories::Temporary() + "MailIMG": "IMG_" + yymmdd of today +
  // "_" + a running number of at least three digits + the extension in lower case with a
  // leading ".". The file is not created. Files of that extension written 30 days ago or
  // earlier are deleted first; an error in doing so reaches the caller.
  static std::string GetNewAttachmentFileName(const std::string& extension);

  // The blank form shown (modally, at (0, 0), 10 by 10 pixels, closing itself once shown)
  // before every hand-over, so that the mail program's window comes up in front. The host
  // makes it; without a factory (the default) no form is shown.
  static void SetTransparentDialogFactory(std::function<std::unique_ptr<Tools::Form>()> factory);
};

}  // namespace Halvex::Application
