#include "halvex/tools/settings/SettingsProvider.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <system_error>

#include "halvex/math/StringConvert.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/documents/XmlText.h"
#include "halvex/tools/host/Form.h"
#include "SettingsXml.h"

namespace Halvex::Tools {
namespace {

constexpr size_t npos = static_cast<size_t>(-1);
constexpr int32_t LogicalDpi = 96;

// A word-at-a-time hash: keys are short, and both halves of the result are used (the low
// bits pick the slot, the high ones are the tag), so every input bit is mixed into both.
size_t HashOf(std::string_view key) {
  constexpr uint64_t multiplier = 0x9E3779B97F4A7C15ull;
  const char* p = key.data();
  size_t n = key.size();
  // The length takes part because the tail is padded with zero bytes: without it "a" and "a"
  // followed by a zero byte would hash alike.
  uint64_t h = multiplier ^ n;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    h = (h ^ word) * multiplier;
    h ^= h >> 29;
  }
  if (n != 0) {
    uint64_t word = 0;
    std::memcpy(&word, p, n);
    h = (h ^ word) * multiplier;
  }
  // The splitmix64 finaliser.
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  h ^= h >> 31;
  return static_cast<size_t>(h);
}

// Asks for the cache line of a slot that is about to be read.
inline void PrefetchSlot(const uint64_t* slot) {
#if defined(__GNUC__)
  __builtin_prefetch(slot);
#else
  (void)slot;
#endif
}

// The view points into the caller's buffer and must not outlive it. Sixty-four characters are
// enough for the integers and shortest floating-point texts formatted here.
template <class T>
std::string_view FormatNumber(T value, char (&buffer)[64]) {
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string_view(buffer, static_cast<size_t>(ptr - buffer));
}

// Comma-separated integers; a single unreadable item makes the whole list unreadable.
std::optional<std::vector<int32_t>> ParseIntegers(std::string_view text, size_t expected) {
  std::vector<int32_t> values;
  // An expected count of 0 means that the count is free, so a blank text is then an empty list;
  // with a fixed count it is unreadable.
  if (Math::StringConvert::Trim(text).empty()) {
    if (expected == 0) return values;
    return std::nullopt;
  }
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string_view item = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    const std::optional<int32_t> value = Math::StringConvert::ParseInt32(item);
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (expected != 0 && values.size() != expected) return std::nullopt;
  return values;
}

std::string JoinIntegers(const int32_t* values, size_t count) {
  std::string text;
  char buffer[64];
  for (size_t i = 0; i < count; ++i) {
    if (i != 0) text += ',';
    text += FormatNumber(values[i], buffer);
  }
  return text;
}

// Scales a placement value between resolutions, rounding halves to the even neighbour as
// the rest of the DPI code does. Empty when the result does not fit.
std::optional<int32_t> Scale(int32_t value, int32_t fromDpi, int32_t toDpi) {
  if (fromDpi == toDpi) return value;
  // The product is taken in double, so it cannot overflow int32_t. From 96 to 144 DPI, 15 is 22.5
  // and gives 22, while 13 is 19.5 and gives 20.
  const double scaled = std::nearbyint(static_cast<double>(value) * toDpi / fromDpi);
  if (!(scaled >= std::numeric_limits<int32_t>::min() && scaled <= std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return static_cast<int32_t>(scaled);
}

// Keeps Scale from dividing by zero: a zero or negative DPI counts as 96.
int32_t UsableDpi(int32_t dpi) { return dpi > 0 ? dpi : LogicalDpi; }

}  // namespace

SettingsProvider::SettingsProvider() = default;

SettingsProvider::SettingsProvider(int32_t dpi) : dpi_(dpi) {}

SettingsProvider::SettingsProvider(const SettingsProvider& other) : dpi_(other.dpi_) {
  // One block for all the texts, and entries and index taken over as they are.
  entries_ = other.entries_;
  slots_ = other.slots_;
  // entries_ still views the other store's characters here; Compact copies them into a block of
  // this one. The index needs no rebuild, as the positions are the same.
  Compact();
}

SettingsProvider& SettingsProvider::operator=(const SettingsProvider& other) {
  if (&other != this) {
    SettingsProvider copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// Hands the blocks over without touching their characters, so the views in entries_ stay valid and
// no text is copied.
SettingsProvider::SettingsProvider(SettingsProvider&& other) noexcept
    : dpi_(other.dpi_),
      entries_(std::move(other.entries_)),
      blocks_(std::move(other.blocks_)),
      free_(std::exchange(other.free_, nullptr)),
      freeSize_(std::exchange(other.freeSize_, 0)),
      held_(std::exchange(other.held_, 0)),
      live_(std::exchange(other.live_, 0)),
      slots_(std::move(other.slots_)) {
  other.Clear();
}

SettingsProvider& SettingsProvider::operator=(SettingsProvider&& other) noexcept {
  if (&other != this) {
    dpi_ = other.dpi_;
    entries_ = std::move(other.entries_);
    blocks_ = std::move(other.blocks_);
    free_ = std::exchange(other.free_, nullptr);
    freeSize_ = std::exchange(other.freeSize_, 0);
    held_ = std::exchange(other.held_, 0);
    live_ = std::exchange(other.live_, 0);
    slots_ = std::move(other.slots_);
    // Vectors moved by assignment have no promised content; clearing makes the other store empty
    // and usable, with counters that fit.
    other.Clear();
  }
  return *this;
}

SettingsProvider::~SettingsProvider() = default;

// ---- text storage ------------------------------------------------------------------------

std::string_view SettingsProvider::Store(std::string_view text) {
  if (text.empty()) return {};
  // What is left of the current block is given up here; it stays counted in held_ as waste until
  // the next Compact.
  if (text.size() > freeSize_) {
    // Blocks grow with the store so that their number stays small.
    const size_t size = std::max({text.size(), size_t{4096}, held_ / 4});
    auto block = std::make_unique<std::string>();
    block->resize(size);
    free_ = block->data();
    freeSize_ = size;
    held_ += size;
    // The string sits behind a pointer so that growth of blocks_ cannot move its characters: a
    // short string may keep them inside the object itself.
    blocks_.push_back(std::move(block));
  }
  std::memcpy(free_, text.data(), text.size());
  // live_ is not touched here: the callers count the text. The view holds until Compact or Clear
  // releases the block.
  const std::string_view stored(free_, text.size());
  free_ += text.size();
  freeSize_ -= text.size();
  return stored;
}

void SettingsProvider::Compact() {
  size_t live = 0;
  for (const auto& [key, value] : entries_) live += key.size() + value.size();
  // The old blocks must live until the function ends, since the loop below still copies from them.
  std::vector<std::unique_ptr<std::string>> old = std::move(blocks_);
  blocks_.clear();
  free_ = nullptr;
  freeSize_ = 0;
  held_ = 0;
  if (live != 0) {
    auto block = std::make_unique<std::string>();
    // Exactly the live size, so the Store calls below fit without another block; the next new text
    // then opens one.
    block->resize(live);
    free_ = block->data();
    freeSize_ = live;
    held_ = live;
    blocks_.push_back(std::move(block));
  }
  for (auto& [key, value] : entries_) {
    key = Store(key);
    value = Store(value);
  }
  live_ = live;
}

void SettingsProvider::CompactIfWasteful() {
  // With live_ at 10000, the blocks are rewritten once held_ passes 95536, that is 3 * 10000 +
  // 65536. The fixed part spares small stores from frequent copying. Both counters are unsigned,
  // so held_ must not fall below live_.
  if (held_ - live_ > live_ * 2 + 65536) Compact();
}

// ---- index -------------------------------------------------------------------------------

size_t SettingsProvider::IndexOf(std::string_view key, size_t hash) const {
  if (slots_.empty()) return npos;
  // The mask needs a power of two as the table size, which Reindex provides.
  const size_t mask = slots_.size() - 1;
  const uint64_t tag = static_cast<uint64_t>(hash >> 32) << 32;
  // Probing ends at an empty slot, which exists because the table is at most half full. Removal
  // rebuilds the index instead of emptying single slots, so an empty slot proves that the key is
  // absent.
  for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const uint64_t entry = slots_[slot];
    if (entry == 0) return npos;
    // A different tag settles a mismatch without reading the key; equal tags may still belong to
    // different keys, so the key is compared too.
    if ((entry & 0xFFFFFFFF00000000ull) == tag) {
      const size_t position = static_cast<size_t>(entry & 0xFFFFFFFFull) - 1;
      if (entries_[position].first == key) return position;
    }
  }
}

void SettingsProvider::InsertIntoIndex(size_t position, size_t hash) {
  const size_t mask = slots_.size() - 1;
  size_t slot = hash & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  // The upper half is the hash tag and the lower half the position plus one, so that 0 can mean
  // empty: position 4 with tag 0x1234ABCD is stored as 0x1234ABCD00000005.
  slots_[slot] = (static_cast<uint64_t>(hash >> 32) << 32) | static_cast<uint64_t>(position + 1);
}

// Builds the index anew over the first `indexed` entries, with room for `expected`: nine entries
// need 18 slots and so get 32. MergeBuffer relies on the limit, as its unmerged items lie behind
// the present keys and must not be found yet.
void SettingsProvider::Reindex(size_t expected, size_t indexed) {
  indexed = std::min(indexed, entries_.size());
  // Keep the table at most half full so that probe runs stay short.
  size_t size = 16;
  while (size < std::max(indexed, expected) * 2) size *= 2;
  slots_.assign(size, 0);
  for (size_t i = 0; i < indexed; ++i) InsertIntoIndex(i, HashOf(entries_[i].first));
}

// The pointer refers into entries_ and is good until the store next changes.
const std::string_view* SettingsProvider::Find(std::string_view key) const {
  const size_t position = IndexOf(key, HashOf(key));
  return position == npos ? nullptr : &entries_[position].second;
}

bool SettingsProvider::Put(std::string_view key, std::string_view text) {
  // Refused before anything changes: the file could not carry it.
  if (!XmlText::IsValidText(key)) XmlText::RequireText(key, "a settings key");
  if (!XmlText::IsValidText(text)) XmlText::RequireText(text, "the value of settings key \"" + std::string(key) + "\"");
  const size_t hash = HashOf(key);
  const size_t position = IndexOf(key, hash);
  if (position != npos) {
    std::string_view& stored = entries_[position].second;
    if (stored == text) return false;
    if (text.size() <= stored.size()) {
      // The old text's bytes belong to this entry alone: overwrite them. memmove, as the new
      // text may be a part of the old.
      char* at = const_cast<char*>(stored.data());
      if (!text.empty()) std::memmove(at, text.data(), text.size());
      live_ -= stored.size() - text.size();
      stored = std::string_view(at, text.size());
    } else {
      live_ += text.size() - stored.size();
      stored = Store(text);
    }
    CompactIfWasteful();
    return true;
  }
  // Stored before entries_ grows, as `key` or `text` may view an entry of this store.
  const std::string_view storedKey = Store(key);
  const std::string_view storedText = Store(text);
  entries_.emplace_back(storedKey, storedText);
  live_ += key.size() + text.size();
  if (entries_.size() * 2 > slots_.size())
    Reindex();
  else
    InsertIntoIndex(entries_.size() - 1, hash);
  return true;
}

// ---- files -------------------------------------------------------------------------------

bool SettingsProvider::Load(const std::string& path) {
  auto contents = std::make_unique<std::string>();
  try {
    if (!OS::ReadFileIfPresent(path, *contents)) return false;
  } catch (const std::system_error&) {
    return false;
  }
  return MergeBuffer(std::move(contents));
}

bool SettingsProvider::LoadBytes(std::string& bytes) {
  return MergeBuffer(std::make_unique<std::string>(std::move(bytes)));
}

bool SettingsProvider::Save(const std::string& path) const {
  std::string error;
  return Save(path, error);
}

bool SettingsProvider::Save(const std::string& path, std::string& error) const {
  error.clear();
  try {
    OS::ReplaceFileContents(path, ToXml());
    return true;
  } catch (const std::system_error& failure) {
    error = failure.what();
    return false;
  }
}

std::string SettingsProvider::ToXml() const {
  std::string xml;
  // WrittenSize must be no less than what Write puts out, since Write fills the string directly;
  // the surplus is cut off afterwards.
  xml.resize(SettingsXml::WrittenSize(entries_.data(), entries_.size()));
  char* const end = SettingsXml::Write(xml.data(), entries_.data(), entries_.size());
  xml.resize(static_cast<size_t>(end - xml.data()));
  return xml;
}

bool SettingsProvider::MergeXml(std::string_view xml) { return MergeBuffer(std::make_unique<std::string>(xml)); }

bool SettingsProvider::MergeBuffer(std::unique_ptr<std::string> buffer) {
  // Everything is read and checked before the first key changes, so a bad file leaves the
  // store as it was. The file's items are read straight onto the end of entries_ and then
  // merged down over the present keys.
  const size_t before = entries_.size();
  pugi::xml_document document;
  std::vector<size_t> hashes;
  if (!SettingsXml::Parse(*buffer, document, entries_, HashOf, hashes)) {
    entries_.resize(before);
    return false;
  }
  const size_t after = entries_.size();

  const char* const begin = buffer->data();
  const char* const end = begin + buffer->size();
  const auto inBuffer = [&](std::string_view text) {
    return text.empty() || (text.data() >= begin && text.data() + text.size() <= end);
  };
  const bool viewed = std::all_of(entries_.begin() + static_cast<std::ptrdiff_t>(before), entries_.end(),
                                  [&](const Entry& item) { return inBuffer(item.first) && inBuffer(item.second); });
  if (!viewed) {
    // pugixml converted the encoding into its own memory, which goes with the document:
    // copy the texts.
    const std::vector<Entry> items(entries_.begin() + static_cast<std::ptrdiff_t>(before), entries_.end());
    entries_.resize(before);
    if ((before + items.size()) * 2 > slots_.size()) Reindex(before + items.size());
    for (const auto& [key, value] : items) Put(key, value);
    return true;
  }

  // The texts already lie in the buffer: keep it as a block and view them where they are.
  held_ += buffer->size();
  blocks_.push_back(std::move(buffer));
  // Room for every new key up front: no regrowth of the index while merging.
  if (after * 2 > slots_.size()) Reindex(after, before);
  // The keys' hashes came with the parse, so that the slot each key will look at can be
  // fetched from memory a few keys ahead: a large store's index is far bigger than the
  // caches, and the merge otherwise waits for memory at every key.
  constexpr size_t Ahead = 8;
  const size_t mask = slots_.size() - 1;
  for (size_t i = before; i < after && i < before + Ahead; ++i) PrefetchSlot(&slots_[hashes[i - before] & mask]);
  size_t kept = before;
  for (size_t i = before; i < after; ++i) {
    if (i + Ahead < after) PrefetchSlot(&slots_[hashes[i + Ahead - before] & mask]);
    const Entry item = entries_[i];
    const size_t hash = hashes[i - before];
    // One probe both looks the key up and, when it is new, finds its free slot.
    const uint64_t tag = static_cast<uint64_t>(hash >> 32) << 32;
    size_t slot = hash & mask;
    size_t position = npos;
    for (;; slot = (slot + 1) & mask) {
      const uint64_t entry = slots_[slot];
      if (entry == 0) break;
      if ((entry & 0xFFFFFFFF00000000ull) == tag) {
        const size_t at = static_cast<size_t>(entry & 0xFFFFFFFFull) - 1;
        if (entries_[at].first == item.first) {
          position = at;
          break;
        }
      }
    }
    if (position != npos) {
      // A key already present, or repeated in the file: the last value wins, in the first
      // one's place.
      std::string_view& stored = entries_[position].second;
      live_ += item.second.size();
      live_ -= stored.size();
      stored = item.second;
    } else {
      entries_[kept] = item;
      slots_[slot] = tag | static_cast<uint64_t>(kept + 1);
      live_ += item.first.size() + item.second.size();
      ++kept;
    }
  }
  entries_.resize(kept);
  CompactIfWasteful();
  return true;
}

// ---- typed reads -------------------------------------------------------------------------

bool SettingsProvider::GetBoolean(const std::string& key, bool defaultValue) const {
  const std::string_view* text = Find(key);
  if (!text) return defaultValue;
  // A text that is present but unreadable gives the default too, as in the numeric reads below.
  return Math::StringConvert::ParseBoolean(*text).value_or(defaultValue);
}

int32_t SettingsProvider::GetInt32(const std::string& key, int32_t defaultValue) const {
  const std::string_view* text = Find(key);
  if (!text) return defaultValue;
  return Math::StringConvert::ParseInt32(*text).value_or(defaultValue);
}

uint32_t SettingsProvider::GetUInt32(const std::string& key, uint32_t defaultValue) const {
  const std::string_view* text = Find(key);
  if (!text) return defaultValue;
  return Math::StringConvert::ParseUInt32(*text).value_or(defaultValue);
}

float SettingsProvider::GetSingle(const std::string& key, float defaultValue) const {
  const std::string_view* text = Find(key);
  if (!text) return defaultValue;
  return Math::StringConvert::ParseSingle(*text).value_or(defaultValue);
}

double SettingsProvider::GetDouble(const std::string& key, double defaultValue) const {
  const std::string_view* text = Find(key);
  if (!text) return defaultValue;
  return Math::StringConvert::ParseDouble(*text).value_or(defaultValue);
}

std::string SettingsProvider::GetString(const std::string& key, const std::string& defaultValue) const {
  const std::string_view* text = Find(key);
  // A key with an empty text gives "", not the default.
  return text ? std::string(*text) : defaultValue;
}

std::optional<int64_t> SettingsProvider::ReadInt64(const std::string& key) const {
  const std::string_view* text = Find(key);
  if (!text) return std::nullopt;
  return Math::StringConvert::ParseInt64(*text);
}

std::optional<uint64_t> SettingsProvider::ReadUInt64(const std::string& key) const {
  const std::string_view* text = Find(key);
  if (!text) return std::nullopt;
  return Math::StringConvert::ParseUInt64(*text);
}

std::optional<std::string> SettingsProvider::Item(const std::string& key) const {
  const std::string_view* text = Find(key);
  if (!text) return std::nullopt;
  return std::string(*text);
}

void SettingsProvider::SetItem(const std::string& key, const std::optional<std::string>& value) {
  // An empty string is a value and is stored; only nullopt removes the key.
  if (value)
    Put(key, *value);
  else
    Remove(key);
}

std::vector<int32_t> SettingsProvider::Int32Array(const std::string& key) const {
  const std::string_view* text = Find(key);
  if (!text) return {};
  // A missing key, a blank text and an unreadable list all give an empty vector.
  return ParseIntegers(*text, 0).value_or(std::vector<int32_t>());
}

void SettingsProvider::SetInt32Array(const std::string& key, const std::vector<int32_t>& values) {
  Put(key, JoinIntegers(values.data(), values.size()));
}

// ---- writes ------------------------------------------------------------------------------

bool SettingsProvider::SetValue(const std::string& key, std::string_view text) { return Put(key, text); }

bool SettingsProvider::SetValue(const std::string& key, bool value) { return Put(key, value ? "True" : "False"); }

bool SettingsProvider::SetValue(const std::string& key, int32_t value) {
  char buffer[64];
  return Put(key, FormatNumber(value, buffer));
}

bool SettingsProvider::SetValue(const std::string& key, uint32_t value) {
  char buffer[64];
  return Put(key, FormatNumber(value, buffer));
}

bool SettingsProvider::SetValue(const std::string& key, int64_t value) {
  char buffer[64];
  return Put(key, FormatNumber(value, buffer));
}

bool SettingsProvider::SetValue(const std::string& key, uint64_t value) {
  char buffer[64];
  return Put(key, FormatNumber(value, buffer));
}

// to_chars without a format gives the shortest text that reads back to the same value.
bool SettingsProvider::SetValue(const std::string& key, float value) {
  char buffer[64];
  return Put(key, FormatNumber(value, buffer));
}

bool SettingsProvider::SetValue(const std::string& key, double value) {
  char buffer[64];
  // Put compares texts, not numbers: 1.0 is written as "1", so it counts as a change when the
  // store holds "1.0".
  return Put(key, FormatNumber(value, buffer));
}

// ---- keys --------------------------------------------------------------------------------

bool SettingsProvider::ContainsKey(const std::string& key) const { return Find(key) != nullptr; }

bool SettingsProvider::Remove(const std::string& key) {
  const size_t position = IndexOf(key, HashOf(key));
  if (position == npos) return false;
  live_ -= entries_[position].first.size() + entries_[position].second.size();
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
  // Later entries have moved down by one, so their positions in the index are wrong until it is
  // rebuilt. A removal therefore costs a pass over the whole store.
  Reindex();
  CompactIfWasteful();
  return true;
}

size_t SettingsProvider::RemoveStartsWith(std::string_view prefix) {
  const size_t before = entries_.size();
  // One pass and one rebuild serve all matches, unlike repeated calls of Remove. An empty prefix
  // matches every key.
  std::erase_if(entries_, [this, prefix](const auto& entry) {
    if (!entry.first.starts_with(prefix)) return false;
    live_ -= entry.first.size() + entry.second.size();
    return true;
  });
  const size_t removed = before - entries_.size();
  if (removed != 0) {
    Reindex();
    CompactIfWasteful();
  }
  return removed;
}

void SettingsProvider::Clear() {
  entries_.clear();
  slots_.clear();
  blocks_.clear();
  free_ = nullptr;
  freeSize_ = 0;
  held_ = 0;
  live_ = 0;
}

std::vector<std::string> SettingsProvider::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.emplace_back(entry.first);
  return keys;
}

std::vector<std::string> SettingsProvider::KeysStartingWith(std::string_view prefix) const {
  std::vector<std::string> keys;
  if (prefix.empty()) return Keys();
  // The first byte before the rest: most keys of a large store differ there already. Each
  // key's text is asked for from memory some keys ahead, as a large store's texts lie far
  // apart.
  constexpr size_t Ahead = 16;
  for (size_t i = 0; i < entries_.size(); ++i) {
#if defined(__GNUC__)
    if (i + Ahead < entries_.size()) __builtin_prefetch(entries_[i + Ahead].first.data());
#endif
    const std::string_view key = entries_[i].first;
    if (key.size() >= prefix.size() && key[0] == prefix[0] && key.starts_with(prefix)) keys.emplace_back(key);
  }
  return keys;
}

std::shared_ptr<SettingsProvider> SettingsProvider::Clone() const { return std::make_shared<SettingsProvider>(*this); }

void SettingsProvider::Copy(const SettingsProvider& source) {
  if (&source == this) return;
  // Keys that the source lacks stay; a key held by both keeps its place here and takes the
  // source's text.
  for (const auto& [key, value] : source.entries_) Put(key, value);
}

// ---- window placement --------------------------------------------------------------------

std::optional<Rectangle> SettingsProvider::GetWindowBounds(const std::string& key, int32_t dpi) const {
  const std::string_view* text = Find(key);
  if (!text) return std::nullopt;
  // The order is x, y, width, height, at 96 DPI: "100,50,800,600" read for 144 DPI gives 150, 75,
  // 1200, 900.
  const std::optional<std::vector<int32_t>> values = ParseIntegers(*text, 4);
  if (!values) return std::nullopt;
  dpi = UsableDpi(dpi);
  const auto x = Scale((*values)[0], LogicalDpi, dpi);
  const auto y = Scale((*values)[1], LogicalDpi, dpi);
  const auto width = Scale((*values)[2], LogicalDpi, dpi);
  const auto height = Scale((*values)[3], LogicalDpi, dpi);
  // A position may be negative, as on a screen left of the main one, but a size of zero or less is
  // unusable.
  if (!x || !y || !width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return Rectangle{*x, *y, *width, *height};
}

// Rounding means that a round trip can shift a pixel: 101 at 144 DPI is stored as 67 and read back
// as 100.
void SettingsProvider::SetWindowBounds(const std::string& key, int32_t dpi, const Rectangle& bounds) {
  dpi = UsableDpi(dpi);
  // Scaling down to 96 DPI cannot overflow unless dpi < 96; a value that does not fit keeps
  // its pixel number rather than wrapping.
  const int32_t values[4] = {Scale(bounds.X, dpi, LogicalDpi).value_or(bounds.X),
                             Scale(bounds.Y, dpi, LogicalDpi).value_or(bounds.Y),
                             Scale(bounds.Width, dpi, LogicalDpi).value_or(bounds.Width),
                             Scale(bounds.Height, dpi, LogicalDpi).value_or(bounds.Height)};
  Put(key, JoinIntegers(values, 4));
}

std::optional<Tools::Size> SettingsProvider::GetWindowSize(const std::string& key, int32_t dpi) const {
  const std::string_view* text = Find(key);
  if (!text) return std::nullopt;
  // The text is "width,height"; the four numbers of SetWindowBounds are refused here, so the two
  // kinds need separate keys.
  const std::optional<std::vector<int32_t>> values = ParseIntegers(*text, 2);
  if (!values) return std::nullopt;
  dpi = UsableDpi(dpi);
  const auto width = Scale((*values)[0], LogicalDpi, dpi);
  const auto height = Scale((*values)[1], LogicalDpi, dpi);
  if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
  return Tools::Size{*width, *height};
}

void SettingsProvider::SetWindowSize(const std::string& key, int32_t dpi, const Tools::Size& size) {
  dpi = UsableDpi(dpi);
  const int32_t values[2] = {Scale(size.Width, dpi, LogicalDpi).value_or(size.Width),
                             Scale(size.Height, dpi, LogicalDpi).value_or(size.Height)};
  Put(key, JoinIntegers(values, 2));
}

bool SettingsProvider::GetWindowBounds(const std::string& key, int32_t dpi, Form& window) const {
  const std::optional<Rectangle> bounds = GetWindowBounds(key, dpi);
  // Without usable bounds the window is left as it is, so the caller can apply its own default.
  if (!bounds) return false;
  window.SetBounds(*bounds);
  return true;
}

void SettingsProvider::SetWindowBounds(const std::string& key, int32_t dpi, const Form& window) {
  SetWindowBounds(key, dpi, window.Bounds());
}

bool SettingsProvider::GetWindowSize(const std::string& key, int32_t dpi, Form& window) const {
  const std::optional<Tools::Size> size = GetWindowSize(key, dpi);
  if (!size) return false;
  window.SetSize(*size);
  return true;
}

void SettingsProvider::SetWindowSize(const std::string& key, int32_t dpi, const Form& window) {
  SetWindowSize(key, dpi, window.GetSize());
}

}  // namespace Halvex::Tools
