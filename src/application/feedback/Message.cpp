// Reporting at the five levels and the idle stock.

#include "halvex/application/feedback/Message.h"

#include <mutex>
#include <utility>

#include "application/feedback/Reports.h"
#include "halvex/application/core/Info.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using Detail::ReportLevel;

std::mutex idleMutex;
// Has no value until the first IdleStock call. After a flush it holds an empty list, not nothing.
std::optional<StringCollection> idleStock;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(idleMutex);
  idleStock.reset();
});

// In a batch run the text is dropped, not kept for later.
void ReportOne(ReportLevel level, const std::string& text, bool showBar = false) {
  if (Info::RunModeIsBatch()) return;
  Detail::ShowReport(level, text, showBar);
}

// Each text becomes a report of its own, in list order and with the same level and bar setting.
void ReportList(ReportLevel level, const StringCollection& texts, bool showBar = false) {
  if (Info::RunModeIsBatch()) return;
  for (const std::string& text : texts) Detail::ShowReport(level, text, showBar);
}

void ReportDebug(const std::string& debugFlag, const std::string& text) {
  if (Info::RunModeIsBatch() || !Detail::DebugOutputOn(debugFlag)) return;
  Detail::ShowReport(ReportLevel::Debug, text, false);
}

void ReportDebugList(const std::string& debugFlag, const StringCollection& texts) {
  // The flag is asked once for the whole list, so a change of it midway does not split the list.
  if (Info::RunModeIsBatch() || !Detail::DebugOutputOn(debugFlag)) return;
  for (const std::string& text : texts) Detail::ShowReport(ReportLevel::Debug, text, false);
}

// Also collects in batch runs; the batch check comes when the stock is flushed. An empty list
// still creates the stock.
void AppendIdle(const StringCollection& texts) {
  std::lock_guard lock(idleMutex);
  if (!idleStock) idleStock.emplace();
  idleStock->insert(idleStock->end(), texts.begin(), texts.end());
}

}  // namespace

void Message::Error(const std::string& message) { ReportOne(ReportLevel::Error, message); }
void Message::Error(const StringCollection& messages) { ReportList(ReportLevel::Error, messages); }
void Message::Warning(const std::string& message) { ReportOne(ReportLevel::Warning, message); }
void Message::Warning(const StringCollection& messages) { ReportList(ReportLevel::Warning, messages); }
void Message::Information(const std::string& message) { ReportOne(ReportLevel::Information, message); }
void Message::Information(const std::string& message, bool showBar) {
  ReportOne(ReportLevel::Information, message, showBar);
}
void Message::Information(const StringCollection& messages) { ReportList(ReportLevel::Information, messages); }
void Message::Information(const StringCollection& messages, bool showBar) {
  ReportList(ReportLevel::Information, messages, showBar);
}
void Message::Normal(const std::string& message) { ReportOne(ReportLevel::Normal, message); }
void Message::Normal(const std::string& format, const FormatArguments& args) {
  // The text is composed before ReportOne checks for a batch run, so a malformed format throws
  // there too.
  ReportOne(ReportLevel::Normal, ComposeMessage(format, args));
}
void Message::Normal(const StringCollection& messages) { ReportList(ReportLevel::Normal, messages); }
void Message::Debug(const std::string& message) { ReportDebug(std::string(), message); }
void Message::Debug(const StringCollection& messages) { ReportDebugList(std::string(), messages); }
void Message::Debug(const std::string& debugFlag, const std::string& message) { ReportDebug(debugFlag, message); }
void Message::Debug(const std::string& debugFlag, const StringCollection& messages) {
  ReportDebugList(debugFlag, messages);
}

void Message::IdleStock(const std::string& message) { AppendIdle({message}); }
void Message::IdleStock(const std::string& format, const FormatArguments& args) {
  // Composed at once, so a format error reaches the caller of IdleStock and not whoever flushes
  // later.
  AppendIdle({ComposeMessage(format, args)});
}
void Message::IdleStock(const StringCollection& messages) { AppendIdle(messages); }

void Message::FlushIdleStock() {
  StringCollection texts;
  {
    std::lock_guard lock(idleMutex);
    if (!idleStock) return;
    // Swapped out under the lock and reported after its release, so a report that adds to the idle
    // stock does not deadlock; what it adds waits for the next flush. In a batch run this empties
    // the stock without showing it.
    texts.swap(*idleStock);
  }
  for (const std::string& text : texts) Normal(text);
}

std::optional<StringCollection> Message::idleStockMessages() {
  std::lock_guard lock(idleMutex);
  // Returns a copy made under the lock, so the caller can walk it while other threads add texts.
  return idleStock;
}

}  // namespace Halvex::Application
