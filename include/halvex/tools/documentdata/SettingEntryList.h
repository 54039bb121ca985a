#pragma once
// The shared part of the calculation setting lists: named entries from two files, the
// installation's (read-only entries shipped with the program) and the user's, held in one
// list, installation entries first, with one entry selected as current.
//
// An entry read from a file replaces an entry of the same name already in the list (so a
// user entry can override an installation entry); other entries are appended. Only the
// user's entries are written back. Entry needs the fields Name (std::string) and
// FromInstallation (bool) and must be copyable.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Halvex::Tools {

template <class Entry>
class SettingEntryList {
 public:
  // The entries in list order. Null pointers are ignored everywhere.
  std::vector<std::shared_ptr<Entry>> Settings;
  // Name of the current entry; empty or unknown selects the first entry.
  std::string CurrentName;

  // The first entry of exactly that name, or null.
  std::shared_ptr<Entry> Find(std::string_view name) const {
    for (const auto& entry : Settings)
      if (entry && entry->Name == name) return entry;
    return nullptr;
  }

  // The entry named CurrentName, else the first entry; null when the list is empty.
  std::shared_ptr<Entry> Current() const {
    if (auto named = Find(CurrentName)) return named;
    for (const auto& entry : Settings)
      if (entry) return entry;
    return nullptr;
  }

 protected:
  SettingEntryList() = default;
  // Deep copies: a cloned list never shares an entry with its source.
  SettingEntryList(const SettingEntryList& other) : Settings(DeepCopy(other.Settings)), CurrentName(other.CurrentName) {}
  // Replaces the entries with deep copies of other's and takes its current name.
  SettingEntryList& operator=(const SettingEntryList& other) {
    if (this != &other) {
      Settings = DeepCopy(other.Settings);
      CurrentName = other.CurrentName;
    }
    return *this;
  }
  SettingEntryList(SettingEntryList&&) noexcept = default;
  SettingEntryList& operator=(SettingEntryList&&) noexcept = default;
  ~SettingEntryList() = default;

  // Adds the entries of one file. `installation` marks them as the installation's; a file
  // that names a current entry makes it current.
  void Merge(std::vector<Entry> entries, bool installation, const std::string& current) {
    for (Entry& entry : entries) {
      entry.FromInstallation = installation;
      bool replaced = false;
      for (auto& present : Settings) {
        if (present && present->Name == entry.Name) {
          present = std::make_shared<Entry>(entry);
          replaced = true;
          break;
        }
      }
      if (!replaced) Settings.push_back(std::make_shared<Entry>(std::move(entry)));
    }
    if (!current.empty()) CurrentName = current;
  }

  // The entries that are written back: the user's.
  std::vector<const Entry*> UserEntries() const {
    std::vector<const Entry*> user;
    for (const auto& entry : Settings)
      if (entry && !entry->FromInstallation) user.push_back(entry.get());
    return user;
  }

  // Whether both lists have the same current name and equal entries in the same order (null
  // entries are skipped); what operator== of the lists compares.
  bool SameEntries(const SettingEntryList& other) const {
    if (CurrentName != other.CurrentName) return false;
    std::vector<const Entry*> mine, theirs;
    for (const auto& entry : Settings)
      if (entry) mine.push_back(entry.get());
    for (const auto& entry : other.Settings)
      if (entry) theirs.push_back(entry.get());
    if (mine.size() != theirs.size()) return false;
    for (size_t i = 0; i < mine.size(); ++i)
      if (!(*mine[i] == *theirs[i])) return false;
    return true;
  }

 private:
  static std::vector<std::shared_ptr<Entry>> DeepCopy(const std::vector<std::shared_ptr<Entry>>& source) {
    std::vector<std::shared_ptr<Entry>> copy;
    copy.reserve(source.size());
    for (const auto& entry : source)
      if (entry) copy.push_back(std::make_shared<Entry>(*entry));
    return copy;
  }
};

}  // namespace Halvex::Tools
