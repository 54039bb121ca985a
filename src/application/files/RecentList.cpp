#include "application/files/RecentList.h"

#include <algorithm>

#include "halvex/tools/documents/XmlText.h"

namespace Halvex::Application::Detail {

void RecentList::RemoveEqual(const std::string& entry) {
  std::erase_if(*entries_, [&](const std::string& existing) { return equal_(existing, entry); });
}

void RecentList::Add(const std::string& entry) {
  if (!entries_) entries_.emplace();
  // Dropping the equal entry first moves a repeated one to the front, in its newest spelling.
  RemoveEqual(entry);
  entries_->insert(entries_->begin(), entry);
  if (static_cast<int>(entries_->size()) > capacity_) entries_->resize(static_cast<size_t>(capacity_));
}

void RecentList::Remove(const std::string& entry) {
  if (entries_) RemoveEqual(entry);
}

void RecentList::Load(const Tools::SettingsProvider* store) {
  if (!entries_) entries_.emplace();
  loaded_ = true;
  if (store == nullptr) return;
  for (int n = 0; n < capacity_; ++n) {
    const std::optional<std::string> value = store->Item(Key(n));
    if (!value || value->empty()) break;
    entries_->push_back(*value);
  }
}

void RecentList::Save(Tools::SettingsProvider* store) const {
  if (store == nullptr) return;
  if (!entries_) {
    store->SetString(Key(0), std::string());
    return;
  }
  // An entry the store cannot hold (a file name that is not valid text, which the store's
  // XML file could not carry) is left out rather than cost the rest of the shut-down's saves.
  int n = 0;
  for (const std::string& entry : *entries_) {
    if (n == capacity_) break;
    if (!Tools::XmlText::IsValidText(entry)) continue;
    store->SetString(Key(n++), entry);
  }
  for (; n < capacity_; ++n) store->SetString(Key(n), std::string());
}

}  // namespace Halvex::Application::Detail
