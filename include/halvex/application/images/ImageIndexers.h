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

class impSmallImages {
 public:
  // Images::GetSmallIcon.
  std::shared_ptr<Tools::Bitmap> Item(const std::string& key) const;
  std::shared_ptr<Tools::Bitmap> operator[](const std::string& key) const { return Item(key); }
  // Images::GetSmallIconLanguage.
  std::shared_ptr<Tools::Bitmap> LanguageImage(const std::string& key) const;
  // Images::CreateSmallIconList(keys); width and height do not change the list.
  Tools::ImageList CreateImageList(int32_t width, int32_t height, const std::vector<std::string>& keys) const;
  // The drawn icons: Images::GetColorIcon, GetLayoutIcon, GetFolderIcon, CreateCheckBoxIconList.
  std::shared_ptr<Tools::Bitmap> ColorIcon(uint32_t col) const;
  std::shared_ptr<Tools::Bitmap> LayoutIcon(uint32_t col) const;
  std::shared_ptr<Tools::Bitmap> FolderIcon(uint32_t col) const;
  Tools::ImageList CreateCheckBoxImageList() const;
};

class impLargeImages {
 public:
  // Images::GetLargeIcon.
  std::shared_ptr<Tools::Bitmap> Item(const std::string& key) const;
  std::shared_ptr<Tools::Bitmap> operator[](const std::string& key) const { return Item(key); }
};

class impOtherImages {
 public:
  // Images::GetOther.
  std::shared_ptr<Tools::Bitmap> Item(const std::string& key) const;
  std::shared_ptr<Tools::Bitmap> operator[](const std::string& key) const { return Item(key); }
  // Images::GetOtherLanguage.
  std::shared_ptr<Tools::Bitmap> LanguageImage(const std::string& key) const;
  // Images::CreateOtherList(Size(width, height), keys).
  Tools::ImageList CreateImageList(int32_t width, int32_t height, const std::vector<std::string>& keys) const;
};

}  // namespace Halvex::Application
