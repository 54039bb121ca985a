#include "host/ScreenDpi.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <memory>

#include "halvex/application/platform/DpiHelper.h"
#include "host/WindowMessages.h"

namespace Halvex::Desktop {
namespace {

std::shared_ptr<QtDisplay> installed;

}  // namespace

uint32_t DpiOfScreen(const QScreen& screen) {
  return static_cast<uint32_t>(std::lround(screen.logicalDotsPerInchX() * screen.devicePixelRatio()));
}

std::optional<OS::MonitorGeometry> QtDisplay::MonitorOfWindow(Tools::WindowHandle window) const {
  QScreen* screen = nullptr;
  if (QWidget* widget = WidgetOfHandle(window)) screen = widget->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return std::nullopt;
  const QRect logical = screen->geometry();
  const qreal ratio = screen->devicePixelRatio();
  return OS::MonitorGeometry{logical.width(), logical.height(), static_cast<int32_t>(std::lround(logical.width() * ratio)),
                             static_cast<int32_t>(std::lround(logical.height() * ratio))};
}

void ApplyDeviceDpi(uint32_t dpi) {
  if (!installed) {
    // At start-up: the library reads the screen through its display.
    installed = std::make_shared<QtDisplay>(dpi);
    OS::InstallDisplay(installed);
    Application::DpiHelper::Initialize();
    return;
  }
  // A change while the program runs: the icon store and the drawn icons keep their caches
  // per resolution, so going back costs nothing.
  installed->SetDpi(dpi);
  Application::DpiHelper::SetDeviceDpi(dpi);
}

}  // namespace Halvex::Desktop
