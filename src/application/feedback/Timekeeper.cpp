/*
 * Measures laps and total time on the wall clock and reports them as normal messages. Start sets
 * both reference times; LapTime adds a line for the time since the last lap, and End one for the
 * time since Start. The lines gather in one shared state under lapsMutex until a flush or End
 * takes them out, and are reported after the lock is released. The clock's own mutex is taken
 * while lapsMutex is held, so it must never be the other way round.
 */
#include "halvex/application/feedback/Timekeeper.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "application/feedback/Clock.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// One tick is 100 nanoseconds.
constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;

std::mutex clockMutex;
std::function<int64_t()> testClock;

struct Laps {
  int64_t startTime = 0;
  int64_t lastLapTime = 0;
  std::optional<std::vector<std::string>> lapTimes;
  bool started = false;
};

std::mutex lapsMutex;
Laps laps;

const bool registered = Testing::RegisterReset([] {
  {
    std::lock_guard lock(lapsMutex);
    laps = Laps{};
  }
  Detail::SetWallClockForTesting(nullptr);
});

// Requires lapsMutex. Before the first Start the first call starts the measurement.
void StartOnce() {
  if (laps.started) return;
  laps.started = true;
  laps.startTime = laps.lastLapTime = Detail::WallClockTicks();
  if (!laps.lapTimes) laps.lapTimes.emplace();
}

void Report(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Message::Normal(line);
}

}  // namespace

namespace Detail {

int64_t WallClockTicks() {
  {
    std::lock_guard lock(clockMutex);
    // The test clock runs with clockMutex held, so it must not set or read the wall clock itself.
    if (testClock) return testClock();
  }
  // The system clock can be set back during a measurement, so a difference may be negative;
  // ElapsedText allows for that.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(now).count();
}

void SetWallClockForTesting(std::function<int64_t()> clock) {
  std::lock_guard lock(clockMutex);
  testClock = std::move(clock);
}

}  // namespace Detail

void Timekeeper::Start() {
  const int64_t now = Detail::WallClockTicks();
  std::lock_guard lock(lapsMutex);
  laps.started = true;
  if (laps.lapTimes) {
    laps.lapTimes->clear();
  } else {
    laps.lapTimes.emplace();
  }
  laps.startTime = laps.lastLapTime = now;
}

void Timekeeper::ResetLapTime() {
  std::lock_guard lock(lapsMutex);
  StartOnce();
  laps.lastLapTime = Detail::WallClockTicks();
}

void Timekeeper::LapTime(const std::string& title, bool flush) {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(lapsMutex);
    StartOnce();
    // StartOnce has made sure that the list exists.
    laps.lapTimes->push_back(title + " = " + ElapsedText(Detail::WallClockTicks() - laps.lastLapTime));
    if (flush) lines.swap(*laps.lapTimes);
  }
  Report(lines);
  // Read again after the report, so the time spent on output is not counted in the next lap.
  const int64_t now = Detail::WallClockTicks();
  std::lock_guard lock(lapsMutex);
  laps.lastLapTime = now;
}

void Timekeeper::End(const std::string& title) {
  std::vector<std::string> lines;
  {
    std::lock_guard lock(lapsMutex);
    StartOnce();
    laps.lapTimes->push_back(title + " = " + ElapsedText(Detail::WallClockTicks() - laps.startTime));
    // The swap leaves an empty list and the start time stays, so a later End still measures from
    // the same Start.
    lines.swap(*laps.lapTimes);
  }
  Report(lines);
}

std::string Timekeeper::ElapsedText(int64_t ticks) {
  std::string text;
  // Magnitude in unsigned arithmetic, so the most negative value has one too.
  uint64_t rest = static_cast<uint64_t>(ticks);
  if (ticks < 0) {
    text = "-";
    // Unsigned wrap-around gives the magnitude: for the lowest value, minus 2^63, it is 2^63,
    // which int64_t cannot hold.
    rest = 0 - rest;
  }
  const uint64_t days = rest / TicksPerDay;
  rest %= TicksPerDay;
  if (days > 0) text += fmt::format("{}.", days);
  const uint64_t seconds = rest / TicksPerSecond;
  const uint64_t fraction = rest % TicksPerSecond;
  // Days and fraction appear only when not zero: 900,615,000,000 ticks are one day and 3661.5
  // seconds, giving "1.01:01:01.5000000".
  text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
  if (fraction != 0) text += fmt::format(".{:07}", fraction);
  return text;
}

}  // namespace Halvex::Application
