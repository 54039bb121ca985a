#pragma once
// Look-ups over the item lists of the document-data files.

#include <cstddef>
#include <optional>
#include <vector>

#include "tools/documents/XmlValues.h"

namespace Halvex::Tools::DocumentDataLists {

// Throws when two items share a key (names that must be unique within a file).
template <class T, class Key>
void RequireUnique(const std::vector<T>& items, Key key, const char* what) {
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      if (key(items[i]) == key(items[j])) XmlValues::ThrowMalformed(what);
}

// The first item whose key equals the value.
template <class T, class Key, class V>
std::optional<T> FindBy(const std::vector<T>& items, Key key, const V& value) {
  for (const T& item : items)
    if (key(item) == value) return item;
  return std::nullopt;
}

}  // namespace Halvex::Tools::DocumentDataLists
