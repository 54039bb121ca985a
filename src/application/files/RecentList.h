#pragma once
// The most-recently-used list behind RecentFiles and RecentCommands: newest first, at most
// `capacity` entries, null until first loaded or added to, persisted as numbered keys
// prefix + n of a settings store.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application::Detail {

class RecentList {
 public:
  using Equal = std::function<bool(const std::string&, const std::string&)>;

  RecentList(std::string keyPrefix, int capacity, Equal equal)
      : keyPrefix_(std::move(keyPrefix)), capacity_(capacity), equal_(std::move(equal)) {}

  int Count() const { return entries_ ? static_cast<int>(entries_->size()) : 0; }
  std::vector<std::string> Entries() const { return entries_ ? *entries_ : std::vector<std::string>(); }

  void Add(const std::string& entry);
  void Remove(const std::string& entry);
  // A null store reads as an empty one.
  void Load(const Tools::SettingsProvider* store);
  // Nothing is written without a store.
  void Save(Tools::SettingsProvider* store) const;
  void Reset() {
    entries_.reset();
    loaded_ = false;
  }
  // Whether Load ran: a list that was never read from the store must not be written over it.
  bool Loaded() const { return loaded_; }

 private:
  std::string Key(int position) const { return keyPrefix_ + std::to_string(position); }
  void RemoveEqual(const std::string& entry);

  std::string keyPrefix_;
  int capacity_;
  Equal equal_;
  std::optional<std::vector<std::string>> entries_;
  bool loaded_ = false;
};

}  // namespace Halvex::Application::Detail
