// The merging stock: one entry per distinct text, in the order of first stocking, with the
// level it received last.

#include "halvex/application/feedback/Message.h"

#include <deque>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "application/feedback/TextPrefix.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using Flags = Message::Stock::StockMessage::Flags;

// One stocked text. The index finds an entry by its position in the deque, so a removal only marks
// the entry; erasing it would shift the positions of those behind it.
struct StockEntry {
  std::string Message;
  Flags Flag = Flags::Normal;
  // Read by Flush for Debug entries alone. Stocking the text again at another level leaves the
  // flag in place, unused.
  std::optional<std::string> DebugFlag;
  bool removed = false;  // dropped by WarningRemove; skipped, its place kept
};

// Entries live in a deque, which never moves them, so the index can key on views of
// their texts.
struct Entries {
  std::deque<StockEntry> entries;
  // Maps each live text to its position in entries. The keys are views into the entries' own
  // strings, so a key must go, or the index be rebuilt, when its text is cleared or moved.
  std::unordered_map<std::string_view, std::size_t> index;
  // How many entries are marked removed; back to zero whenever the deque is emptied or compacted.
  std::size_t removed = 0;
};

// Drops the removed entries once they are the greater part, so a stock that is only ever
// added to and removed from does not grow without end. Requires stockMutex.
void Compact(Entries& stock) {
  // Both limits must be met: 64 removed of 128 entries compacts, 64 of 129 waits, and 63 never do,
  // so a small stock is not rebuilt for a few removals.
  if (stock.removed < 64 || stock.removed * 2 < stock.entries.size()) return;
  std::deque<StockEntry> live;
  for (StockEntry& entry : stock.entries) {
    if (!entry.removed) live.push_back(std::move(entry));
  }
  stock.entries.swap(live);
  // The old index is useless now: positions have closed up, and a short text may be stored inside
  // its string object, so moving it puts its characters at another address.
  stock.index.clear();
  for (std::size_t i = 0; i < stock.entries.size(); ++i) stock.index.emplace(stock.entries[i].Message, i);
  stock.removed = 0;
}

std::mutex stockMutex;
// Created by the first stocking. The other functions take its absence as an empty stock and do not
// create it.
std::optional<Entries> stock;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(stockMutex);
  stock.reset();
});

// Requires stockMutex.
StockEntry& Entry(const std::string& text) {
  if (!stock) stock.emplace();
  const auto found = stock->index.find(text);
  // A known text keeps its first place, so stocking it again changes its level but not the order
  // of the flush.
  if (found != stock->index.end()) return stock->entries[found->second];
  StockEntry& entry = stock->entries.emplace_back();
  entry.Message = text;
  // The key must view the entry's copy, not the caller's string, which may be gone after the call.
  // The text is therefore assigned first.
  stock->index.emplace(std::string_view(entry.Message), stock->entries.size() - 1);
  return entry;
}

// The last level wins: a text stocked as Error and then as Normal stays one entry and is flushed
// as Normal.
void StockOne(const std::string& text, Flags flag) {
  std::lock_guard lock(stockMutex);
  Entry(text).Flag = flag;
}

void StockList(const StringCollection& texts, Flags flag) {
  // One lock for the whole list, so a flush on another thread sees either all of its texts or
  // none.
  std::lock_guard lock(stockMutex);
  for (const std::string& text : texts) Entry(text).Flag = flag;
}

void StockDebug(const StringCollection& texts, const std::optional<std::string>& debugFlag) {
  std::lock_guard lock(stockMutex);
  for (const std::string& text : texts) {
    StockEntry& entry = Entry(text);
    entry.Flag = Flags::Debug;
    // Assigned even when empty, so stocking a text again without a flag drops the flag it had.
    entry.DebugFlag = debugFlag;
  }
}

}  // namespace

void Message::Stock::Error(const std::string& message) { StockOne(message, Flags::Error); }
void Message::Stock::Error(const StringCollection& messages) { StockList(messages, Flags::Error); }
void Message::Stock::Warning(const std::string& message) { StockOne(message, Flags::Warning); }
void Message::Stock::Warning(const StringCollection& messages) { StockList(messages, Flags::Warning); }
void Message::Stock::Information(const std::string& message) { StockOne(message, Flags::Information); }
void Message::Stock::Information(const StringCollection& messages) { StockList(messages, Flags::Information); }
void Message::Stock::Normal(const std::string& message) { StockOne(message, Flags::Normal); }
void Message::Stock::Normal(const std::string& format, const FormatArguments& args) {
  StockOne(ComposeMessage(format, args), Flags::Normal);
}
void Message::Stock::Normal(const StringCollection& messages) { StockList(messages, Flags::Normal); }
void Message::Stock::Debug(const std::string& message) { StockDebug({message}, std::nullopt); }
void Message::Stock::Debug(const StringCollection& messages) { StockDebug(messages, std::nullopt); }
void Message::Stock::Debug(const std::string& debugFlag, const std::string& message) {
  StockDebug({message}, debugFlag);
}
void Message::Stock::Debug(const std::string& debugFlag, const StringCollection& messages) {
  StockDebug(messages, debugFlag);
}

void Message::Stock::Flush() {
  std::deque<StockEntry> entries;
  {
    std::lock_guard lock(stockMutex);
    if (!stock) return;
    // The entries are taken out under the lock and reported after its release. The mutex is not
    // recursive, so a report that stocked a text would otherwise block; such a text now waits for
    // the next flush.
    entries.swap(stock->entries);
    stock->index.clear();
    stock->removed = 0;
  }
  for (const StockEntry& entry : entries) {
    if (entry.removed) continue;
    switch (entry.Flag) {
      case Flags::Debug: Message::Debug(entry.DebugFlag.value_or(std::string()), entry.Message); break;
      case Flags::Error: Message::Error(entry.Message); break;
      case Flags::Warning: Message::Warning(entry.Message); break;
      case Flags::Information: Message::Information(entry.Message); break;
      default: Message::Normal(entry.Message); break;
    }
  }
}

void Message::Stock::Clear() {
  std::lock_guard lock(stockMutex);
  if (!stock) return;
  stock->entries.clear();
  stock->index.clear();
  stock->removed = 0;
}

bool Message::Stock::WarningContains(const std::string& message) {
  std::lock_guard lock(stockMutex);
  if (!stock) return false;
  const auto found = stock->index.find(message);
  // The level counts as well as the text: one stocked as Warning and later as Error gives false.
  return found != stock->index.end() && stock->entries[found->second].Flag == Flags::Warning;
}

void Message::Stock::WarningRemove(const std::string& message) {
  std::lock_guard lock(stockMutex);
  if (!stock) return;
  const auto found = stock->index.find(message);
  if (found == stock->index.end()) return;
  StockEntry& entry = stock->entries[found->second];
  // Erased before the text is cleared, because the key views that text. If the text is stocked
  // again it gets a new entry at the end.
  stock->index.erase(found);
  entry.removed = true;
  entry.Message.clear();
  ++stock->removed;
  // Must come last: compacting replaces the deque's content, after which the entry reference is no
  // longer valid.
  Compact(*stock);
}

std::string Message::Stock::FindStartsWith(const std::string& message) {
  std::lock_guard lock(stockMutex);
  if (!stock) return std::string();
  const Detail::NormalizedPrefix prefix(message);
  for (const StockEntry& entry : stock->entries) {
    // The first match in stocking order is returned. Removed entries have to be skipped by their
    // mark, since an empty prefix matches their cleared text too.
    if (!entry.removed && prefix.Begins(entry.Message)) return entry.Message;
  }
  return std::string();
}

}  // namespace Halvex::Application
