/*
 * Forwards the small, large and other image views to the static functions of Images. The views
 * hold no images of their own here, so callers of a view and direct callers of Images share the
 * same cached bitmaps. Size and resolution are settled behind these calls, not by the caller.
 */
#include "halvex/application/images/ImageIndexers.h"

#include "halvex/application/images/Images.h"

namespace Halvex::Application {

std::shared_ptr<Tools::Bitmap> impSmallImages::Item(const std::string& key) const { return Images::GetSmallIcon(key); }

// Asks for the key with "_EN" appended first and falls back to the plain key.
std::shared_ptr<Tools::Bitmap> impSmallImages::LanguageImage(const std::string& key) const {
  return Images::GetSmallIconLanguage(key);
}

std::shared_ptr<Tools::Bitmap> impSmallImages::ColorIcon(uint32_t col) const { return Images::GetColorIcon(col); }
std::shared_ptr<Tools::Bitmap> impSmallImages::LayoutIcon(uint32_t col) const { return Images::GetLayoutIcon(col); }
std::shared_ptr<Tools::Bitmap> impSmallImages::FolderIcon(uint32_t col) const { return Images::GetFolderIcon(col); }
Tools::ImageList impSmallImages::CreateCheckBoxImageList() const { return Images::CreateCheckBoxIconList(); }

// The width and height are ignored: small icon lists are always 16 logical pixels square, scaled
// to the device.
Tools::ImageList impSmallImages::CreateImageList(int32_t, int32_t, const std::vector<std::string>& keys) const {
  return Images::CreateSmallIconList(keys);
}

std::shared_ptr<Tools::Bitmap> impLargeImages::Item(const std::string& key) const { return Images::GetLargeIcon(key); }

std::shared_ptr<Tools::Bitmap> impOtherImages::Item(const std::string& key) const { return Images::GetOther(key); }

std::shared_ptr<Tools::Bitmap> impOtherImages::LanguageImage(const std::string& key) const {
  return Images::GetOtherLanguage(key);
}

// Here the size does count. It is in logical pixels, so 20 by 20 becomes 30 by 30 at 144 dpi.
Tools::ImageList impOtherImages::CreateImageList(int32_t width, int32_t height,
                                                 const std::vector<std::string>& keys) const {
  return Images::CreateOtherList(Tools::Size{width, height}, keys);
}

}  // namespace Halvex::Application
