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
  // An empty list whose images are shown at imageSize with colorDepth (by default 16 x 16 at
  // 32 bits).
  ImageList(const Tools::Size& imageSize, Tools::ColorDepth colorDepth)
      : imageSize_(imageSize), colorDepth_(colorDepth) {}

  // The size the images are shown at (16 x 16 unless set); the images are not scaled here.
  Tools::Size ImageSize() const { return imageSize_; }
  // Changes the size the images are shown at; the stored images stay as they are.
  void SetImageSize(const Tools::Size& size) { imageSize_ = size; }
  // The colour depth the images are shown with (32 bits unless set).
  Tools::ColorDepth ColorDepth() const { return colorDepth_; }
  // Changes the colour depth the images are shown with; the stored images stay as they are.
  void SetColorDepth(Tools::ColorDepth depth) { colorDepth_ = depth; }

  // Appends image under key (a null image is ignored, as there is nothing to show).
  void Add(const std::string& key, std::shared_ptr<Bitmap> image);
  // The number of images, duplicates of a key included.
  std::size_t Count() const { return entries_.size(); }
  // Whether the list holds no image.
  bool Empty() const { return entries_.empty(); }
  // The image at index; throws std::out_of_range past the end.
  const std::shared_ptr<Bitmap>& Item(std::size_t index) const;
  // The first image under key, or null.
  std::shared_ptr<Bitmap> Item(const std::string& key) const;
  // The key of the image at index, as it was added; throws std::out_of_range past the end.
  const std::string& Key(std::size_t index) const;
  // Whether an image is under key (compared without regard to ASCII case).
  bool ContainsKey(const std::string& key) const { return IndexOfKey(key) >= 0; }
  // The index of the first image under key, or -1.
  int IndexOfKey(const std::string& key) const;
  // Removes every image; the image size and colour depth stay.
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
