// Mail on Linux through a stand-in xdg-email on the search path that records its arguments:
// every text reaches it as one argument, unchanged, and nothing is run by a shell.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/FakeMessageBoxHost.h"
#include "halvex/application/platform/MailSender.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"
#include "support/TempDir.h"
#include "support/ScopedEnvironment.h"

namespace {

using Halvex::Application::MailSender;
using Halvex::Testing::TempDir;

const std::string kMailerError = "Error occurred at time of start of mailer.";

using Halvex::Testing::ScopedEnvironment;

// Each call appends its arguments, each ended by a NUL byte, and a line feed; the exit
// status is the first word of the status file (0 when it is empty; "crash": killed by a
// signal), which is then emptied.
// Only shell built-ins: the search path holds nothing else.
const char* kFakeXdgEmail =
    "#!/bin/sh\n"
    "dir=${0%/*}\n"
    "for a in \"$@\"; do printf '%s\\0' \"$a\"; done >> \"$dir/calls\"\n"
    "printf '\\n' >> \"$dir/calls\"\n"
    "status=0\n"
    "if [ -s \"$dir/status\" ]; then read status rest < \"$dir/status\"; : > \"$dir/status\"; fi\n"
    "if [ \"$status\" = crash ]; then kill -9 $$; fi\n"
    "exit \"$status\"\n";

class XdgEmailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Halvex::Testing::ResetAllForTesting();
    Halvex::Tools::HostServices::SetMessageBox(boxes);
    const std::string script = temp.Write("bin/xdg-email", kFakeXdgEmail);
    ::chmod(script.c_str(), 0755);
  }
  void TearDown() override {
    Halvex::Tools::HostServices::Clear();
    Halvex::Testing::ResetAllForTesting();
  }

  // The argument vectors of the calls so far.
  std::vector<std::vector<std::string>> Calls() const {
    std::vector<std::vector<std::string>> calls;
    const std::string text = Halvex::Testing::ReadFile(temp.Path() + "bin/calls");
    std::vector<std::string> call;
    std::string argument;
    // A line feed ends a call only while no argument text is pending, so the one inside "Line
    // one\nLine two" stays in its argument, whereas the one after the last NUL closes the call. An
    // argument must therefore not begin with a line feed.
    for (const char c : text) {
      if (c == '\0') {
        call.push_back(argument);
        argument.clear();
      } else if (c == '\n' && argument.empty()) {
        calls.push_back(call);
        call.clear();
      } else {
        argument += c;
      }
    }
    return calls;
  }

  TempDir temp;
  std::shared_ptr<Halvex::Fakes::FakeMessageBoxHost> boxes = std::make_shared<Halvex::Fakes::FakeMessageBoxHost>();
  // Declared after temp because its value is built from temp.Path(). The first entry holds no
  // xdg-email, so the search has to go on to the second one, bin.
  ScopedEnvironment path{"PATH", temp.Path() + "nothing-here:" + temp.Path() + "bin"};
};

TEST_F(XdgEmailTest, EveryTextIsOneUnchangedArgument) {
  const std::string attachment = temp.Write("files/plan 1; \"final\".pdf", "pdf");
  // Both command substitutions in the subject would create this file if a shell evaluated the
  // text, so its absence at the end shows that none did.
  const std::string marker = temp.Path() + "ran";
  MailSender::Initialize();
  const Halvex::Tools::MailSenderSetting setting{
      "Quote \" and ' ; $(touch " + marker + ") `touch " + marker + "` 配管図",
      "Line one\nLine two; --attach /etc/passwd\n日本語 ✓",
      "\"Doe Jane\" <jd@example.com>; O'Brien <ob@example.com>, --attach,/etc/shadow , 山田 <yamada@example.jp>"};
  MailSender::Send(nullptr, setting, {attachment});

  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  // The recipients are split at semicolons and commas, trimmed of outer spaces and kept in order.
  // The --attach typed among them becomes the value of its own --to, so /etc/shadow is one more
  // recipient and the only attachment is the file passed to Send.
  EXPECT_EQ(calls[0], (std::vector<std::string>{"--utf8",
                                                "--subject", setting.Subject,
                                                "--body", setting.Message,
                                                "--to", "\"Doe Jane\" <jd@example.com>",
                                                "--to", "O'Brien <ob@example.com>",
                                                "--to", "--attach",
                                                "--to", "/etc/shadow",
                                                "--to", "山田 <yamada@example.jp>",
                                                "--attach", attachment}));
  EXPECT_FALSE(Halvex::Testing::FileExists(marker));
  EXPECT_TRUE(boxes->calls.empty());
}

TEST_F(XdgEmailTest, EmptySubjectAndBodyAreLeftOut) {
  MailSender::Initialize();
  // No recipient means no --to either, yet the mailer is still started with --utf8 alone.
  MailSender::Send(nullptr, {"", "", ""});
  EXPECT_EQ(Calls(), (std::vector<std::vector<std::string>>{{"--utf8"}}));
}

TEST_F(XdgEmailTest, FailureWithoutBodyIsRetriedWithOneSpaceThenReported) {
  // The script empties this file when it reads it, so 4 fails the first attempt and the retry
  // exits with 0.
  temp.Write("bin/status", "4\n");
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", "", "a@example.com"});
  EXPECT_EQ(Calls(), (std::vector<std::vector<std::string>>{
                         {"--utf8", "--subject", "Subject", "--to", "a@example.com"},
                         {"--utf8", "--subject", "Subject", "--body", " ", "--to", "a@example.com"}}));
  EXPECT_TRUE(boxes->calls.empty());  // the second attempt succeeded

  temp.Write("bin/status", "3\n");
  // A mail that has a body is not tried again. The calls file keeps growing over the test, so the
  // 3 are the two calls above and this one.
  MailSender::Send(nullptr, {"Subject", "Body", "a@example.com"});
  EXPECT_EQ(Calls().size(), 3u);
  ASSERT_EQ(boxes->calls.size(), 1u);
  EXPECT_EQ(boxes->calls[0].text, kMailerError);
}

TEST_F(XdgEmailTest, AMailProgramThatCrashesIsAFailure) {
  temp.Write("bin/status", "crash\n");
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", "Body", "a@example.com"});
  EXPECT_EQ(Calls().size(), 1u);
  ASSERT_EQ(boxes->calls.size(), 1u);
  EXPECT_EQ(boxes->calls[0].text, kMailerError);
}

TEST_F(XdgEmailTest, MissingXdgEmailIsNoMailSystem) {
  // Covers the fixture's PATH until the test ends, leaving only the entry without a script.
  const ScopedEnvironment emptyPath("PATH", temp.Path() + "nothing-here");
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", "Body", "a@example.com"});
  ASSERT_EQ(boxes->calls.size(), 1u);
  EXPECT_EQ(boxes->calls[0].text, kMailerError);
}

// Without execute permission the file on the path is passed over: no call is recorded and the user
// still gets one box.
TEST_F(XdgEmailTest, ANonExecutableFileIsNotTaken) {
  ::chmod((temp.Path() + "bin/xdg-email").c_str(), 0644);
  MailSender::Initialize();
  MailSender::Send(nullptr, {"Subject", "Body", "a@example.com"});
  EXPECT_TRUE(Calls().empty());
  ASSERT_EQ(boxes->calls.size(), 1u);
}

}  // namespace
