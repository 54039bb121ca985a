// The Linux display: the X server named by $DISPLAY, reached through libX11 opened at run
// time, so that the library neither links nor needs X and quietly does without it (no
// display: no answer, and callers keep their 96-DPI defaults). A session with only
// $WAYLAND_DISPLAY has no protocol-neutral way to ask for its resolution; it is treated as
// having no screen to ask.

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "halvex/os/Display.h"

namespace Halvex::OS {
namespace {

// The few Xlib entry points used here; Display* is kept opaque.
class XLibrary {
 public:
  using OpenDisplayFn = void* (*)(const char*);
  using CloseDisplayFn = int (*)(void*);
  using GetDefaultFn = char* (*)(void*, const char*, const char*);
  using DefaultScreenFn = int (*)(void*);
  using DisplayExtentFn = int (*)(void*, int);

  // The loaded library, or null when libX11 or one of its functions is missing.
  static const XLibrary* Get() {
    static const XLibrary library;
    return library.complete_ ? &library : nullptr;
  }

  OpenDisplayFn OpenDisplay = nullptr;
  CloseDisplayFn CloseDisplay = nullptr;
  GetDefaultFn GetDefault = nullptr;
  DefaultScreenFn DefaultScreen = nullptr;
  DisplayExtentFn DisplayWidth = nullptr;
  DisplayExtentFn DisplayHeight = nullptr;

 private:
  XLibrary() {
    // Never closed: the functions stay valid for the life of the process.
    void* handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return;
    OpenDisplay = reinterpret_cast<OpenDisplayFn>(::dlsym(handle, "XOpenDisplay"));
    CloseDisplay = reinterpret_cast<CloseDisplayFn>(::dlsym(handle, "XCloseDisplay"));
    GetDefault = reinterpret_cast<GetDefaultFn>(::dlsym(handle, "XGetDefault"));
    DefaultScreen = reinterpret_cast<DefaultScreenFn>(::dlsym(handle, "XDefaultScreen"));
    DisplayWidth = reinterpret_cast<DisplayExtentFn>(::dlsym(handle, "XDisplayWidth"));
    DisplayHeight = reinterpret_cast<DisplayExtentFn>(::dlsym(handle, "XDisplayHeight"));
    complete_ = OpenDisplay && CloseDisplay && GetDefault && DefaultScreen && DisplayWidth && DisplayHeight;
  }

  bool complete_ = false;
};

// A connection to the X server of $DISPLAY for the length of one query.
class XConnection {
 public:
  XConnection() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return;
    library_ = XLibrary::Get();
    if (library_ != nullptr) display_ = library_->OpenDisplay(nullptr);
  }
  ~XConnection() {
    if (display_ != nullptr) library_->CloseDisplay(display_);
  }
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;

  bool IsOpen() const { return display_ != nullptr; }
  const XLibrary& Library() const { return *library_; }
  void* Handle() const { return display_; }

 private:
  const XLibrary* library_ = nullptr;
  void* display_ = nullptr;
};

// The logical resolution X clients agree on: the "Xft.dpi" resource the desktop sets when
// the user scales the interface; without it X programs draw at 96.
std::optional<uint32_t> ResourceDpi(const XConnection& connection) {
  const char* value = connection.Library().GetDefault(connection.Handle(), "Xft", "dpi");
  if (value == nullptr) return std::nullopt;
  char* end = nullptr;
  const double dpi = std::strtod(value, &end);
  if (end == value || !std::isfinite(dpi) || dpi < 1.0 || dpi > 10000.0) return std::nullopt;
  return static_cast<uint32_t>(std::lround(dpi));
}

class PosixDisplay final : public Display {
 public:
  std::optional<uint32_t> ScreenDpi() const override {
    const XConnection connection;
    if (!connection.IsOpen()) return std::nullopt;
    return ResourceDpi(connection).value_or(96u);
  }

  // X shows every client the screen at its real pixel size, so both extents are the
  // screen's; the window does not change the answer.
  std::optional<MonitorGeometry> MonitorOfWindow(Tools::WindowHandle) const override {
    const XConnection connection;
    if (!connection.IsOpen()) return std::nullopt;
    const XLibrary& x = connection.Library();
    const int screen = x.DefaultScreen(connection.Handle());
    const int width = x.DisplayWidth(connection.Handle(), screen);
    const int height = x.DisplayHeight(connection.Handle(), screen);
    if (width <= 0 || height <= 0) return std::nullopt;
    return MonitorGeometry{width, height, width, height};
  }
};

}  // namespace

std::shared_ptr<Display> CreateNativeDisplay() { return std::make_shared<PosixDisplay>(); }

}  // namespace Halvex::OS
