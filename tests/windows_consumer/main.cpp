// A Windows host as the library meets it: <windows.h> first (with or without UNICODE), then
// the library's headers, then the host's own Win32 calls. Built and run by the Windows build
// (scripts/check-windows.sh runs it under Wine).
#include <windows.h>

#include <halvex/halvex.h>

#include <cstdint>
#include <memory>
#include <string>

// A host class overriding library virtuals whose names windows.h redefines declares them
// with the macros off (the rule in halvex/Win32MacrosSuspend.h).
#include <halvex/Win32MacrosSuspend.h>
namespace {
class HostWindowSystem : public Halvex::Tools::WindowSystemHost {
 public:
  std::intptr_t SendMessage(Halvex::Tools::WindowHandle, uint32_t message, std::uintptr_t, std::intptr_t) override {
    lastSent = message;
    return 1;
  }
  bool PostMessage(Halvex::Tools::WindowHandle, uint32_t message, std::uintptr_t, std::intptr_t) override {
    lastPosted = message;
    return true;
  }
  bool SetForegroundWindow(Halvex::Tools::WindowHandle) override { return false; }
  bool SetWindowPos(Halvex::Tools::WindowHandle, Halvex::Tools::WindowHandle, int32_t, int32_t, int32_t, int32_t,
                    uint32_t) override {
    return false;
  }
  uint32_t TrackSystemMenu(Halvex::Tools::WindowHandle, const Halvex::Tools::Point&) override { return 0; }
  std::intptr_t MessageExtraInfo() const override { return 0; }

  uint32_t lastSent = 0;
  uint32_t lastPosted = 0;
};
}  // namespace
#include <halvex/Win32MacrosRestore.h>

// A host's call on its Control, through the A/W forwarders: the macros are back on here.
// (External, so it is compiled and linked although nothing here owns a Control to call.)
bool RedrawOff(Halvex::Tools::Control& control) {
  return control.SendMessage(WM_SETREDRAW, FALSE, 0) == 0 && control.PostMessage(WM_NULL, 0, 0);
}

int main(int argc, char**) {
  using namespace Halvex;

  const auto windowSystem = std::make_shared<HostWindowSystem>();
  Tools::HostServices::SetWindowSystem(windowSystem);
  const bool messages = Tools::HostServices::WindowSystem()->SendMessage(0, WM_SYSCOMMAND, 0, 0) == 1 &&
                        Tools::HostServices::WindowSystem()->PostMessage(0, WM_CLOSE, 0, 0) &&
                        windowSystem->lastSent == WM_SYSCOMMAND && windowSystem->lastPosted == WM_CLOSE;
  const bool noMessageBox = Tools::HostServices::MessageBox() == nullptr;

  TCHAR tempPath[MAX_PATH + 1] = {};
  GetTempPath(MAX_PATH, tempPath);  // the host's own Win32 call, macro and all
  const std::string folder = std::string(Math::GUID::NewID()) + "-windows-consumer";
  Tools::LongPathUtils::Directory::CreateDirectory(folder);
  const bool created = Tools::LongPathUtils::Directory::Exists(folder);
  Application::Temporary::DeleteFile(folder);  // leaves folders alone
  const bool kept = Tools::LongPathUtils::Directory::Exists(folder);
  Tools::LongPathUtils::Directory::Delete(folder);

  // Only to show the host's macro still names the Win32 function; never shown.
  if (argc > 1) ::MessageBox(nullptr, TEXT("halvex"), TEXT("windows consumer"), MB_OK);
  return messages && noMessageBox && created && kept && tempPath[0] != 0 ? 0 : 1;
}
