/*
 * Stores images with their keys in insertion order and finds them by index or by key, ignoring
 * ASCII case. A bad index throws, while an unknown key gives null or -1.
 */
#include "halvex/tools/host/ImageList.h"

#include <stdexcept>

namespace Halvex::Tools {
namespace {

// Bytes outside A to Z pass unchanged, so accented letters in UTF-8 keys must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace

void ImageList::Add(const std::string& key, std::shared_ptr<Bitmap> image) {
  // A null image takes no index, so later images move up by one.
  if (!image) return;
  entries_.push_back({key, std::move(image)});
}

const std::shared_ptr<Bitmap>& ImageList::Item(std::size_t index) const {
  if (index >= entries_.size()) throw std::out_of_range("ImageList index out of range");
  return entries_[index].image;
}

std::shared_ptr<Bitmap> ImageList::Item(const std::string& key) const {
  const int index = IndexOfKey(key);
  return index < 0 ? nullptr : entries_[static_cast<std::size_t>(index)].image;
}

const std::string& ImageList::Key(std::size_t index) const {
  if (index >= entries_.size()) throw std::out_of_range("ImageList index out of range");
  return entries_[index].key;
}

// Duplicate keys are accepted by Add; the earliest one wins here.
int ImageList::IndexOfKey(const std::string& key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (EqualNoCase(entries_[i].key, key)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace Halvex::Tools
