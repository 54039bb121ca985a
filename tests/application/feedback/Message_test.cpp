// Reporting at the five levels, the batch and debug tests, the reports made before the host
// window exists, and the idle stock.

#include <gtest/gtest.h>

#include <string>

#include "FeedbackFixture.h"
#include "application/feedback/Reports.h"
#include "halvex/application/feedback/Message.h"

namespace Halvex::Application {
namespace {

using Testing::Lines;
using Testing::SetDebug;
using Testing::SetRunMode;

// Tests that report with the fixture's window in place and compare the calls recorded at its
// message bar. The run mode and the debug switch are shared state that a test sets before it
// reports.
class MessageLevels : public Testing::FeedbackTest {};

TEST_F(MessageLevels, EachLevelCallsItsBarOperationInOrder) {
  Message::Error("e");
  Message::Warning("w");
  Message::Information("i");
  Message::Information("j", true);
  Message::Normal("n");
  // The debug text needs the switch on first; the other levels do not depend on it.
  SetDebug(true);
  Message::Debug("d");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Error(\"e\")", "MessageBar.Warning(\"w\")",
                            "MessageBar.Information(\"i\", false)", "MessageBar.Information(\"j\", true)",
                            "MessageBar.Normal(\"n\")", "MessageBar.Debug(\"d\")"}));
}

// A list is not joined into one text: each element makes a bar call of its own, and the flag of a
// debug list or the second argument of an information list applies to each element.
TEST_F(MessageLevels, ListsMakeOneBarCallPerTextInOrder) {
  SetDebug(true, {"Flag"});
  Message::Error(StringCollection{"e1", "e2"});
  Message::Warning(StringCollection{"w1", "w2"});
  Message::Information(StringCollection{"i1", "i2"});
  Message::Information(StringCollection{"s1"}, true);
  Message::Normal(StringCollection{"n1", "n2"});
  Message::Debug(StringCollection{"d1"});
  Message::Debug("Flag", StringCollection{"f1", "f2"});
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Error(\"e1\")", "MessageBar.Error(\"e2\")", "MessageBar.Warning(\"w1\")",
                            "MessageBar.Warning(\"w2\")", "MessageBar.Information(\"i1\", false)",
                            "MessageBar.Information(\"i2\", false)", "MessageBar.Information(\"s1\", true)",
                            "MessageBar.Normal(\"n1\")", "MessageBar.Normal(\"n2\")", "MessageBar.Debug(\"d1\")",
                            "MessageBar.Debug(\"f1\")", "MessageBar.Debug(\"f2\")"}));
}

// Batch mode drops the texts for good. The count of held reports stays at zero, so nothing can
// surface later when the mode changes.
TEST_F(MessageLevels, BatchModeShowsNothingAtAnyLevel) {
  SetRunMode(RunModeFlags::Batch);
  SetDebug(true);
  Message::Error("e");
  Message::Warning(StringCollection{"w"});
  Message::Information("i", true);
  Message::Normal("n");
  Message::Normal("{0}", {1});
  Message::Debug("d");
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Detail::HeldReportCount(), 0u);
}

TEST_F(MessageLevels, TheOtherRunModesShow) {
  for (const RunModeFlags mode : {RunModeFlags::Normal, RunModeFlags::Multiple, RunModeFlags::Update}) {
    SetRunMode(mode);
    Message::Normal("shown");
  }
  EXPECT_EQ(Calls().size(), 3u);
}

// The general switch comes first: with it off, a set flag shows nothing. With it on, a text
// without a flag, or with an empty one, is shown, and a named one only if its flag is set. The
// text under "flag" is expected in no row, since flag names are compared by case.
TEST_F(MessageLevels, DebugTextsFollowTheGeneralSwitchAndTheirFlag) {
  struct Case {
    const char* name;
    bool loaded;
    bool enabled;
    std::vector<std::string> flags;
    bool general;  // Debug(text) and Debug("", text) shown
    bool named;    // Debug("Flag", text) shown
  };
  const Case cases[] = {
      {"not loaded", false, false, {}, false, false},
      {"disabled with the flag set", true, false, {"Flag"}, false, false},
      {"enabled, flag not set", true, true, {}, true, false},
      {"enabled, flag set", true, true, {"Flag"}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fake window collects calls over the whole test, so each row starts from an empty list.
    mainForm->calls.clear();
    if (c.loaded) {
      SetDebug(c.enabled, c.flags);
    } else {
      // Debug flags that were never loaded are an absent value, not a disabled one, and must hide
      // debug texts in the same way.
      Detail::FacadeState().debugFlags.reset();
    }
    Message::Debug("general");
    Message::Debug("", "empty flag");
    Message::Debug("Flag", "named");
    Message::Debug("flag", "other case");
    Lines expected;
    if (c.general) expected = {"MessageBar.Debug(\"general\")", "MessageBar.Debug(\"empty flag\")"};
    if (c.named) expected.push_back("MessageBar.Debug(\"named\")");
    EXPECT_EQ(Calls(), expected);
  }
}

TEST_F(MessageLevels, TheFormatOverloadFillsThePlaceholders) {
  Message::Normal("Copied {0} of {1} files to {2}", {3, 10, "backup"});
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"Copied 3 of 10 files to backup\")"}));
}

// The text is composed before the run mode is looked at, so a malformed format also throws in
// batch, where a good one would show nothing. A caller therefore learns of the mistake in each
// mode.
TEST_F(MessageLevels, ABadFormatThrowsInEveryRunModeAndShowsNothing) {
  EXPECT_THROW(Message::Normal("{1}", {"only one"}), MessageFormatError);
  SetRunMode(RunModeFlags::Batch);
  EXPECT_THROW(Message::Normal("{0", {1}), MessageFormatError);
  EXPECT_TRUE(Calls().empty());
}

// The bar's Error operation reports again on the same thread while the first report is still being
// delivered. A plain mutex held during the bar call would hang here, so the call must be made
// without one. The inner text arrives after the outer one.
TEST_F(MessageLevels, ABarThatReportsAgainDoesNotDeadlock) {
  struct Echo : Fakes::FakeMainForm {
    struct Bar : Tools::IMainFormMessageBar {
      Lines lines;
      void Error(const std::string& t) override {
        lines.push_back("E " + t);
        Message::Normal("after " + t);
      }
      void Warning(const std::string&) override {}
      void Information(const std::string&, bool) override {}
      void Normal(const std::string& t) override { lines.push_back("N " + t); }
      void Debug(const std::string&) override {}
    } bar;
    Tools::IMainFormMessageBar& MessageBar() override { return bar; }
  };
  auto echo = std::make_shared<Echo>();
  // Replaces the fixture's window, so the texts land in the lines of this bar and not in the calls
  // the fixture records.
  Detail::SetHostWindow(echo, formManager);
  Message::Error("x");
  EXPECT_EQ(echo->bar.lines, (Lines{"E x", "N after x"}));
}

// The empty SetUp replaces the one of the base fixture, so there is no host window until a test
// calls StoreWindow itself.
class BeforeTheWindow : public Testing::FeedbackTest {
 protected:
  void SetUp() override {}
};

// The first report after the window appears hands on the held ones before its own text. Each keeps
// its level and its arguments, as the `true` of the early information shows.
TEST_F(BeforeTheWindow, ReportsAreHeldAndReachTheBarFirstWithTheirLevels) {
  SetDebug(true);
  Message::Warning("early warning");
  Message::Information("early info", true);
  Message::Debug("early debug");
  EXPECT_EQ(Detail::HeldReportCount(), 3u);
  StoreWindow();
  Message::Normal("later");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Warning(\"early warning\")", "MessageBar.Information(\"early info\", true)",
                            "MessageBar.Debug(\"early debug\")", "MessageBar.Normal(\"later\")"}));
  EXPECT_EQ(Detail::HeldReportCount(), 0u);
}

TEST_F(BeforeTheWindow, StartUpHandsHeldReportsOnWithoutAFurtherReport) {
  Message::Error("early");
  Detail::DeliverHeldReports();  // no window yet: still held
  EXPECT_EQ(Detail::HeldReportCount(), 1u);
  StoreWindow();
  Detail::DeliverHeldReports();
  // The second delivery finds nothing left, so the text reaches the bar only once.
  Detail::DeliverHeldReports();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Error(\"early\")"}));
}

// Whether a text may be shown is decided when it is reported, not when it is delivered. A text
// refused at that moment is never held, so a later change of mode cannot bring it back.
TEST_F(BeforeTheWindow, TheDebugAndBatchTestsAreMadeWhenTheTextIsReported) {
  SetDebug(false);
  Message::Debug("dropped while off");
  SetRunMode(RunModeFlags::Batch);
  Message::Error("dropped in batch");
  EXPECT_EQ(Detail::HeldReportCount(), 0u);
}

TEST_F(BeforeTheWindow, HeldReportsAreBoundedAndTheRestGoToStandardError) {
  ::testing::internal::CaptureStderr();
  // Numbers run from 0 to the limit plus 1. The first texts are held and the two beyond the limit
  // go to standard error, with their level in front and a line break behind.
  for (std::size_t i = 0; i < Detail::MaxHeldReports + 2; ++i) Message::Normal("text " + std::to_string(i));
  const std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Detail::HeldReportCount(), Detail::MaxHeldReports);
  // These two lines fix the limit at 1000: texts 0 to 999 are held, 1000 and 1001 are written out.
  // They must change together with MaxHeldReports.
  EXPECT_NE(written.find("Normal: text 1000\n"), std::string::npos);
  EXPECT_NE(written.find("Normal: text 1001\n"), std::string::npos);
  StoreWindow();
  Detail::DeliverHeldReports();
  EXPECT_EQ(Calls().size(), Detail::MaxHeldReports);
  // The oldest texts are the ones kept; a newcomer beyond the limit does not push them out.
  EXPECT_EQ(Calls().front(), "MessageBar.Normal(\"text 0\")");
}

class IdleStock : public Testing::FeedbackTest {};

// Unlike the merging stock, this one keeps "a" three times. The list is absent until something is
// stocked, and after a flush it is present but empty, so callers must tell the two states apart.
TEST_F(IdleStock, KeepsOrderAndDuplicatesAndFlushesAtTheNormalLevel) {
  EXPECT_FALSE(Message::idleStockMessages().has_value());
  Message::IdleStock("a");
  Message::IdleStock("a");
  Message::IdleStock(StringCollection{"b", "a"});
  Message::IdleStock("{0}-{1}", {"c", 2});
  EXPECT_EQ(*Message::idleStockMessages(), (StringCollection{"a", "a", "b", "a", "c-2"}));
  Message::FlushIdleStock();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"a\")", "MessageBar.Normal(\"a\")", "MessageBar.Normal(\"b\")",
                            "MessageBar.Normal(\"a\")", "MessageBar.Normal(\"c-2\")"}));
  ASSERT_TRUE(Message::idleStockMessages().has_value());
  EXPECT_TRUE(Message::idleStockMessages()->empty());
}

// The run mode matters at the flush only; stocking in batch still keeps the text.
TEST_F(IdleStock, StockingNeedsNoWindowAndIgnoresTheRunMode) {
  ForgetWindow();
  SetRunMode(RunModeFlags::Batch);
  Message::IdleStock("kept");
  EXPECT_EQ(*Message::idleStockMessages(), (StringCollection{"kept"}));
}

// Flushing does not create the list. Stocking an empty collection gives the flush nothing to
// report.
TEST_F(IdleStock, FlushingNothingShowsNothing) {
  Message::FlushIdleStock();
  EXPECT_FALSE(Message::idleStockMessages().has_value());
  Message::IdleStock(StringCollection{});
  Message::FlushIdleStock();
  EXPECT_TRUE(Calls().empty());
}

// A flush in batch discards the texts instead of leaving them for a later mode that shows.
TEST_F(IdleStock, FlushingInBatchModeEmptiesItSilently) {
  Message::IdleStock("x");
  SetRunMode(RunModeFlags::Batch);
  Message::FlushIdleStock();
  EXPECT_TRUE(Message::idleStockMessages()->empty());
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace Halvex::Application
