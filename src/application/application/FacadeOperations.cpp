#include "halvex/application/application/FacadeOperations.h"

#include "application/core/FacadeState.h"
#include "application/core/HostWindow.h"

namespace Halvex::Application {

bool Debug() {
  const auto& flags = Detail::FacadeState().debugFlags;
  return flags && flags->Enabled();
}

bool Debug(const std::string& name) { return Debug() && Detail::FacadeState().debugFlags->Flag(name); }

void ShowOptionSettingsDialog(const std::string& category, const std::string& page) {
  Detail::RequireMainForm().OnCommand("Main.LocalSettings|" + category + "|" + page);
}

// The developers' icon folders are those of a Windows development machine, and the library
// has neither an image decoder nor an icon store yet: there is no image to give. When a
// decoder exists these read "<drive>:\Git\VanduDevelop\Vandu\Images\Icons\16X16\" + key +
// ".png" (C: first, then D:), and the figure image comes from OtherImages().
std::shared_ptr<Tools::Bitmap> CreateSmallImageForDesigner(const std::string&) { return nullptr; }
std::shared_ptr<Tools::Bitmap> CreateLargeImageForDesigner(const std::string&) { return nullptr; }
std::shared_ptr<Tools::Bitmap> CreateFigure3DImage(const std::string&) { return nullptr; }

}  // namespace Halvex::Application
