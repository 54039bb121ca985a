#pragma once
// The icon browser: every icon of the installation's store and every icon the library draws
// (layer colours, layout tabs, folders, check boxes), at 96, 120, 144 and 192 DPI, one tab
// per resolution, each icon at the pixel size the library makes it at that resolution.

#include <QListWidget>
#include <QTabWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "host/DesktopDialog.h"

namespace Halvex::Desktop {

// The keys of every stored icon (at any of the store's sizes), sorted.
std::vector<std::string> StoredIconKeys();

class IconBrowser final : public DesktopDialog {
 public:
  static constexpr uint32_t Resolutions[] = {96, 120, 144, 192};

  // currentDpi: the DPI the program runs at, set back once the icons are made.
  IconBrowser(QWidget* parent, uint32_t currentDpi);
  QTabWidget& Tabs() { return *tabs_; }
  // Shows the tab of dpi.
  void ShowResolution(uint32_t dpi);

 private:
  QListWidget* Page(uint32_t dpi);
  QTabWidget* tabs_;
};

}  // namespace Halvex::Desktop
