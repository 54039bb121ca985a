// The local time of day: the fine clock and the calendar clock tell the same local time.
#include <gtest/gtest.h>

#include <cstdint>

#include "halvex/os/TimeOfDay.h"

namespace {

namespace OS = Halvex::OS;

constexpr int64_t TicksPerSecond = 10'000'000;

int64_t SecondsOfDay(const OS::LocalDateTime& time) { return (time.Hour * 60 + time.Minute) * 60 + time.Second; }

TEST(TimeOfDay, TheTicksAreTheCalendarsLocalTimeSinceMidnight) {
  // Read between two calendar readings in the same second, the ticks fall in that second
  // (a time zone or daylight saving slip would be off by whole hours).
  for (int attempt = 0; attempt < 5; ++attempt) {
    const OS::LocalDateTime before = OS::LocalNow();
    const int64_t ticks = OS::LocalTimeOfDayTicks();
    const OS::LocalDateTime after = OS::LocalNow();
    if (SecondsOfDay(before) != SecondsOfDay(after)) continue;  // a second boundary in between
    ASSERT_GE(ticks, 0);
    ASSERT_LT(ticks, 864'000'000'000);
    EXPECT_EQ(ticks / TicksPerSecond, SecondsOfDay(before));
    return;
  }
  GTEST_SKIP() << "every reading straddled a second";
}

TEST(TimeOfDay, TheCalendarFieldsAreInRange) {
  const OS::LocalDateTime now = OS::LocalNow();
  EXPECT_GE(now.Year, 2020);
  EXPECT_GE(now.Month, 1);
  EXPECT_LE(now.Month, 12);
  EXPECT_GE(now.Day, 1);
  EXPECT_LE(now.Day, 31);
  EXPECT_LE(now.Hour, 23);
  EXPECT_LE(now.Minute, 59);
  EXPECT_LE(now.Second, 59);
}

}  // namespace
