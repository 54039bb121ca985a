/*
 * Keeps one window icon for each of seven uses behind a single mutex. The application and document
 * icons are whatever was last set, and null before that. The other five are made from a large or
 * small image on first request and then kept. Accessors name their icon by a pointer to a member
 * of Icons, which lets Stored, Store and Made serve them all.
 */
#include "halvex/application/images/Icon.h"

#include <mutex>
#include <string>

#include "halvex/application/core/IconViews.h"
#include "halvex/application/images/ImageIndexers.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

// The mutex guards all the icon fields; code outside the reset goes through the helpers below,
// which lock it for each access.
struct Icons {
  std::mutex mutex;
  Icon::WindowIcon app, doc, help, shading, localSettings, documentSettings, masterSettings;
};

Icons& State() {
  static Icons icons;
  return icons;
}

const bool registered = Testing::RegisterReset([] {
  Icons& icons = State();
  std::lock_guard lock(icons.mutex);
  icons.app = icons.doc = icons.help = icons.shading = nullptr;
  icons.localSettings = icons.documentSettings = icons.masterSettings = nullptr;
});

Icon::WindowIcon Stored(Icon::WindowIcon Icons::*field) {
  std::lock_guard lock(State().mutex);
  return State().*field;
}

void Store(Icon::WindowIcon Icons::*field, Icon::WindowIcon icon) {
  std::lock_guard lock(State().mutex);
  State().*field = std::move(icon);
}

// The stored icon, or one made from the image now when there is none yet.
template <class View>
Icon::WindowIcon Made(Icon::WindowIcon Icons::*field, const std::shared_ptr<View>& view, const char* key) {
  // The lock is released again before the image is fetched and converted, so two threads may both
  // get past this check and make an icon.
  if (auto icon = Stored(field)) return icon;
  const auto image = view ? view->Item(key) : nullptr;
  const auto host = Tools::IconHost::Installed();
  // Nothing is stored on failure, so a later call tries again, for instance once an icon host has
  // been installed.
  if (!image || !host) return nullptr;
  auto icon = host->FromBitmap(*image);
  if (!icon) return nullptr;
  std::lock_guard lock(State().mutex);
  // Another thread may have made it meanwhile; everyone gets the first one stored.
  if (!(State().*field)) State().*field = std::move(icon);
  // Returns the field rather than the local icon, which may have lost to another thread's.
  return State().*field;
}

}  // namespace

Icon::WindowIcon Icon::App() { return Stored(&Icons::app); }
void Icon::SetApp(WindowIcon icon) { Store(&Icons::app, std::move(icon)); }
Icon::WindowIcon Icon::Doc() { return Stored(&Icons::doc); }
void Icon::SetDoc(WindowIcon icon) { Store(&Icons::doc, std::move(icon)); }

Icon::WindowIcon Icon::Help() { return Made(&Icons::help, LargeImages(), "Main.Help"); }
Icon::WindowIcon Icon::Shading() { return Made(&Icons::shading, LargeImages(), "Main.ShadingForm"); }
Icon::WindowIcon Icon::LocalSettings() { return Made(&Icons::localSettings, SmallImages(), "Main.LocalSettings"); }
Icon::WindowIcon Icon::DocumentSettings() {
  return Made(&Icons::documentSettings, SmallImages(), "Doc.DocumentSettings");
}
Icon::WindowIcon Icon::MasterSettings() { return Made(&Icons::masterSettings, SmallImages(), "Main.MasterSettings"); }

}  // namespace Halvex::Application
