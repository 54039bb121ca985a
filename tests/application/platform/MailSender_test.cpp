// What a send hands to the mail system, the retry without body, the errors shown, and the
// captured image.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeForm.h"
#include "fakes/FakeMessageBoxHost.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/MailSender.h"
#include "halvex/os/MailClient.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/host/HostServices.h"
#include "support/TempDir.h"

namespace {

using Halvex::Application::MailSender;
using Halvex::Fakes::FakeForm;
using Halvex::Fakes::FakeMessageBoxHost;
using Halvex::OS::MailDraft;
using Halvex::OS::MailResult;
using Halvex::Tools::MailSenderSetting;

const std::string kMailerError = "Error occurred at time of start of mailer.";

// Records what each Compose call is given and answers from a script, so no mail program is needed.
// The tests keep a pointer to it after installing it and read the records once Send has returned.
class FakeMailClient : public Halvex::OS::MailClient {
 public:
  bool installed = true;
  // The answers of successive Compose calls; the last one repeats.
  std::vector<MailResult> results{MailResult::Handed};
  std::vector<MailDraft> drafts;
  std::vector<Halvex::Tools::WindowHandle> parents;
  std::vector<std::string> events;  // shared with the transparent form, to see the order
  int loads = 0;

  bool Load() override {
    ++loads;
    return installed;
  }
  MailResult Compose(const MailDraft& draft, Halvex::Tools::WindowHandle parent) override {
    drafts.push_back(draft);
    parents.push_back(parent);
    events.push_back("compose");
    // The draft is already recorded here, so the size is at least 1 and picks this call's answer.
    // With two results, call 1 reads index min(1, 2) - 1 = 0, call 2 reads 1, and call 3 reads
    // min(3, 2) - 1 = 1 again. An empty results list would wrap the index below zero, so keep at
    // least one entry.
    return results[std::min(drafts.size(), results.size()) - 1];
  }
};

class MailSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Halvex::Testing::ResetAllForTesting();
    Halvex::OS::InstallMailClient(client);
    Halvex::Tools::HostServices::SetMessageBox(boxes);
    // The four folders lie inside this test's TempDir; the image tests build their expected paths
    // from the last one through Directories::Temporary().
    Halvex::Application::Directories::Initialize(temp.Folder("app"), temp.Folder("local"), temp.Folder("common"),
                                                  temp.Folder("temp"));
  }
  void TearDown() override {
    Halvex::Tools::HostServices::Clear();
    Halvex::Testing::ResetAllForTesting();
  }

  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    for (const auto& call : boxes->calls) texts.push_back(call.text);
    return texts;
  }

  Halvex::Testing::TempDir temp;
  std::shared_ptr<FakeMailClient> client = std::make_shared<FakeMailClient>();
  std::shared_ptr<FakeMessageBoxHost> boxes = std::make_shared<FakeMessageBoxHost>();
};

struct AddressCase {
  const char* address;
  std::vector<std::string> recipients;
};

class RecipientSplitting : public MailSenderTest, public ::testing::WithParamInterface<AddressCase> {};

// Commas and semicolons both separate. "alpha, beta;;gamma " breaks into "alpha", " beta", "" and
// "gamma "; trimming and dropping the empty part leaves three recipients. Text made of separators
// and blanks alone gives no recipient, yet the mail is still composed once.
TEST_P(RecipientSplitting, OneRecipientPerTrimmedNonEmptyPart) {
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", "Body", GetParam().address});
  ASSERT_EQ(client->drafts.size(), 1u);
  EXPECT_EQ(client->drafts[0].Recipients, GetParam().recipients);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecipientSplitting,
    ::testing::Values(AddressCase{"alpha, beta;;gamma ", {"alpha", "beta", "gamma"}}, AddressCase{"", {}},
                      AddressCase{" ; , ;", {}}, AddressCase{"a@example.com", {"a@example.com"}},
                      AddressCase{"\"Doe Jane\" <jd@example.com>;O'Brien <ob@example.com>",
                                  {"\"Doe Jane\" <jd@example.com>", "O'Brien <ob@example.com>"}},
                      AddressCase{"山田 太郎 <yamada@example.jp>,", {"山田 太郎 <yamada@example.jp>"}}));

TEST_F(MailSenderTest, HandsSubjectBodyAttachmentsAndParentOver) {
  MailSender::Initialize();
  FakeForm parent;
  parent.handle = 0x1234;
  MailSender::Send(&parent, {"Report", "See attached.", "x@example.com"}, {"/tmp/b.pdf", "/tmp/a b.dwg"});
  ASSERT_EQ(client->drafts.size(), 1u);
  const MailDraft& draft = client->drafts[0];
  EXPECT_EQ(draft.Subject, std::optional<std::string>("Report"));
  EXPECT_EQ(draft.Body, std::optional<std::string>("See attached."));
  EXPECT_EQ(draft.AttachmentFiles, (std::vector<std::string>{"/tmp/b.pdf", "/tmp/a b.dwg"}));
  EXPECT_EQ(client->parents[0], 0x1234);
  EXPECT_TRUE(boxes->calls.empty());
}

// Empty subject and body must arrive as absent values, not as empty strings. The fake answers
// Handed by default, so the empty body causes no second Compose here.
TEST_F(MailSenderTest, EmptyTextsAreLeftOutAndNoParentIsZero) {
  MailSender::Initialize();
  MailSender::Send(nullptr, {"", "", ""});
  ASSERT_EQ(client->drafts.size(), 1u);
  EXPECT_EQ(client->drafts[0].Subject, std::nullopt);
  EXPECT_EQ(client->drafts[0].Body, std::nullopt);
  EXPECT_TRUE(client->drafts[0].Recipients.empty());
  EXPECT_TRUE(client->drafts[0].AttachmentFiles.empty());
  EXPECT_EQ(client->parents[0], 0);
}

struct OutcomeCase {
  const char* name;
  const char* body;
  std::vector<MailResult> results;
  size_t composeCalls;
  bool error;
};

class SendOutcomes : public MailSenderTest, public ::testing::WithParamInterface<OutcomeCase> {};

// An empty body that ends in Failed is composed a second time; a failure with a body, or an abort
// by the user, is final at once. Only a last answer of Failed shows the error, and an abort stays
// silent on either attempt.
TEST_P(SendOutcomes, RetryOnceWithoutBodyThenShowTheError) {
  const OutcomeCase& c = GetParam();
  client->results = c.results;
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", c.body, "x@example.com"});
  ASSERT_EQ(client->drafts.size(), c.composeCalls);
  EXPECT_EQ(client->drafts[0].Body, *c.body ? std::optional<std::string>(c.body) : std::nullopt);
  if (c.composeCalls == 2) {
    // The retry carries a single space, which makes the body present where the first draft had
    // none.
    EXPECT_EQ(client->drafts[1].Body, std::optional<std::string>(" "));
    EXPECT_EQ(client->drafts[1].Subject, client->drafts[0].Subject);
    EXPECT_EQ(client->drafts[1].Recipients, client->drafts[0].Recipients);
  }
  EXPECT_EQ(ErrorTexts(), c.error ? std::vector<std::string>{kMailerError} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, SendOutcomes,
    ::testing::Values(OutcomeCase{"Handed", "Text", {MailResult::Handed}, 1, false},
                      OutcomeCase{"UserAbort", "Text", {MailResult::UserAbort}, 1, false},
                      OutcomeCase{"FailsWithBody", "Text", {MailResult::Failed}, 1, true},
                      OutcomeCase{"EmptyBodyRetrySucceeds", "", {MailResult::Failed, MailResult::Handed}, 2, false},
                      OutcomeCase{"EmptyBodyRetryAborted", "", {MailResult::Failed, MailResult::UserAbort}, 2, false},
                      OutcomeCase{"EmptyBodyRetryFails", "", {MailResult::Failed, MailResult::Failed}, 2, true},
                      OutcomeCase{"EmptyBodyAborted", "", {MailResult::UserAbort}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MailSenderTest, WithoutMailSystemTheErrorIsShownAndNothingHandedOver) {
  // The client still counts as installed here, so this error comes from the missing Initialize
  // alone.
  MailSender::Send(nullptr, {"Subject", "Body", "x@example.com"});  // before Initialize
  client->installed = false;
  MailSender::Initialize();
  // The empty body would allow a retry after a failed Compose; the empty drafts list shows that
  // Compose is not reached even once. The two messages come one from each Send.
  MailSender::Send(nullptr, {"Subject", "", "x@example.com"});
  EXPECT_TRUE(client->drafts.empty());
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{kMailerError, kMailerError}));
}

TEST_F(MailSenderTest, TransparentFormIsShownInTheCornerBeforeEverySend) {
  std::vector<FakeForm*> made;
  MailSender::SetTransparentDialogFactory([&] {
    auto form = std::make_unique<FakeForm>();
    // The count is taken when the hook runs, so "closed 1" in the events means the form had
    // already been told to close by then.
    form->onShowDialog = [&](FakeForm& shown) {
      client->events.push_back("shown, closed " + std::to_string(shown.closeCalls));
      EXPECT_EQ(shown.bounds, (Halvex::Tools::Rectangle{0, 0, 10, 10}));
    };
    // The caller takes ownership of the form through the returned unique_ptr, so these pointers
    // may dangle after Send; only their number is used.
    made.push_back(form.get());
    return form;
  });
  client->results = {MailResult::Failed, MailResult::Handed};
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", "", ""});
  MailSender::Send(nullptr, {"Subject", "Body", ""});
  EXPECT_EQ(made.size(), 2u);
  // The first Send fails and retries, giving two composes after one form; the retry does not show
  // another. The second Send has a body, gets the repeated Handed and composes once after its own
  // form.
  EXPECT_EQ(client->events,
            (std::vector<std::string>{"shown, closed 1", "compose", "compose", "shown, closed 1", "compose"}));
}

TEST_F(MailSenderTest, ImageIsSavedAsJpegAndSent) {
  MailSender::Initialize();
  Halvex::Tools::Bitmap image(8, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) image.SetPixel(x, y, Halvex::Tools::Color::FromRgb(200, 40, 40));
  MailSender::SendImage(nullptr, {"Capture", "", "x@example.com"}, image);
  ASSERT_EQ(client->drafts.size(), 1u);
  ASSERT_EQ(client->drafts[0].AttachmentFiles.size(), 1u);
  const std::string path = client->drafts[0].AttachmentFiles[0];
  const std::string folder = Halvex::Application::Directories::Temporary() + "MailIMG" + std::string(Halvex::OS::PathSeparatorText);
  // Searching backwards from position 0 can only match at the beginning, so this is a prefix test.
  // The date between prefix and counter is not compared.
  EXPECT_EQ(path.rfind(folder + "IMG_", 0), 0u) << path;
  EXPECT_EQ(path.substr(path.size() - 8), "_001.jpg");
  const auto decoded = Halvex::Tools::DecodeImageFile(path);  // the file stays for the mail program
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->RawFormat(), Halvex::Tools::ImageFormat::Jpeg);
  EXPECT_EQ(decoded->Width(), 8);

  MailSender::SendImage(nullptr, {"Capture", "", "x@example.com"}, image);
  ASSERT_EQ(client->drafts.size(), 2u);
  // Both names have the same length, so the offset from the first path fits the second. The
  // counter has moved on, which keeps the first mail's attachment from being overwritten.
  EXPECT_EQ(client->drafts[1].AttachmentFiles[0].substr(path.size() - 8), "_002.jpg");
}

TEST_F(MailSenderTest, ImageThatCannotBeSavedIsReportedAndNotSent) {
  MailSender::Initialize();
  MailSender::SendImage(nullptr, {"Capture", "", "x@example.com"}, Halvex::Tools::Bitmap());  // no pixels
  EXPECT_TRUE(client->drafts.empty());
  EXPECT_EQ(ErrorTexts(), (std::vector<std::string>{"Failed in save of capture file."}));
  const std::string folder = Halvex::Application::Directories::Temporary() + "MailIMG";
  // A path that does not exist would make is_empty throw, so the folder must have been created
  // although no image file was left in it.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(MailSenderTest, AttachmentNamesComeFromTheTemporaryFolder) {
  const std::string name = MailSender::GetNewAttachmentFileName("PNG");
  const std::string folder = Halvex::Application::Directories::Temporary() + "MailIMG" + std::string(Halvex::OS::PathSeparatorText);
  EXPECT_EQ(name.rfind(folder + "IMG_", 0), 0u) << name;
  EXPECT_EQ(name.substr(name.size() - 8), "_001.png");
  // Only the length of the pattern counts: 4 for "IMG_", 6 for the date and 8 for "_001.png" make
  // 18 characters after the folder.
  EXPECT_EQ(name.size(), folder.size() + std::string("IMG_yymmdd_001.png").size());
}

}  // namespace
