#include "application/files/zip/ZipProgress.h"

#include <utility>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {
namespace {

// The feedback subsystem's progress bar is not part of this library yet; until it is, the
// calls go nowhere unless a test installs its own.
ProgressBarCalls& Calls() {
  static ProgressBarCalls calls;
  return calls;
}

int progressEntriesTotal = 0;
int progressEntriesCurrent = 0;

const bool registered = Testing::RegisterReset([] {
  Calls() = ProgressBarCalls{};
  progressEntriesTotal = 0;
  progressEntriesCurrent = 0;
});

void Set(int value) {
  if (Calls().set) Calls().set(value);
}

double Fraction(double part, double whole) { return whole == 0 ? 0.0 : part / whole; }

}  // namespace

void SetZipProgressBarForTesting(ProgressBarCalls calls) { Calls() = std::move(calls); }

int ZipProgressEntriesTotal() { return progressEntriesTotal; }
int ZipProgressEntriesCurrent() { return progressEntriesCurrent; }

ZipProgress::ZipProgress(const std::string& message, int startValue, int endValue, bool disableCallEnd)
    : active_(!message.empty()), callEnd_(!disableCallEnd) {
  if (active_ && Calls().start) Calls().start(false, message, startValue, endValue, 0, 100, 1, 1);
}

ZipProgress::~ZipProgress() {
  if (active_ && callEnd_ && Calls().end) Calls().end();
}

void ZipProgress::BeforeEntry(int done, int total) {
  if (!active_) return;
  progressEntriesTotal = total;
  progressEntriesCurrent = done;
  Set(static_cast<int>(Fraction(progressEntriesCurrent, progressEntriesTotal) * 100));
}

void ZipProgress::Block(int64_t bytes, int64_t size) {
  if (!active_) return;
  const double entries = progressEntriesTotal;
  const double value = (Fraction(progressEntriesCurrent, entries) + Fraction(1, entries) *
                                                                        Fraction(static_cast<double>(bytes),
                                                                                 static_cast<double>(size))) *
                       100;
  Set(static_cast<int>(value));
}

}  // namespace Halvex::Application::Detail
