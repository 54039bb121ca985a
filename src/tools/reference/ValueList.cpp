/*
 * Looks up name and value pairs in both directions by walking the list from the front, so with
 * duplicates the first match wins. A miss is nullopt in the text lookups and -1 in the index
 * lookups.
 */
#include "halvex/tools/reference/ValueList.h"

namespace Halvex::Tools {

std::optional<std::string> ValueList::ValueOfName(const std::string& name) const {
  for (const ValueListItem& item : items_)
    if (item.Name == name) return item.Value;
  return std::nullopt;
}

std::optional<std::string> ValueList::NameOfValue(const std::optional<std::string>& value) const {
  // No value is not the same as an empty value, which is searched for like other texts.
  if (!value) return std::nullopt;
  for (const ValueListItem& item : items_)
    if (item.Value == *value) return item.Name;
  return std::nullopt;
}

int32_t ValueList::IndexOfName(const std::string& name) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Name == name) return static_cast<int32_t>(i);
  return -1;
}

int32_t ValueList::IndexOfValue(const std::string& value) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].Value == value) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace Halvex::Tools
