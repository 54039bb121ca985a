// Icons by key and size: Initialize, GetIcon with its choice of size, and what is built on it.
#include "halvex/application/images/Images.h"

#include <algorithm>
#include <array>
#include <exception>
#include <set>
#include <string_view>

#include "application/images/IconStore.h"
#include "application/images/LowerInvariant.h"
#include "application/images/SharedIconCache.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/math/StringConvert.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Application {
namespace {

std::string FolderName(std::string_view path) {
  while (!path.empty() && OS::IsPathSeparator(path.back())) path.remove_suffix(1);
  return Tools::LongPathUtils::Path::GetFileName(path);
}

// The folder of the icons of one size: "16X16" and the separator.
void AppendSizeFolder(std::string& path, int32_t size) {
  const std::string number = std::to_string(size);
  path += number;
  path += 'X';
  path += number;
  path += OS::PathSeparatorText;
}

std::string SizeFolder(int32_t size) {
  std::string folder = Directories::Images::Icons();
  AppendSizeFolder(folder, size);
  return folder;
}

// The icon file for key at pixelSize: the best size's file, else each smaller size's in
// turn. Only the first decodable file counts; a larger size is never read.
Images::Image ReadIcon(int32_t pixelSize, const std::string& key) {
  const std::vector<int32_t> sizes = Detail::IconSizes();
  if (sizes.empty()) return nullptr;
  size_t best = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] <= pixelSize) best = i;
  }
  // One path for every attempt, its size folder and file name written anew each time.
  std::string path = Directories::Images::Icons();
  const size_t icons = path.size();
  // Once the smallest size has been tried, trying it again would read the same file again.
  for (size_t index = best + 1; index-- > 0;) {
    path.resize(icons);
    AppendSizeFolder(path, sizes[index]);
    Detail::AppendImageFileName(path, key);
    if (const auto loaded = Tools::DecodeImageFile(path)) return Detail::StretchedCopy(*loaded, pixelSize, pixelSize);
  }
  return nullptr;
}

}  // namespace

void Images::Initialize() {
  std::vector<int32_t> sizes;
  const std::string icons = Directories::Images::Icons();
  if (Tools::LongPathUtils::Directory::Exists(icons)) {
    for (const std::string& folder : Tools::LongPathUtils::Directory::GetDirectories(icons)) {
      const std::string name = FolderName(folder);
      const int32_t size = Math::StringConvert::ToInt32(name.substr(0, name.find('X')));
      // A folder whose name holds no size (a backup, say) reads as 0; taken as a size, it
      // would be the best choice for every small request and hide the real 16-pixel icons.
      if (size > 0 && std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
  }
  std::sort(sizes.begin(), sizes.end());
  Detail::SetIconSizes(std::move(sizes));
  Detail::IconImageCache().Clear();
  Detail::OtherImageCache().Clear();
  // The icons drawn at run time keep theirs beside these, and draw some from stored icons.
  Detail::SharedIconCache::SetStoredIconLookup(&Images::GetIcon);
  Detail::SharedIconCache::Create();
}

std::vector<int32_t> Images::GetIconSizes() { return Detail::IconSizes(); }

std::vector<std::string> Images::GetIconKeys(int32_t size) {
  std::vector<std::string> keys;
  if (size <= 0) return keys;
  const std::string folder = SizeFolder(size);
  constexpr std::string_view Extension = ".png";
  try {
    if (!Tools::LongPathUtils::Directory::Exists(folder)) return keys;
    for (const std::string& file : Tools::LongPathUtils::Directory::GetFiles(folder)) {
      const std::string name = FolderName(file);
      // Only what GetIcon reads: key + ".png" exactly.
      if (name.size() > Extension.size() && name.compare(name.size() - Extension.size(), Extension.size(), Extension) == 0)
        keys.push_back(name.substr(0, name.size() - Extension.size()));
    }
  } catch (const std::exception&) {
    // The folder went away while it was read: nothing is stored there now.
    keys.clear();
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::vector<std::string> Images::GetIconKeys() {
  std::vector<std::string> keys;
  std::set<std::string> seen;  // lower-cased, as the cache compares them
  for (const int32_t size : Detail::IconSizes()) {
    for (std::string& key : GetIconKeys(size)) {
      if (seen.insert(Detail::LowerInvariant(key)).second) keys.push_back(std::move(key));
    }
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

Images::Image Images::GetIcon(uint32_t dpi, int32_t size, const std::string& key) {
  const int32_t pixelSize = DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, size);
  if (pixelSize <= 0) return nullptr;
  return Detail::IconImageCache().GetOrAdd(Detail::ImageCacheKey(pixelSize, key),
                                           [&] { return ReadIcon(pixelSize, key); });
}

Images::Image Images::GetSmallIcon(const std::string& key) { return GetIcon(DpiHelper::DeviceDpi(), 16, key); }
Images::Image Images::GetLargeIcon(const std::string& key) { return GetIcon(DpiHelper::DeviceDpi(), 32, key); }

Images::Image Images::GetSmallIconLanguage(const std::string& key) {
  if (auto image = GetSmallIcon(key + "_EN")) return image;
  return GetSmallIcon(key);
}

Images::Image Images::GetFileIcon(const std::string& filename) {
  if (auto image = GetSmallIcon(GetFileIconKey(filename))) return image;
  return GetSmallIcon("File_other");
}

std::string Images::GetFileIconKey(const std::string& filename) {
  struct Ending {
    std::string_view suffix;
    std::string_view key;
  };
  static constexpr std::array<Ending, 9> endings{{{".dwg", "file_dwg"},
                                                  {".dxf", "file_dxf"},
                                                  {".jww", "file_jww"},
                                                  {".ceq", "file_ceq"},
                                                  {".vdu", "file_vdu"},
                                                  {".avdu", "file_vdu"},
                                                  {".ifc", "file_ifc"},
                                                  {".ifczip", "file_ifc"},
                                                  {".vandulinkfrominfipoints", "file_vandulinkfrominfipoints"}}};
  const std::string name = Detail::LowerInvariant(filename);
  for (const Ending& ending : endings) {
    if (name.ends_with(ending.suffix)) return std::string(ending.key);
  }
  return "File_other";
}

std::vector<Images::Image> Images::GetIcons(uint32_t dpi, int32_t size, const std::vector<std::string>& keys) {
  std::vector<Image> images;
  images.reserve(keys.size());
  for (const std::string& key : keys) images.push_back(GetIcon(dpi, size, key));
  return images;
}

std::vector<Images::Image> Images::GetSmallIcons(const std::vector<std::string>& keys) {
  return GetIcons(DpiHelper::DeviceDpi(), 16, keys);
}

Tools::ImageList Images::CreateIconList(uint32_t dpi, int32_t size, const std::vector<std::string>& keys) {
  const int32_t pixelSize = DpiHelper::Scale(DpiHelper::LogicalDpi(), dpi, size);
  Tools::ImageList list({pixelSize, pixelSize}, Tools::ColorDepth::Depth32Bit);
  for (const std::string& key : keys) list.Add(key, GetIcon(dpi, size, key));
  return list;
}

Tools::ImageList Images::CreateSmallIconList(const std::vector<std::string>& keys) {
  return CreateIconList(DpiHelper::DeviceDpi(), 16, keys);
}

Tools::ImageList Images::CreateLargeIconList(const std::vector<std::string>& keys) {
  return CreateIconList(DpiHelper::DeviceDpi(), 32, keys);
}

}  // namespace Halvex::Application
