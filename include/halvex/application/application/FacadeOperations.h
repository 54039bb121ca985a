#pragma once
// Small operations beside the accessors: the debug switches, the option settings command
// and the images used while designing the user interface.

#include <memory>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application {

// True when the debug flags are loaded and enabled.
bool Debug();
// False whenever Debug() is false; otherwise the named flag.
bool Debug(const std::string& name);

// Sends the host window "Main.LocalSettings|" + category + "|" + page. Needs the host window
// (std::logic_error before start-up stored one).
void ShowOptionSettingsDialog(const std::string& category, const std::string& page);

// Design-time icons (16 and 32 pixels) from the developers' working copy of the icon
// folders: "C:\Git\VanduDevelop\Vandu\Images\Icons\16X16\" (or "32X32") + key + ".png",
// else the same on drive D (with the platform's separator; on POSIX systems the "C:" and
// "D:" folders are relative to the working directory). Null when neither file exists or it
// cannot be decoded.
// The figure image: the language image "Figure3D\" + key of Application::OtherImages(), or
// null (also before Application::Load).
std::shared_ptr<Tools::Bitmap> CreateSmallImageForDesigner(const std::string& key);
std::shared_ptr<Tools::Bitmap> CreateLargeImageForDesigner(const std::string& key);
std::shared_ptr<Tools::Bitmap> CreateFigure3DImage(const std::string& key);

}  // namespace Halvex::Application
