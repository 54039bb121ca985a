#pragma once
// The progress of one archive operation on the host's progress bar (ProgressBar): started
// with the operation's message and section, moved in equal shares per entry (each share filled in proportion to the
// entry's bytes), and ended unless the caller continues with more steps.

#include <cstdint>
#include <string>

namespace Halvex::Application::Detail {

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
