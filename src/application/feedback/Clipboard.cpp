/*
 * Answers whether the clipboard holds a usable format by opening the host's clipboard and walking
 * its formats until one is accepted. The two queries differ only in the test they hand to
 * HoldsFormat. A missing host, a clipboard that does not open and an exception all count as no.
 */
#include "halvex/application/feedback/Clipboard.h"

#include <memory>
#include <mutex>

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

constexpr uint32_t TextFormat = 1;    // CF_TEXT
constexpr uint32_t BitmapFormat = 2;  // CF_BITMAP
const char* const VanduFormatName = "Vandu CopyData Stream Ver3.0";
// More formats than any clipboard holds: a walk that never ends is a broken clipboard.
constexpr int MaxFormats = 4096;

std::mutex formatMutex;
// While this is zero, each request asks the host again; after that the number is reused until a
// reset.
uint32_t vanduFormat = 0;

const bool registered = Testing::RegisterReset([] {
  std::lock_guard lock(formatMutex);
  vanduFormat = 0;
});

// Closes the clipboard on every way out once it is open.
class OpenClipboard {
 public:
  explicit OpenClipboard(Tools::ClipboardHost& clipboard) : clipboard_(clipboard), open_(clipboard.Open()) {}
  ~OpenClipboard() {
    if (open_) clipboard_.Close();
  }
  OpenClipboard(const OpenClipboard&) = delete;
  OpenClipboard& operator=(const OpenClipboard&) = delete;
  explicit operator bool() const { return open_; }

 private:
  Tools::ClipboardHost& clipboard_;
  bool open_;
};

template <typename Accept>
bool HoldsFormat(Accept accept) {
  try {
    const std::shared_ptr<Tools::ClipboardHost> clipboard = Tools::HostServices::Clipboard();
    if (!clipboard) return false;
    // Declared after the shared pointer, so it is destroyed first and closes the clipboard while
    // the host is still held.
    const OpenClipboard open(*clipboard);
    if (!open) return false;
    uint32_t format = clipboard->EnumFormats(0);
    for (int walked = 0; format != 0 && walked < MaxFormats; ++walked, format = clipboard->EnumFormats(format)) {
      if (accept(format)) return true;
    }
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace

uint32_t Clipboard::VanduCopyDataFormat() {
  std::lock_guard lock(formatMutex);
  if (vanduFormat == 0) {
    if (const auto clipboard = Tools::HostServices::Clipboard()) vanduFormat = clipboard->RegisterFormat(VanduFormatName);
  }
  return vanduFormat;
}

bool Clipboard::IsEnablePasteCommand() {
  return HoldsFormat([](uint32_t format) {
    // The walk stops at format 0, so a number still at zero matches nothing here.
    return format == TextFormat || format == BitmapFormat || format == VanduCopyDataFormat();
  });
}

bool Clipboard::IsEnableText() {
  return HoldsFormat([](uint32_t format) { return format == TextFormat; });
}

}  // namespace Halvex::Application
