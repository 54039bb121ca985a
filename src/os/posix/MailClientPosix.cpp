// Mail on Linux: xdg-email opens the compose window of the user's mail program with the
// subject, body, recipients and attachments filled in. Every text is the value of its own
// option ("--to", "--subject", ...), so a recipient such as "--attach" is an address, never an
// option, and xdg-email encodes it into the mailto: URI itself. Its exit status 0 means the
// mail program took the mail; xdg-email cannot tell a discarded mail from a sent one.

#include <memory>
#include <string>
#include <vector>

#include "halvex/os/MailClient.h"
#include "os/posix/ProgramRun.h"

namespace Halvex::OS {
namespace {

class PosixMailClient final : public MailClient {
 public:
  bool Load() override {
    program_ = Posix::FindOnSearchPath("xdg-email");
    return !program_.empty();
  }

  MailResult Compose(const MailDraft& draft, Tools::WindowHandle) override {
    if (program_.empty()) return MailResult::Failed;
    // The texts are UTF-8 whatever the locale says.
    std::vector<std::string> arguments{"--utf8"};
    if (draft.Subject && !draft.Subject->empty()) arguments.insert(arguments.end(), {"--subject", *draft.Subject});
    if (draft.Body && !draft.Body->empty()) arguments.insert(arguments.end(), {"--body", *draft.Body});
    for (const std::string& recipient : draft.Recipients) arguments.insert(arguments.end(), {"--to", recipient});
    for (const std::string& file : draft.AttachmentFiles) arguments.insert(arguments.end(), {"--attach", file});
    const auto status = Posix::RunAndWait(program_, arguments);
    return status == 0 ? MailResult::Handed : MailResult::Failed;
  }

 private:
  std::string program_;
};

}  // namespace

std::shared_ptr<MailClient> CreateNativeMailClient() { return std::make_shared<PosixMailClient>(); }

}  // namespace Halvex::OS
