// Elapsed-time texts and the lap lines, with a clock the test moves.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "FeedbackFixture.h"
#include "application/feedback/Clock.h"
#include "halvex/application/feedback/Timekeeper.h"

namespace Halvex::Application {
namespace {

using Testing::Lines;

// Ticks are 100 ns long, so ten million of them make one second.
constexpr int64_t Second = 10'000'000;

// Days come before a dot and the fraction always has seven digits. For example 26 h 3 min is one
// day and 2 h 3 min, written 1.02:03:00, and 12,500,000 ticks give 00:00:01.2500000. The smallest
// int64_t has no positive counterpart in the type, so it cannot simply be negated before its parts
// are taken; its text ends in 808, that of the largest in 807.
TEST(ElapsedText, WritesDaysAndFractionOnlyWhenThereAreAny) {
  const struct {
    int64_t ticks;
    const char* text;
  } cases[] = {
      {0, "00:00:00"},
      {Second * 5 / 4, "00:00:01.2500000"},
      {2 * Second, "00:00:02"},
      {(26 * 3600 + 3 * 60) * Second, "1.02:03:00"},
      {1, "00:00:00.0000001"},
      {(24 * 3600 - 1) * Second + 9'999'999, "23:59:59.9999999"},
      {-Second * 3 / 2, "-00:00:01.5000000"},
      {-(25 * 3600) * Second, "-1.01:00:00"},
      {std::numeric_limits<int64_t>::max(), "10675199.02:48:05.4775807"},
      {std::numeric_limits<int64_t>::min(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Timekeeper::ElapsedText(c.ticks), c.text) << c.ticks;
}

class TimekeeperTest : public Testing::FeedbackTest {
 protected:
  void SetUp() override {
    FeedbackTest::SetUp();
    // The clock reads the member each time it is asked, so a test passes time by changing now,
    // without waiting.
    Detail::SetWallClockForTesting([this] { return now; });
  }
  // Starts well away from zero, so a time measured from zero instead of from Start would show in
  // the texts.
  int64_t now = 1'000 * Second;
};

TEST_F(TimekeeperTest, LapsWithoutFlushWaitForTheNextFlushOrEnd) {
  Timekeeper::Start();
  now += Second * 5 / 4;
  Timekeeper::LapTime("Load", false);
  EXPECT_TRUE(Calls().empty());
  now += 2 * Second;
  // The flush writes the held Load line first and then Draw, which keeps the order of the calls.
  Timekeeper::LapTime("Draw", true);
  now += Second;
  Timekeeper::LapTime("Save", false);
  now += 26 * 3600 * Second;
  // End writes the held Save line before its own. The total counts from Start, not from the last
  // lap: 1.25 s + 2 s + 1 s + 26 h is 1.02:00:04.2500000.
  Timekeeper::End("Total");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"Load = 00:00:01.2500000\")", "MessageBar.Normal(\"Draw = 00:00:02\")",
                            "MessageBar.Normal(\"Save = 00:00:01\")",
                            "MessageBar.Normal(\"Total = 1.02:00:04.2500000\")"}));
}

TEST_F(TimekeeperTest, TheTimeSpentReportingDoesNotCountInTheNextLap) {
  // A window whose message bar moves the test clock by seven seconds with each normal text. If the
  // next lap began before the report, b would show eight seconds instead of one.
  struct SlowBar : Fakes::FakeMainForm {
    int64_t* clock = nullptr;
    struct Bar : Tools::IMainFormMessageBar {
      SlowBar* owner = nullptr;
      void Error(const std::string&) override {}
      void Warning(const std::string&) override {}
      void Information(const std::string&, bool) override {}
      void Normal(const std::string& t) override {
        owner->calls.push_back(t);
        *owner->clock += 7 * Second;  // reporting takes seven seconds
      }
      void Debug(const std::string&) override {}
    } bar;
    Tools::IMainFormMessageBar& MessageBar() override { return bar; }
  };
  auto slow = std::make_shared<SlowBar>();
  slow->clock = &now;
  // The bar points back to the window that contains it, so the pointer can be set only once the
  // window exists, and it must be set before the first text arrives.
  slow->bar.owner = slow.get();
  Detail::SetHostWindow(slow, formManager);
  Timekeeper::Start();
  now += Second;
  Timekeeper::LapTime("a", true);
  now += Second;
  Timekeeper::LapTime("b", true);
  EXPECT_EQ(slow->calls, (Lines{"a = 00:00:01", "b = 00:00:01"}));
}

TEST_F(TimekeeperTest, ResetLapTimeAndRepeatedEndsMeasureFromTheirStarts) {
  Timekeeper::Start();
  now += 10 * Second;
  // Moves only the start of the lap. The lap shows 1 s while End still counts the 10 s before it
  // and shows 11 s. End does not stop the measurement either, so a second End a second later shows
  // 12 s.
  Timekeeper::ResetLapTime();
  now += Second;
  Timekeeper::LapTime("lap", true);
  Timekeeper::End("first end");
  now += Second;
  Timekeeper::End("second end");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"lap = 00:00:01\")", "MessageBar.Normal(\"first end = 00:00:11\")",
                            "MessageBar.Normal(\"second end = 00:00:12\")"}));
}

TEST_F(TimekeeperTest, StartAgainDropsUnreportedLaps) {
  Timekeeper::Start();
  // Held without a flush, so it is still waiting when the second Start throws it away. That Start
  // also moves the origin: the end shows 1 s, not 2.
  Timekeeper::LapTime("forgotten", false);
  now += Second;
  Timekeeper::Start();
  now += Second;
  Timekeeper::End("end");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"end = 00:00:01\")"}));
}

TEST_F(TimekeeperTest, WithoutStartTheFirstCallStartsTheMeasurement) {
  // These 50 seconds pass before anything is measured and must not appear. The first lap sets the
  // origin itself and so shows zero.
  now += 50 * Second;
  Timekeeper::LapTime("first", false);
  now += Second;
  Timekeeper::End("end");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"first = 00:00:00\")", "MessageBar.Normal(\"end = 00:00:01\")"}));
}

TEST_F(TimekeeperTest, AClockSetBackGivesANegativeTime) {
  Timekeeper::Start();
  now -= Second * 3 / 2;
  Timekeeper::End("back");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"back = -00:00:01.5000000\")"}));
}

TEST_F(TimekeeperTest, BatchModeEmptiesTheLapsSilently) {
  Testing::SetRunMode(RunModeFlags::Batch);
  Timekeeper::Start();
  Timekeeper::LapTime("a", false);
  Timekeeper::End("b");
  Testing::SetRunMode(RunModeFlags::Normal);
  // Back in normal mode only c appears: the batch End has already emptied the list, so neither a
  // nor b turns up late.
  Timekeeper::End("c");
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"c = 00:00:00\")"}));
}

TEST(WallClock, CountsInHundredNanosecondUnitsSinceTheEpoch) {
  const int64_t first = Detail::WallClockTicks();
  // 2020-01-01 in 100 ns units since 1970: the clock is the epoch-based wall clock.
  EXPECT_GT(first, int64_t{1'577'836'800} * Second);
  // Equality is allowed, since two reads may fall within the same tick.
  EXPECT_GE(Detail::WallClockTicks(), first);
}

}  // namespace
}  // namespace Halvex::Application
