#pragma once
// An installation whose image folders a test fills with small PNG files made on the spot:
// icons in "Images/Icons/<n>X<n>/", other images and splashes in ".../96/".

#include <cstdint>
#include <string>

#include "halvex/application/files/Directories.h"
#include "halvex/application/images/Images.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "support/TempDir.h"

namespace Halvex::Testing {

class IconFolders {
 public:
  IconFolders() {
    Application::Directories::Initialize(root_.Folder("app"), root_.Folder("local"), root_.Folder("common"),
                                         root_.Folder("temp"));
  }

  static std::string Separator() { return std::string(OS::PathSeparatorText); }
  static std::string SizeFolder(int32_t size) { return std::to_string(size) + "X" + std::to_string(size); }

  // A solid width x height PNG at path; parents are created.
  std::string Png(const std::string& path, int32_t width, int32_t height, uint32_t argb) const {
    Tools::Bitmap image(width, height);
    for (auto& p : image.Pixels()) p = argb;
    const std::string full = File(path);
    Tools::EncodeImageFile(image, Tools::ImageFormat::Png, full);
    return full;
  }
  // The icon key in the folder of size, size x size pixels of one colour.
  std::string Icon(int32_t size, const std::string& key, uint32_t argb) const {
    return Png(IconPath(size, key), size, size, argb);
  }
  std::string IconPath(int32_t size, const std::string& key) const {
    return "app/Images/Icons/" + SizeFolder(size) + "/" + key + ".png";
  }
  std::string Other(const std::string& key, int32_t width, int32_t height, uint32_t argb) const {
    return Png("app/Images/Others/96/" + key + ".png", width, height, argb);
  }
  std::string Splash(const std::string& name, int32_t width, int32_t height, uint32_t argb) const {
    return Png("app/Images/Splashs/96/" + name + ".png", width, height, argb);
  }
  // Empty size folders, so that Initialize finds the sizes.
  void Sizes(std::initializer_list<int32_t> sizes) const {
    for (int32_t size : sizes) root_.Folder("app/Images/Icons/" + SizeFolder(size));
  }

  std::string File(const std::string& relative) const { return root_.File(relative); }
  std::string Write(const std::string& relative, const std::string& contents) const {
    return root_.Write(relative, contents);
  }
  const TempDir& Root() const { return root_; }

 private:
  TempDir root_;
};

// Whether every pixel of image is argb.
inline bool AllPixels(const Tools::Bitmap& image, uint32_t argb) {
  for (uint32_t p : image.Pixels())
    if (p != argb) return false;
  return !image.IsEmpty();
}

}  // namespace Halvex::Testing
