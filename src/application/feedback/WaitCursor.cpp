/*
 * Shows the wait cursor while at least one section is open, counting nested sections under one
 * mutex. The first Start saves the current cursor and the End that brings the count back to 0
 * restores it; with Start, Start, End, End only the outer pair touches the host.
 */
#include "halvex/application/feedback/WaitCursor.h"

#include <mutex>
#include <optional>

#include "halvex/application/core/ReferenceData.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"
#include "halvex/tools/reference/Cursor.h"

namespace Halvex::Application {
namespace {

std::mutex cursorMutex;
int32_t count = 0;
// The cursor current when the outermost section began; empty when there was no cursor
// service to ask.
std::optional<Tools::Cursor> cursorBuf;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(cursorMutex);
  count = 0;
  cursorBuf.reset();
});

Tools::Cursor TheWaitCursor() {
  const auto cursors = Cursors();
  return cursors ? cursors->Item("WaitCursor") : Tools::Cursor{"WaitCursor", ""};
}

}  // namespace

void WaitCursor::Start() {
  std::lock_guard lock(cursorMutex);
  if (count == 0) {
    cursorBuf.reset();
    if (const auto host = Tools::HostServices::Cursor()) {
      cursorBuf = host->Current();
      host->SetCurrent(TheWaitCursor());
    }
  }
  ++count;
}

void WaitCursor::End() {
  std::lock_guard lock(cursorMutex);
  // An End without a Start is ignored, so the count cannot go negative and swallow the next Start.
  if (count == 0) return;
  if (--count > 0 || !cursorBuf) return;
  if (const auto host = Tools::HostServices::Cursor()) host->SetCurrent(*cursorBuf);
  cursorBuf.reset();
}

int32_t WaitCursor::Count() {
  std::lock_guard lock(cursorMutex);
  return count;
}

}  // namespace Halvex::Application
