// The Win32 clipboard behind the host's clipboard service. Format numbers are Win32's own, so
// the standard formats and registered names need no mapping.

#include "os/windows/Win32.h"

#include <memory>
#include <string>
#include <system_error>

#include "halvex/os/NativeClipboard.h"
#include "os/windows/Utf16.h"

#ifdef _MSC_VER
#pragma comment(lib, "user32.lib")
#endif

namespace Halvex::OS {
namespace {

class WindowsClipboard final : public Tools::ClipboardHost {
 public:
  bool Open() override { return ::OpenClipboard(nullptr) != FALSE; }
  void Close() override { ::CloseClipboard(); }
  uint32_t EnumFormats(uint32_t previous) override { return ::EnumClipboardFormats(previous); }
  uint32_t RegisterFormat(const std::string& name) override {
    try {
      return ::RegisterClipboardFormatW(Windows::ToUtf16(name).c_str());
    } catch (const std::system_error&) {
      return 0;  // a name that is not UTF-8 is no format
    }
  }
};

}  // namespace

std::shared_ptr<Tools::ClipboardHost> CreateNativeClipboard() { return std::make_shared<WindowsClipboard>(); }

}  // namespace Halvex::OS
