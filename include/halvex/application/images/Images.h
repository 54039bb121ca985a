#pragma once
// The icon store: command and file icons by key at any display resolution, the larger
// "other" images, splash pictures and image lists built from keys.
//
// Icons are PNG files in per-size folders under Directories::Images::Icons ("16X16",
// "32X32", ...: the size twice with a capital X between), one file per key (key + ".png").
// A request picks the largest size not above the wanted pixel size (else the smallest),
// falls back to smaller sizes when that file is missing or undecodable, never tries a larger
// one, and stretches what it found to exactly the pixel size. Other images are one folder
// per resolution under Directories::Images::Others (only "96" so far) and are scaled from
// 96 DPI to the requested one; a key may start with a sub-folder ("Figure3D\Duct").
//
// Results, missing ones (null) included, are cached under "<pixel size>:<lower-case key>"
// for icons and "<dpi>:<lower-case key>" for other images, until the next Initialize: a
// file is read at most once per size. The requests without a resolution take
// DpiHelper::DeviceDpi at each call, so after DpiHelper::SetDeviceDpi they give the new
// resolution's images, and a return to an earlier one finds its images in the cache. The images handed out are shared: callers must not
// change them. Image lists, splash pictures and the vectors are the caller's own.
//
// Every operation may be called from any thread. Before Initialize no icon size is known,
// so every icon is null; other images and splashes are found as usual.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/ImageList.h"

namespace Halvex::Application {

// The drawn icons of GeneratedIcons are members of the store as well (Images::GetColorIcon, ...).
class Images : public GeneratedIcons {
 public:
  Images() = delete;
  using Image = std::shared_ptr<Tools::Bitmap>;

  // Finds the icon sizes from the folder names (the number before the first capital X) and
  // empties both caches.
  static void Initialize();

  // The icon sizes Initialize found, ascending; empty before.
  static std::vector<int32_t> GetIconSizes();
  // The keys stored at size pixels: the names, without ".png", of the files in that size's
  // folder ("16X16"), sorted; empty for a size that has no folder. Read from the folder at
  // each call, so a host can list what it may ask for (to fill a picker, to warm the cache).
  static std::vector<std::string> GetIconKeys(int32_t size);
  // Every key stored at one of the sizes Initialize found, sorted, each once: keys that differ
  // only in letter case are one key (as for GetIcon), spelled as the smallest size has it.
  static std::vector<std::string> GetIconKeys();

  // The icon key at size logical pixels for a display of dpi, or null. A size that comes to
  // no pixels at all, or to more than Tools::MaxDecodedPixels, gives null.
  static Image GetIcon(uint32_t dpi, int32_t size, const std::string& key);
  // At DpiHelper::DeviceDpi: 16 and 32 logical pixels.
  static Image GetSmallIcon(const std::string& key);
  // The icon key at 32 logical pixels and DpiHelper::DeviceDpi, or null.
  static Image GetLargeIcon(const std::string& key);
  // The small icon key + "_EN", else the small icon key.
  static Image GetSmallIconLanguage(const std::string& key);
  // The small icon for GetFileIconKey(filename), else the small icon "File_other".
  static Image GetFileIcon(const std::string& filename);
  // "file_dwg", "file_dxf", "file_jww", "file_ceq", "file_vdu" (.vdu, .avdu), "file_ifc"
  // (.ifc, .ifczip), "file_vandulinkfrominfipoints", else "File_other"; by the lower-cased
  // name's ending.
  static std::string GetFileIconKey(const std::string& filename);
  // One entry per key, in order, nulls included.
  static std::vector<Image> GetIcons(uint32_t dpi, int32_t size, const std::vector<std::string>& keys);
  // GetSmallIcon of each key, in order, nulls included.
  static std::vector<Image> GetSmallIcons(const std::vector<std::string>& keys);
  // A list of size-by-size-pixel 32-bit images, each under its key; missing icons are left out.
  static Tools::ImageList CreateIconList(uint32_t dpi, int32_t size, const std::vector<std::string>& keys);
  // CreateIconList of the keys at 16 logical pixels and DpiHelper::DeviceDpi.
  static Tools::ImageList CreateSmallIconList(const std::vector<std::string>& keys);
  // CreateIconList of the keys at 32 logical pixels and DpiHelper::DeviceDpi.
  static Tools::ImageList CreateLargeIconList(const std::vector<std::string>& keys);

  // The other image key scaled from 96 DPI to dpi (DpiHelper::DeviceDpi without it), or null.
  static Image GetOther(const std::string& key);
  // The other image key scaled from 96 DPI to dpi, or null; cached per dpi.
  static Image GetOther(uint32_t dpi, const std::string& key);
  // GetOther of key + "_EN", else of key, at DpiHelper::DeviceDpi.
  static Image GetOtherLanguage(const std::string& key);
  // GetOther of each key at DpiHelper::DeviceDpi, in order, nulls included.
  static std::vector<Image> GetOthers(const std::vector<std::string>& keys);
  // GetOther of each key at dpi, in order, nulls included.
  static std::vector<Image> GetOthers(uint32_t dpi, const std::vector<std::string>& keys);
  // A list whose image size is size scaled from 96 DPI; missing images are left out.
  static Tools::ImageList CreateOtherList(const Tools::Size& size, const std::vector<std::string>& keys);
  // A 32-bit list of images of size scaled from 96 DPI to dpi, holding GetOther(dpi, key)
  // under each key; missing images are left out.
  static Tools::ImageList CreateOtherList(uint32_t dpi, const Tools::Size& size, const std::vector<std::string>& keys);

  // The splash picture name for DpiHelper::DeviceDpi, a new image that is not cached; at 96
  // DPI the decoded file itself (its RawFormat is Png). Null when there is none.
  static Image CreateSplash(const std::string& name);
};

}  // namespace Halvex::Application
