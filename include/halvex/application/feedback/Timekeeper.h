#pragma once
// Elapsed times of a task and its laps, reported as Normal messages. Lines read
// "<title> = [-][d.]hh:mm:ss[.fffffff]": days and a point only when there are whole days,
// the fraction (seven digits, 100-nanosecond units) only when it is not zero, so 1.25 s
// reads 00:00:01.2500000 and 26 h 3 min reads 1.02:03:00. Times come from the system's wall
// clock (time since the epoch, so a change of the local time offset, as at the change to
// summer time, does not count as elapsed time); a clock set back gives a negative time.
//
// Before the first Start, the first Timekeeper call starts the measurement itself: LapTime
// and End then measure from that moment, so they never fail. Thread-safe; the messages are
// reported without a lock held.

#include <cstdint>
#include <string>

namespace Halvex::Application {

class Timekeeper {
 public:
  Timekeeper() = delete;

  // Empties the lap lines and starts both the measurement and the lap now.
  static void Start();
  // Starts the lap now.
  static void ResetLapTime();
  // Adds "<title> = <lap time>"; with flush, reports every line in order and empties the
  // list. The next lap starts after the reporting.
  static void LapTime(const std::string& title, bool flush);
  // Adds "<title> = <time since Start>", reports every line in order and empties the list.
  static void End(const std::string& title);

  // The text of an elapsed time in 100-nanosecond units.
  static std::string ElapsedText(int64_t ticks);
};

}  // namespace Halvex::Application
