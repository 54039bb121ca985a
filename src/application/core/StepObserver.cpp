/*
 * Keeps one process-wide observer and passes each announced step on to it; with none installed,
 * which is also the state after a test reset, an announcement does nothing.
 */
#include "application/core/StepObserver.h"

#include <utility>

#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {
namespace {

StepObserver& Observer() {
  static StepObserver observer;
  return observer;
}

const bool registered = Testing::RegisterReset([] { Observer() = nullptr; });

}  // namespace

void SetStepObserver(StepObserver observer) { Observer() = std::move(observer); }

void NotifyStep(Sequence sequence, int step, const std::string& source) {
  if (Observer()) Observer()(sequence, step, source);
}

}  // namespace Halvex::Application::Detail
