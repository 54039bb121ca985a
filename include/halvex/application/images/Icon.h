#pragma once
// The application's window icons. App and Doc are whatever the host stored (null until
// then). The others are made on first read from the icon store through the facade's views
// (Help and Shading large, the settings icons small) by the installed Tools::IconHost, and
// kept for the rest of the process; while the image or the host is missing they read null
// and are tried again on the next read. Safe to call from any thread.

#include <memory>

#include "halvex/tools/drawing/Icon.h"

namespace Halvex::Application {

class Icon {
 public:
  Icon() = delete;
  using WindowIcon = std::shared_ptr<Tools::Icon>;

  // The application's window icon as the host stored it with SetApp; null until then.
  static WindowIcon App();
  // Stores the application's window icon (null clears it); the library keeps it shared.
  static void SetApp(WindowIcon icon);
  // The icon of document windows as the host stored it with SetDoc; null until then.
  static WindowIcon Doc();
  // Stores the document windows' icon (null clears it).
  static void SetDoc(WindowIcon icon);

  // Large icon "Main.Help".
  static WindowIcon Help();
  // Large icon "Main.ShadingForm".
  static WindowIcon Shading();
  // Small icon "Main.LocalSettings".
  static WindowIcon LocalSettings();
  // Small icon "Doc.DocumentSettings".
  static WindowIcon DocumentSettings();
  // Small icon "Main.MasterSettings".
  static WindowIcon MasterSettings();
};

}  // namespace Halvex::Application
