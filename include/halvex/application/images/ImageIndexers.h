#pragma once
// The three views on the icon store that Application::Load creates and Application::
// SmallImages, LargeImages and OtherImages hand out. Each member forwards to Images and
// nothing more.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/host/ImageList.h"

namespace Halvex::Application {

// The small (16 logical pixels) icons of the store at the current device resolution, and
// its drawn icons (Application::SmallImages).
class impSmallImages {
 public:
  // Images::GetSmallIcon.
  std::shared_ptr<Tools::Bitmap> Item(const std::string& key) const;
  // Item(key): the small icon key, or null.
  std::shared_ptr<Tools::Bitmap> operator[](const std::string& key) const { return Item(key); }
  // Images::GetSmallIconLanguage.
  std::shared_ptr<Tools::Bitmap> LanguageImage(const std::string& key) const;
  // Images::CreateSmallIconList(keys); width and height do not change the list.
  Tools::ImageList CreateImageList(int32_t width, int32_t height, const std::vector<std::string>& keys) const;
  // The drawn icons, from here on: Images::GetColorIcon, a framed square of pen colour col.
  std::shared_ptr<Tools::Bitmap> ColorIcon(uint32_t col) const;
  // Images::GetLayoutIcon: a layout sheet filled with the ARGB colour col.
  std::shared_ptr<Tools::Bitmap> LayoutIcon(uint32_t col) const;
  // Images::GetFolderIcon: the stored folder icon painted in col, or null.
  std::shared_ptr<Tools::Bitmap> FolderIcon(uint32_t col) const;
  // Images::CreateCheckBoxIconList: a new list whose image index is the CheckState value.
  Tools::ImageList CreateCheckBoxImageList() const;
};

// The large (32 logical pixels) icons of the store at the current device resolution
// (Application::LargeImages).
class impLargeImages {
 public:
  // Images::GetLargeIcon.
  std::shared_ptr<Tools::Bitmap> Item(const std::string& key) const;
  // Item(key): the large icon key, or null.
  std::shared_ptr<Tools::Bitmap> operator[](const std::string& key) const { return Item(key); }
};

// The other images of the store, scaled to the current device resolution
// (Application::OtherImages).
class impOtherImages {
 public:
  // Images::GetOther.
  std::shared_ptr<Tools::Bitmap> Item(const std::string& key) const;
  // Item(key): the other image key, or null.
  std::shared_ptr<Tools::Bitmap> operator[](const std::string& key) const { return Item(key); }
  // Images::GetOtherLanguage.
  std::shared_ptr<Tools::Bitmap> LanguageImage(const std::string& key) const;
  // Images::CreateOtherList(Size(width, height), keys).
  Tools::ImageList CreateImageList(int32_t width, int32_t height, const std::vector<std::string>& keys) const;
};

}  // namespace Halvex::Application
