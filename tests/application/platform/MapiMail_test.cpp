// Mail through Simple MAPI as the Windows mail client hands it over: the records MAPISendMail
// receives (recipients, attachments, strings in the ANSI code page, the flags that make the
// mail program show the mail) and what its answers mean. A recording stand-in takes the call;
// MAPI32.DLL is only bound, never called, as it would open a mail program.

#include <gtest/gtest.h>

#include "os/windows/Win32.h"

#include <mapi.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "halvex/os/MailClient.h"
#include "os/windows/MapiMail.h"

namespace {

using Halvex::OS::MailDraft;
using Halvex::OS::MailResult;

// What one MAPISendMail call received, copied out while the caller's records still live.
struct SentMail {
  LHANDLE session = 1;
  ULONG_PTR parent = 0;
  FLAGS flags = 0;
  std::optional<std::string> subject;
  std::optional<std::string> body;
  std::vector<std::pair<ULONG, std::string>> recipients;
  std::vector<std::pair<ULONG, std::string>> files;  // position, path
  bool recipientArrayWithoutRecipients = false;
  bool fileArrayWithoutFiles = false;
};

std::vector<SentMail> sent;
ULONG answer = SUCCESS_SUCCESS;

std::optional<std::string> Text(LPSTR text) { return text ? std::optional<std::string>(text) : std::nullopt; }

ULONG WINAPI RecordingSendMail(LHANDLE session, ULONG_PTR parent, lpMapiMessage message, FLAGS flags, ULONG) {
  SentMail mail;
  mail.session = session;
  mail.parent = parent;
  mail.flags = flags;
  mail.subject = Text(message->lpszSubject);
  mail.body = Text(message->lpszNoteText);
  for (ULONG i = 0; i < message->nRecipCount; ++i)
    mail.recipients.emplace_back(message->lpRecips[i].ulRecipClass, message->lpRecips[i].lpszName);
  for (ULONG i = 0; i < message->nFileCount; ++i)
    mail.files.emplace_back(message->lpFiles[i].nPosition, message->lpFiles[i].lpszPathName);
  mail.recipientArrayWithoutRecipients = message->nRecipCount == 0 && message->lpRecips != nullptr;
  mail.fileArrayWithoutFiles = message->nFileCount == 0 && message->lpFiles != nullptr;
  sent.push_back(mail);
  return answer;
}

// The bytes the ANSI code page gives the text, for expectations in this process's code page.
std::string Ansi(const std::wstring& text) {
  const int length =
      ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}

class MapiMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sent.clear();
    answer = SUCCESS_SUCCESS;
  }
  std::shared_ptr<Halvex::OS::MailClient> client = Halvex::OS::Windows::CreateMapiMailClient(RecordingSendMail);
};

TEST_F(MapiMailTest, TheMailBecomesOneMessageShownForTheUserToSend) {
  ASSERT_TRUE(client->Load());
  MailDraft draft;
  draft.Subject = "Drawing 12; \"final\"";
  draft.Body = "Line one\r\nLine two";
  draft.Recipients = {"Jane Doe <jd@example.com>", "ob@example.com"};
  draft.AttachmentFiles = {"C:\\Drawings\\plan 1.pdf", "C:\\Drawings\\plan 2.pdf"};
  EXPECT_EQ(client->Compose(draft, 0x1234), MailResult::Handed);

  ASSERT_EQ(sent.size(), 1u);
  const SentMail& mail = sent[0];
  EXPECT_EQ(mail.session, 0u) << "no session of our own: the mail program logs on";
  EXPECT_EQ(mail.parent, 0x1234u);
  EXPECT_EQ(mail.flags, static_cast<FLAGS>(MAPI_LOGON_UI | MAPI_DIALOG));
  EXPECT_EQ(mail.subject, draft.Subject);
  EXPECT_EQ(mail.body, draft.Body);
  EXPECT_EQ(mail.recipients, (std::vector<std::pair<ULONG, std::string>>{{MAPI_TO, "Jane Doe <jd@example.com>"},
                                                                         {MAPI_TO, "ob@example.com"}}));
  // Position -1: the files are attachments, not placed anywhere in the body.
  EXPECT_EQ(mail.files, (std::vector<std::pair<ULONG, std::string>>{{0xFFFFFFFFu, "C:\\Drawings\\plan 1.pdf"},
                                                                    {0xFFFFFFFFu, "C:\\Drawings\\plan 2.pdf"}}));
}

TEST_F(MapiMailTest, AbsentOrEmptyTextsAndListsAreLeftOut) {
  for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("")}) {
    MailDraft draft;
    draft.Subject = text;
    draft.Body = text;
    EXPECT_EQ(client->Compose(draft, 0), MailResult::Handed);
  }
  ASSERT_EQ(sent.size(), 2u);
  for (const SentMail& mail : sent) {
    EXPECT_EQ(mail.subject, std::nullopt);
    EXPECT_EQ(mail.body, std::nullopt);
    EXPECT_TRUE(mail.recipients.empty());
    EXPECT_FALSE(mail.recipientArrayWithoutRecipients);
    EXPECT_FALSE(mail.fileArrayWithoutFiles);
  }
}

// Simple MAPI takes 8-bit strings: UTF-8 text arrives in the ANSI code page, never as UTF-8
// bytes (unless that is the code page).
TEST_F(MapiMailTest, TextArrivesInTheAnsiCodePage) {
  MailDraft draft;
  draft.Subject = "Caf\xC3\xA9 \xE9\x85\x8D\xE7\xAE\xA1";                  // "Café 配管"
  draft.Body = "na\xC3\xAFve";                                             // "naïve"
  draft.Recipients = {"\xE5\xB1\xB1\xE7\x94\xB0 <yamada@example.jp>"};     // "山田 <...>"
  draft.AttachmentFiles = {"C:\\\xE5\x9B\xB3\xE9\x9D\xA2.pdf"};            // "C:\図面.pdf"
  EXPECT_EQ(client->Compose(draft, 0), MailResult::Handed);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].subject, Ansi(L"Caf\u00E9 \u914D\u7BA1"));
  EXPECT_EQ(sent[0].body, Ansi(L"na\u00EFve"));
  ASSERT_EQ(sent[0].recipients.size(), 1u);
  EXPECT_EQ(sent[0].recipients[0].second, Ansi(L"\u5C71\u7530 <yamada@example.jp>"));
  ASSERT_EQ(sent[0].files.size(), 1u);
  EXPECT_EQ(sent[0].files[0].second, Ansi(L"C:\\\u56F3\u9762.pdf"));
  if (::GetACP() == 1252) {
    EXPECT_EQ(sent[0].body, "na\xEFve");
  }
  if (::GetACP() == 932) {
    EXPECT_EQ(sent[0].recipients[0].second, "\x8E\x52\x93\x63 <yamada@example.jp>");
  }
  if (::GetACP() != CP_UTF8) {
    EXPECT_NE(sent[0].body, draft.Body);
  }
}

TEST_F(MapiMailTest, TheAnswerOfMapiDecidesTheResult) {
  const std::pair<ULONG, MailResult> cases[] = {{SUCCESS_SUCCESS, MailResult::Handed},
                                                {MAPI_USER_ABORT, MailResult::UserAbort},
                                                {MAPI_E_FAILURE, MailResult::Failed},
                                                {MAPI_E_LOGIN_FAILURE, MailResult::Failed},
                                                {MAPI_E_ATTACHMENT_NOT_FOUND, MailResult::Failed},
                                                {MAPI_E_UNKNOWN_RECIPIENT, MailResult::Failed}};
  for (const auto& [mapiAnswer, result] : cases) {
    answer = mapiAnswer;
    EXPECT_EQ(client->Compose({"s", "b", {"a@example.com"}, {}}, 0), result) << mapiAnswer;
  }
  EXPECT_EQ(sent.size(), std::size(cases));
}

TEST_F(MapiMailTest, TextThatIsNotUtf8FailsBeforeMapiIsCalled) {
  EXPECT_EQ(client->Compose({"bad \xC3", "b", {}, {}}, 0), MailResult::Failed);
  EXPECT_EQ(client->Compose({"s", "b", {"\xFF@example.com"}, {}}, 0), MailResult::Failed);
  EXPECT_TRUE(sent.empty());
}

// The real binding: MAPI32.DLL loaded at run time and MAPISendMail found in it (Wine ships
// one); it is not called.
TEST(NativeMapiMail, BindsMapiSendMailFromMapi32AtRunTime) {
  const HMODULE mapi = ::LoadLibraryW(L"MAPI32.DLL");
  if (mapi == nullptr) GTEST_SKIP() << "this system has no MAPI32.DLL";
  const bool exported = ::GetProcAddress(mapi, "MAPISendMail") != nullptr;
  EXPECT_EQ(Halvex::OS::CreateNativeMailClient()->Load(), exported);
  EXPECT_EQ(Halvex::OS::Windows::CreateMapiMailClient(nullptr)->Load(), exported);
  ::FreeLibrary(mapi);
}

TEST(NativeMapiMail, WithoutABoundFunctionNothingIsHandedOver) {
  // Compose before any Load: nothing is bound yet.
  EXPECT_EQ(Halvex::OS::CreateNativeMailClient()->Compose({"s", "b", {"a@example.com"}, {}}, 0), MailResult::Failed);
}

}  // namespace
