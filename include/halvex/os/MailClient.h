#pragma once
// Hands a prepared mail to the user's mail program, which opens its compose window with
// everything filled in; the user sends or discards it there, nothing is sent silently.
// Windows: Simple MAPI (MAPISendMail of MAPI32.DLL). Linux: xdg-email, started with an
// argument vector, so no text of the mail can change the command. One implementation per
// OS is chosen at build time (CreateNativeMailClient); tests may install their own.
// User-interface thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "halvex/tools/host/IWin32Window.h"

namespace Halvex::OS {

// A mail handed to the mail program for the user to compose and send.
struct MailDraft {
  // Empty optional: no subject, no body.
  std::optional<std::string> Subject;
  std::optional<std::string> Body;
  // Each one recipient, a name or an address that the mail program resolves.
  std::vector<std::string> Recipients;
  // Full paths of the attached files, in order.
  std::vector<std::string> AttachmentFiles;
};

enum class MailResult {
  Handed,     // the mail program took the mail
  UserAbort,  // the user closed the compose window without sending
  Failed,     // the mail program refused it or could not be started
};

class MailClient {
 public:
  virtual ~MailClient() = default;

  // Finds the mail system; false when none is installed (MAPI32.DLL or MAPISendMail
  // missing, no xdg-email on the search path). Called once; later calls find it again.
  virtual bool Load() = 0;
  // Hands the mail over and waits until the mail program is done with it. parent: the
  // window the compose window belongs to, 0 for none. Failed when Load found nothing.
  virtual MailResult Compose(const MailDraft& draft, Tools::WindowHandle parent) = 0;
};

std::shared_ptr<MailClient> CreateNativeMailClient();
// The mail client in use: the native one unless a replacement was installed.
MailClient& CurrentMailClient();
// Installs a replacement; null goes back to the native implementation.
void InstallMailClient(std::shared_ptr<MailClient> client);

}  // namespace Halvex::OS
