#include "host/ScreenDpi.h"

#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <memory>

#include "halvex/application/images/Images.h"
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
  const bool first = !installed;
  if (first) {
    installed = std::make_shared<QtDisplay>(dpi);
    OS::InstallDisplay(installed);
  } else {
    installed->SetDpi(dpi);
  }
  Application::DpiHelper::Initialize();
  // Empties the icon caches, so icons are made again at the new size (at start-up the
  // store is not made yet).
  if (!first) Application::Images::Initialize();
}

}  // namespace Halvex::Desktop
