#pragma once
// A string-keyed settings store that loads from and saves to a small XML file.
//
// Every value is kept as text; the typed accessors convert on the way in and out and fall
// back to the caller's default when a value is missing or does not parse as the asked type.
// Keys keep the order in which they were first added (or read from a file), so a load
// followed by a save writes the keys in the same order. The file format is described in
// docs/formats/settings-store.md.
//
// Keys and values are UTF-8 texts that an XML 1.0 file can carry (XmlText.h): every setter
// (SetValue, SetItem, the typed properties, SetInt32Array, the window placements) throws
// InvalidXmlText, leaving the store unchanged, for a key or value with invalid UTF-8 or a
// character XML does not allow (a control character other than tab, line feed and carriage
// return, U+FFFE, U+FFFF). Load and MergeXml refuse a file holding such text.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "halvex/tools/documents/XmlText.h"
#include "halvex/tools/drawing/Geometry.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

class Form;

class SettingsProvider {
 public:
  // An empty store whose Dpi is 96.
  SettingsProvider();
  // An empty store that keeps the given DPI for its owner (Dpi). The window placement calls
  // take their own DPI argument and do not use it.
  explicit SettingsProvider(int32_t dpi);
  // Copies own their texts; a moved-from store is empty.
  SettingsProvider(const SettingsProvider& other);
  // Replaces every key and the DPI with deep copies of the other store's.
  SettingsProvider& operator=(const SettingsProvider& other);
  // Takes over the other store's keys, texts and DPI; the other store is left empty.
  SettingsProvider(SettingsProvider&& other) noexcept;
  // Replaces this store's keys and DPI with the other's; the other store is left empty.
  SettingsProvider& operator=(SettingsProvider&& other) noexcept;
  ~SettingsProvider();

  // The DPI given to the constructor (96 when none was); copies and moves carry it along.
  int32_t Dpi() const { return dpi_; }

  // Merges the file's keys over the present ones. Returns false, changing nothing, when the
  // file is missing, unreadable or not a valid settings file.
  bool Load(const std::string& path);
  // The same for the bytes of a whole file already read; the store takes them over (`bytes`
  // is left empty) and keeps its texts where they lie.
  bool LoadBytes(std::string& bytes);
  // Writes every key, atomically: the previous file stays whole if the write fails.
  // Returns false when the file could not be written.
  bool Save(const std::string& path) const;
  // The same, with the reason on failure (the OS's message, naming the path) in error;
  // error is cleared on success.
  bool Save(const std::string& path, std::string& error) const;

  // Typed reads with a default for a missing or unconvertible value. Texts are read by the
  // library's one rule (Math::StringConvert): blanks around ignored, the same in every locale.
  // A boolean is "true" or "false" in any letter case, or "1" or "0".
  bool GetBoolean(const std::string& key, bool defaultValue) const;
  // The value as a decimal integer; the default when missing, not an integer or out of range.
  int32_t GetInt32(const std::string& key, int32_t defaultValue) const;
  // The same for an unsigned integer: a value below 0 also reads as the default.
  uint32_t GetUInt32(const std::string& key, uint32_t defaultValue) const;
  // The value as a decimal number ("inf" and "nan" read as such); the default when missing,
  // malformed or outside float's range.
  float GetSingle(const std::string& key, float defaultValue) const;
  // The same as a double.
  double GetDouble(const std::string& key, double defaultValue) const;
  // The stored text exactly as it is (an empty text too); the default only when the key is
  // missing.
  std::string GetString(const std::string& key, const std::string& defaultValue) const;
  // An enumeration is stored as its underlying number; a number outside the underlying
  // type's range reads as the default.
  template <class E>
    requires std::is_enum_v<E>
  E GetEnum(const std::string& key, E defaultValue) const {
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
      const std::optional<int64_t> v = ReadInt64(key);
      if (!v || *v < static_cast<int64_t>(std::numeric_limits<U>::min()) ||
          *v > static_cast<int64_t>(std::numeric_limits<U>::max()))
        return defaultValue;
      return static_cast<E>(static_cast<U>(*v));
    } else {
      const std::optional<uint64_t> v = ReadUInt64(key);
      if (!v || *v > static_cast<uint64_t>(std::numeric_limits<U>::max())) return defaultValue;
      return static_cast<E>(static_cast<U>(*v));
    }
  }

  // Indexed properties. Item reads null for a missing key; setting null removes the key.
  std::optional<std::string> Item(const std::string& key) const;
  // Stores the text under the key (added at the end when new), or removes the key for null.
  void SetItem(const std::string& key, const std::optional<std::string>& value);
  // The typed properties read like the Get* functions with the type's zero value
  // ("" for String, false, 0, empty array) as default.
  std::string String(const std::string& key) const { return GetString(key, std::string()); }
  // Stores the text as it is, like SetValue.
  void SetString(const std::string& key, const std::string& value) { SetValue(key, value); }
  // GetBoolean with false as the default.
  bool Boolean(const std::string& key) const { return GetBoolean(key, false); }
  // Stores "True" or "False".
  void SetBoolean(const std::string& key, bool value) { SetValue(key, value); }
  // GetInt32 with 0 as the default.
  int32_t Int32(const std::string& key) const { return GetInt32(key, 0); }
  // Stores the number in decimal.
  void SetInt32(const std::string& key, int32_t value) { SetValue(key, value); }
  // GetUInt32 with 0 as the default.
  uint32_t UInt32(const std::string& key) const { return GetUInt32(key, 0); }
  // Stores the number in decimal.
  void SetUInt32(const std::string& key, uint32_t value) { SetValue(key, value); }
  // GetSingle with 0 as the default.
  float Single(const std::string& key) const { return GetSingle(key, 0.0f); }
  // Stores the shortest text that reads back as the same float.
  void SetSingle(const std::string& key, float value) { SetValue(key, value); }
  // GetDouble with 0 as the default.
  double Double(const std::string& key) const { return GetDouble(key, 0.0); }
  // Stores the shortest text that reads back as the same double.
  void SetDouble(const std::string& key, double value) { SetValue(key, value); }
  // A list of integers stored as "1,2,3"; a value with any non-integer item reads empty.
  std::vector<int32_t> Int32Array(const std::string& key) const;
  // Stores the integers as "1,2,3" (an empty list as "", which reads back empty).
  void SetInt32Array(const std::string& key, const std::vector<int32_t>& values);

  // Stores a value in its text form, adding the key at the end when new; the overloads below
  // store a text as it is, a boolean as "True"/"False", an integer in decimal, a float or
  // double as the shortest text that reads back as the same value. Each returns true when
  // the stored text changed.
  bool SetValue(const std::string& key, std::string_view text);
  // The text of a C string (which must not be null), as it is.
  bool SetValue(const std::string& key, const char* text) { return SetValue(key, std::string_view(text)); }
  // The text as it is.
  bool SetValue(const std::string& key, const std::string& text) { return SetValue(key, std::string_view(text)); }
  // "True" or "False".
  bool SetValue(const std::string& key, bool value);
  // The number in decimal.
  bool SetValue(const std::string& key, int32_t value);
  // The number in decimal.
  bool SetValue(const std::string& key, uint32_t value);
  // The number in decimal.
  bool SetValue(const std::string& key, int64_t value);
  // The shortest text that reads back as the same float ("inf", "nan" as such).
  bool SetValue(const std::string& key, float value);
  // The shortest text that reads back as the same double ("inf", "nan" as such).
  bool SetValue(const std::string& key, double value);
  // The number in decimal.
  bool SetValue(const std::string& key, uint64_t value);
  // An enumeration is stored as its underlying number; true when the stored text changed.
  template <class E>
    requires std::is_enum_v<E>
  bool SetValue(const std::string& key, E value) {
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>)
      return SetValue(key, static_cast<int64_t>(static_cast<U>(value)));
    else
      return SetValue(key, static_cast<uint64_t>(static_cast<U>(value)));
  }

  // Whether the key (compared exactly) is stored, whatever its value.
  bool ContainsKey(const std::string& key) const;
  // Removes one key; returns whether it was there.
  bool Remove(const std::string& key);
  // Removes every key that begins with the prefix; returns how many were removed.
  size_t RemoveStartsWith(std::string_view prefix);
  // Removes every key (the DPI stays) and frees the texts' storage.
  void Clear();

  // The keys in stored order.
  std::vector<std::string> Keys() const;
  // The keys that begin with the prefix, in stored order (only those are copied).
  std::vector<std::string> KeysStartingWith(std::string_view prefix) const;
  // The number of keys.
  size_t Count() const { return entries_.size(); }

  // A deep copy (DPI included).
  std::shared_ptr<SettingsProvider> Clone() const;
  // Sets every key of the source here with the source's value; other keys stay.
  void Copy(const SettingsProvider& source);

  // Window placement. Bounds and sizes are stored in 96-DPI logical units and scaled to the
  // given DPI on the way in and out, so a placement saved on one display fits another.
  // The getters apply the stored value to the window and return false, leaving the window
  // alone, when the key is missing or malformed.
  // A DPI of 0 or less counts as 96. Scaling rounds halves to the even neighbour.
  bool GetWindowBounds(const std::string& key, int32_t dpi, Form& window) const;
  // Stores the window's bounds as "x,y,width,height" in 96-DPI units.
  void SetWindowBounds(const std::string& key, int32_t dpi, const Form& window);
  // Applies the stored size to the window (its position stays); false, leaving the window
  // alone, when the key is missing or malformed.
  bool GetWindowSize(const std::string& key, int32_t dpi, Form& window) const;
  // Stores the window's size as "width,height" in 96-DPI units.
  void SetWindowSize(const std::string& key, int32_t dpi, const Form& window);
  // The same placements as plain values, for hosts that keep their own window state.
  std::optional<Rectangle> GetWindowBounds(const std::string& key, int32_t dpi) const;
  // Stores the bounds, given at that DPI, as "x,y,width,height" in 96-DPI units; a value
  // whose scaled form does not fit an int32 is stored unscaled.
  void SetWindowBounds(const std::string& key, int32_t dpi, const Rectangle& bounds);
  // The stored size scaled to the DPI; empty when the key is missing, is not two integers,
  // or a scaled value does not fit or is not positive.
  std::optional<Tools::Size> GetWindowSize(const std::string& key, int32_t dpi) const;
  // Stores the size, given at that DPI, as "width,height" in 96-DPI units.
  void SetWindowSize(const std::string& key, int32_t dpi, const Tools::Size& size);

  // Serialised form of the whole store, as Save writes it; MergeXml merges such a text like Load and fails
  // (returning false, changing nothing) on malformed input. Used for streams.
  std::string ToXml() const;
  // Merges the text's keys over the present ones, as Load does a file's; false, changing
  // nothing, when the text is not a valid settings file.
  bool MergeXml(std::string_view xml);

  friend bool operator==(const SettingsProvider& a, const SettingsProvider& b) {
    return a.entries_ == b.entries_;
  }

 private:
  // A key and its value, both viewing text held in blocks_.
  using Entry = std::pair<std::string_view, std::string_view>;

  std::optional<int64_t> ReadInt64(const std::string& key) const;
  std::optional<uint64_t> ReadUInt64(const std::string& key) const;
  // The stored text of the key, or null.
  const std::string_view* Find(std::string_view key) const;
  // Parses the text in place and merges it; false (nothing changed) when it is malformed.
  // On success the buffer is kept as text storage, so loaded keys and values are not copied.
  bool MergeBuffer(std::unique_ptr<std::string> buffer);
  // Adds or overwrites one key, copying the texts; returns true when the stored text changed.
  bool Put(std::string_view key, std::string_view text);
  // Copies text into the newest block (making one when it is full).
  std::string_view Store(std::string_view text);
  // Rewrites every text into one fresh block once more than about two thirds of the held
  // bytes are no longer viewed by any entry.
  void CompactIfWasteful();
  void Compact();
  // Position of the key in entries_, or npos.
  size_t IndexOf(std::string_view key, size_t hash) const;
  void InsertIntoIndex(size_t position, size_t hash);
  // Rebuilds the index of the first `indexed` entries (all by default) with room for at
  // least `expected` keys.
  void Reindex(size_t expected = 0, size_t indexed = static_cast<size_t>(-1));

  int32_t dpi_ = 96;
  std::vector<Entry> entries_;  // stored order
  // Text storage. A block never moves or shrinks once made, so the views in entries_ stay
  // valid however the vectors grow; texts that are overwritten or removed stay where they
  // are (held_ - live_ bytes) until Compact.
  std::vector<std::unique_ptr<std::string>> blocks_;
  char* free_ = nullptr;  // unused tail of the newest block made by Store
  size_t freeSize_ = 0;
  size_t held_ = 0;    // bytes in blocks_
  size_t live_ = 0;    // of those, bytes that entries view
  // Open-addressing hash table of positions in entries_: the low half of a slot is the
  // position + 1 (0 marks a free slot), the high half the key's hash bits, checked before
  // the key itself. Holding positions rather than keys costs no allocation per key and stays
  // valid when entries_ grows; removals rebuild it.
  std::vector<uint64_t> slots_;
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
