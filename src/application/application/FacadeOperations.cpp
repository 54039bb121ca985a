/*
 * Answers debug queries, opens a settings page through the host and fetches images by key. The
 * debug flags and the icon views come from the facade state that Load fills. The image functions
 * answer null instead of letting a standard exception out, so callers have to test the pointer.
 */
#include "halvex/application/application/FacadeOperations.h"

#include "application/core/FacadeState.h"
#include "application/core/HostWindow.h"
#include "halvex/application/core/IconViews.h"
#include "halvex/application/images/ImageIndexers.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/io/LongPathUtils.h"

namespace Halvex::Application {

bool Debug() {
  const auto& flags = Detail::FacadeState().debugFlags;
  // Flags that are not loaded yet count as debugging off.
  return flags && flags->Enabled();
}

// A named flag counts only while the general switch is on; asking that first also proves
// debugFlags non-null before it is dereferenced.
bool Debug(const std::string& name) { return Debug() && Detail::FacadeState().debugFlags->Flag(name); }

void ShowOptionSettingsDialog(const std::string& category, const std::string& page) {
  // Category "Drawing" and page "Text" give "Main.LocalSettings|Drawing|Text".
  Detail::RequireMainForm().OnCommand("Main.LocalSettings|" + category + "|" + page);
}

namespace {

// The developers' working copies of the icon folders, first on drive C, then on D.
std::shared_ptr<Tools::Bitmap> DesignerImage(const std::string& sizeFolder, const std::string& key) {
  const std::string separator(OS::PathSeparatorText);
  const std::string tail = separator + "Git" + separator + "VanduDevelop" + separator + "Vandu" + separator +
                           "Images" + separator + "Icons" + separator + sizeFolder + separator + key + ".png";
  try {
    std::string candidate = "C:" + tail;
    // D is tried when the file is missing on C, not when the one on C fails to decode.
    if (!Tools::LongPathUtils::File::Exists(candidate)) candidate = "D:" + tail;
    if (!Tools::LongPathUtils::File::Exists(candidate)) return nullptr;
    return Tools::DecodeImageFile(candidate);
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<Tools::Bitmap> CreateSmallImageForDesigner(const std::string& key) {
  return DesignerImage("16X16", key);
}

std::shared_ptr<Tools::Bitmap> CreateLargeImageForDesigner(const std::string& key) {
  return DesignerImage("32X32", key);
}

std::shared_ptr<Tools::Bitmap> CreateFigure3DImage(const std::string& key) {
  try {
    // The backslash is part of the image key, whatever separator the platform uses.
    const auto view = OtherImages();
    return view ? view->LanguageImage("Figure3D\\" + key) : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace Halvex::Application
