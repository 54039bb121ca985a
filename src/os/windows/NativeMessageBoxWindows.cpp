#include "halvex/os/NativeMessageBox.h"

#include <memory>
#include <string>
#include <system_error>

#include "os/windows/MessageBoxCall.h"
#include "os/windows/Utf16.h"

#ifdef _MSC_VER
#pragma comment(lib, "user32.lib")
#endif

namespace Halvex::OS {
namespace {

class WindowsMessageBox final : public Tools::MessageBoxHost {
 public:
  explicit WindowsMessageBox(Windows::MessageBoxFunction show) : show_(show) {}

  Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                           Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                           Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) override {
    std::wstring wideText;
    std::wstring wideCaption;
    try {
      wideText = Windows::ToUtf16(text);
      wideCaption = Windows::ToUtf16(caption);
    } catch (const std::system_error&) {
      return Tools::DialogResult::Cancel;  // text that is not UTF-8 is not shown, as without a box
    }
    // No owner: the box belongs to the active window, as the interface promises.
    const HWND window = owner != nullptr && owner->Handle() != 0 ? reinterpret_cast<HWND>(owner->Handle())
                                                                 : ::GetActiveWindow();
    const UINT style = static_cast<UINT>(buttons) | static_cast<UINT>(icon) | static_cast<UINT>(defaultButton) |
                       static_cast<UINT>(options);
    const int answer = show_(window, wideText.c_str(), wideCaption.c_str(), style);
    // IDOK (1) to IDNO (7) are the dialog results' own numbers; 0 is a box that could not be shown.
    if (answer >= IDOK && answer <= IDNO) return static_cast<Tools::DialogResult>(answer);
    return Tools::DialogResult::None;
  }

 private:
  Windows::MessageBoxFunction show_;
};

}  // namespace

std::shared_ptr<Tools::MessageBoxHost> CreateNativeMessageBox() {
  return std::make_shared<WindowsMessageBox>(::MessageBoxW);
}

namespace Windows {
std::shared_ptr<Tools::MessageBoxHost> CreateMessageBox(MessageBoxFunction show) {
  return std::make_shared<WindowsMessageBox>(show);
}
}  // namespace Windows

}  // namespace Halvex::OS
