#include "application/files/zip/ZipProgress.h"

#include "halvex/application/feedback/ProgressBar.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {
namespace {

int progressEntriesTotal = 0;
int progressEntriesCurrent = 0;

const bool registered = Testing::RegisterReset([] {
  progressEntriesTotal = 0;
  progressEntriesCurrent = 0;
});

// Where a total is 0 its share counts as 0.
double Fraction(double part, double whole) { return whole == 0 ? 0.0 : part / whole; }

}  // namespace

int ZipProgressEntriesTotal() { return progressEntriesTotal; }
int ZipProgressEntriesCurrent() { return progressEntriesCurrent; }

ZipProgress::ZipProgress(const std::string& message, int startValue, int endValue, bool disableCallEnd)
    : active_(!message.empty()), callEnd_(!disableCallEnd) {
  // No cancel button, a 0 to 100 scale, step 1, an update for every event.
  if (active_) ProgressBar::Start(false, message, startValue, endValue, 0, 100, 1, 1);
}

ZipProgress::~ZipProgress() {
  if (!active_ || !callEnd_) return;
  try {
    ProgressBar::End();
  } catch (...) {
    // Ending the bar must not turn the operation's own outcome into a termination.
  }
}

void ZipProgress::BeforeEntry(int done, int total) {
  if (!active_) return;
  progressEntriesTotal = total;
  progressEntriesCurrent = done;
  ProgressBar::Set(static_cast<int>(Fraction(progressEntriesCurrent, progressEntriesTotal) * 100));
}

void ZipProgress::Block(int64_t bytes, int64_t size) {
  if (!active_) return;
  const double entries = progressEntriesTotal;
  const double entryShare = Fraction(1, entries) * Fraction(static_cast<double>(bytes), static_cast<double>(size));
  ProgressBar::Set(static_cast<int>((Fraction(progressEntriesCurrent, entries) + entryShare) * 100));
}

}  // namespace Halvex::Application::Detail
