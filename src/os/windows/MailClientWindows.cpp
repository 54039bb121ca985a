// Mail on Windows: Simple MAPI. MAPISendMail of MAPI32.DLL, bound at run time (a machine
// without a mail system has neither), with the mail dialog and log-on interface, so the
// user's mail program shows the mail for sending. Its strings are 8-bit strings in the ANSI
// code page; a character the code page lacks becomes the code page's replacement character.

#include "os/windows/Win32.h"

#include <mapi.h>

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/MailClient.h"
#include "os/windows/MapiMail.h"
#include "os/windows/Utf16.h"

namespace Halvex::OS {
namespace {

std::string ToAnsi(const std::string& utf8) {
  const std::wstring wide = Windows::ToUtf16(utf8);
  if (wide.empty()) return {};
  const int length = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
  if (length <= 0) return {};
  std::string ansi(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), length, nullptr, nullptr);
  return ansi;
}

class WindowsMailClient final : public MailClient {
 public:
  explicit WindowsMailClient(LPMAPISENDMAIL sendMail = nullptr) : sendMail_(sendMail) {}

  // The library stays loaded for the run.
  bool Load() override {
    if (sendMail_ == nullptr) {
      if (const HMODULE mapi = ::LoadLibraryW(L"MAPI32.DLL"))
        sendMail_ = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void*>(::GetProcAddress(mapi, "MAPISendMail")));
    }
    return sendMail_ != nullptr;
  }

  MailResult Compose(const MailDraft& draft, Tools::WindowHandle parent) override {
    if (sendMail_ == nullptr) return MailResult::Failed;
    // The strings and records live until the call has returned.
    std::optional<std::string> subject;
    std::optional<std::string> body;
    std::vector<std::string> names;
    std::vector<std::string> paths;
    try {
      if (draft.Subject && !draft.Subject->empty()) subject = ToAnsi(*draft.Subject);
      if (draft.Body && !draft.Body->empty()) body = ToAnsi(*draft.Body);
      for (const std::string& recipient : draft.Recipients) names.push_back(ToAnsi(recipient));
      for (const std::string& file : draft.AttachmentFiles) paths.push_back(ToAnsi(file));
    } catch (const std::system_error&) {
      return MailResult::Failed;  // text that is not UTF-8
    }

    std::vector<MapiRecipDesc> recipients(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      recipients[i] = {};
      recipients[i].ulRecipClass = MAPI_TO;
      recipients[i].lpszName = names[i].data();
    }
    std::vector<MapiFileDesc> files(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
      files[i] = {};
      // No place in the body: a position of 0 for each would have mail programs put every
      // file over the first character, and some refuse a mail without a body then.
      files[i].nPosition = static_cast<ULONG>(-1);
      files[i].lpszPathName = paths[i].data();
    }
    MapiMessage message{};
    message.lpszSubject = subject ? subject->data() : nullptr;
    message.lpszNoteText = body ? body->data() : nullptr;
    message.nRecipCount = static_cast<ULONG>(recipients.size());
    message.lpRecips = recipients.empty() ? nullptr : recipients.data();
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.empty() ? nullptr : files.data();

    const ULONG result =
        sendMail_(0, static_cast<ULONG_PTR>(parent), &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    if (result == SUCCESS_SUCCESS) return MailResult::Handed;
    if (result == MAPI_USER_ABORT) return MailResult::UserAbort;
    return MailResult::Failed;
  }

 private:
  LPMAPISENDMAIL sendMail_ = nullptr;
};

}  // namespace

std::shared_ptr<MailClient> CreateNativeMailClient() { return std::make_shared<WindowsMailClient>(); }

namespace Windows {
std::shared_ptr<MailClient> CreateMapiMailClient(LPMAPISENDMAIL sendMail) {
  return std::make_shared<WindowsMailClient>(sendMail);
}
}  // namespace Windows

}  // namespace Halvex::OS
