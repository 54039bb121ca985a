#pragma once
// A list of images of one size, each under a key, as menus, lists and tool bars take them.
// Keys are compared without regard to ASCII case; the images are shared, not copied.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/ColorDepth.h"

namespace Halvex::Tools {

class ImageList {
 public:
  ImageList() = default;
  ImageList(const Tools::Size& imageSize, Tools::ColorDepth colorDepth)
      : imageSize_(imageSize), colorDepth_(colorDepth) {}

  Tools::Size ImageSize() const { return imageSize_; }
  void SetImageSize(const Tools::Size& size) { imageSize_ = size; }
  Tools::ColorDepth ColorDepth() const { return colorDepth_; }
  void SetColorDepth(Tools::ColorDepth depth) { colorDepth_ = depth; }

  // Appends image under key (a null image is ignored, as there is nothing to show).
  void Add(const std::string& key, std::shared_ptr<Bitmap> image);
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  // The image at index; throws std::out_of_range past the end.
  const std::shared_ptr<Bitmap>& Item(std::size_t index) const;
  // The first image under key, or null.
  std::shared_ptr<Bitmap> Item(const std::string& key) const;
  const std::string& Key(std::size_t index) const;
  bool ContainsKey(const std::string& key) const { return IndexOfKey(key) >= 0; }
  // The index of the first image under key, or -1.
  int IndexOfKey(const std::string& key) const;
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    std::string key;
    std::shared_ptr<Bitmap> image;
  };
  Tools::Size imageSize_{16, 16};
  Tools::ColorDepth colorDepth_ = Tools::ColorDepth::Depth32Bit;
  std::vector<Entry> entries_;
};

}  // namespace Halvex::Tools
