// Other images and splash pictures: one folder per resolution (only 96 so far), scaled from
// 96 DPI to the one requested.
#include <array>

#include "application/images/IconStore.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace Halvex::Application {
namespace {

// Must stay ascending, since the search below takes the last entry not above the dpi and then
// walks down.
constexpr std::array<uint32_t, 1> kFolderDpis{96};

// The file key under the folders of root, chosen like an icon size: the last resolution not
// above dpi (else the first), then each lower one.
Images::Image ReadFromDpiFolders(const std::string& root, uint32_t dpi, const std::string& key) {
  // Stays 0 when every folder is above the dpi, so a request for 72 dpi still reads the 96 folder.
  size_t best = 0;
  for (size_t i = 0; i < kFolderDpis.size(); ++i) {
    if (kFolderDpis[i] <= dpi) best = i;
  }
  // The test compares before it decrements, so the unsigned index visits best down to 0 and stops
  // without wrapping.
  for (size_t index = best + 1; index-- > 0;) {
    const std::string folder = root + std::to_string(kFolderDpis[index]) + std::string(OS::PathSeparatorText);
    if (auto loaded = Tools::DecodeImageFile(Detail::ImageFilePath(folder, key))) return loaded;
  }
  return nullptr;
}

// Scales both sides by dpi over 96, so a 32 by 20 picture becomes 48 by 30 at 144 dpi. The result
// is null if StretchedCopy refuses the size.
Images::Image ScaledFrom96(const Tools::Bitmap& image, uint32_t dpi) {
  const Tools::Size size = DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, image.Size());
  return Detail::StretchedCopy(image, size.Width, size.Height);
}

}  // namespace

Images::Image Images::GetOther(const std::string& key) { return GetOther(DpiHelper::DeviceDpi(), key); }

Images::Image Images::GetOther(uint32_t dpi, const std::string& key) {
  // The key carries the dpi and not a pixel size as icon keys do, because these pictures have
  // sizes of their own. A null result is cached too, so a missing file is searched for once per
  // dpi until the cache is cleared.
  return Detail::OtherImageCache().GetOrAdd(Detail::ImageCacheKey(dpi, key), [&]() -> Image {
    const auto loaded = ReadFromDpiFolders(Directories::Images::Others(), dpi, key);
    return loaded ? ScaledFrom96(*loaded, dpi) : nullptr;
  });
}

Images::Image Images::GetOtherLanguage(const std::string& key) {
  // A picture without an "_EN" variant costs a file search the first time only, as that miss is
  // remembered under its own key.
  if (auto image = GetOther(DpiHelper::DeviceDpi(), key + "_EN")) return image;
  return GetOther(DpiHelper::DeviceDpi(), key);
}

std::vector<Images::Image> Images::GetOthers(const std::vector<std::string>& keys) {
  return GetOthers(DpiHelper::DeviceDpi(), keys);
}

std::vector<Images::Image> Images::GetOthers(uint32_t dpi, const std::vector<std::string>& keys) {
  std::vector<Image> images;
  images.reserve(keys.size());
  for (const std::string& key : keys) images.push_back(GetOther(dpi, key));
  return images;
}

Tools::ImageList Images::CreateOtherList(const Tools::Size& size, const std::vector<std::string>& keys) {
  return CreateOtherList(DpiHelper::DeviceDpi(), size, keys);
}

Tools::ImageList Images::CreateOtherList(uint32_t dpi, const Tools::Size& size, const std::vector<std::string>& keys) {
  // The size applies to the list alone; the pictures added are scaled from their own sizes and may
  // differ from it.
  Tools::ImageList list(DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, size), Tools::ColorDepth::Depth32Bit);
  for (const std::string& key : keys) list.Add(key, GetOther(dpi, key));
  return list;
}

// Goes past the cache, so each call decodes the file again and the bitmap is not kept here after
// the caller lets go of it.
Images::Image Images::CreateSplash(const std::string& name) {
  const uint32_t dpi = DpiHelper::DeviceDpi();
  auto loaded = ReadFromDpiFolders(Directories::Images::Splashs(), dpi, name);
  // At 96 dpi the decoded picture is returned as it is, which saves a second bitmap of the same
  // size.
  if (!loaded || dpi == DpiHelper::LogicalDpi()) return loaded;
  return ScaledFrom96(*loaded, dpi);
}

}  // namespace Halvex::Application
