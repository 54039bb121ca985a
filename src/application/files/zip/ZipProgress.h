#pragma once
// The progress of one archive operation: the bar is started with the operation's message
// and section, moved in equal shares per entry (each share filled in proportion to the
// entry's bytes), and ended unless the caller continues with more steps.

#include <cstdint>
#include <functional>
#include <string>

namespace Halvex::Application::Detail {

// Where the bar's calls go. The host's progress bar until a test puts its own in place.
struct ProgressBarCalls {
  std::function<void(bool enableCancel, const std::string& message, int startValue, int endValue, int minimum,
                     int maximum, int step, int eventPitch)>
      start;
  std::function<void(int value)> set;
  std::function<void()> end;
};
void SetZipProgressBarForTesting(ProgressBarCalls calls);

// Entries of the archive being processed and entries finished, as the last operation with
// progress left them.
int ZipProgressEntriesTotal();
int ZipProgressEntriesCurrent();

// Drives the bar for one operation; inactive (every call does nothing) without a message.
class ZipProgress {
 public:
  ZipProgress(const std::string& message, int startValue, int endValue, bool disableCallEnd);
  ~ZipProgress();
  ZipProgress(const ZipProgress&) = delete;
  ZipProgress& operator=(const ZipProgress&) = delete;

  bool Active() const { return active_; }
  // Before an entry: `done` entries of `total` are finished.
  void BeforeEntry(int done, int total);
  // After a block of the current entry: `bytes` of its `size` bytes are done.
  void Block(int64_t bytes, int64_t size);

 private:
  bool active_;
  bool callEnd_;
};

}  // namespace Halvex::Application::Detail
