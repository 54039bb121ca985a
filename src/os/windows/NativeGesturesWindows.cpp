// Gestures through User32.dll's SetGestureConfig, GetGestureInfo and CloseGestureInfoHandle,
// looked up at run time: a system without them reports the capability missing instead of
// failing to start the program.

#include "os/windows/Win32.h"

#include <memory>
#include <vector>

#include "halvex/os/NativeGestures.h"

namespace Halvex::OS {
namespace {

using SetGestureConfigFunction = BOOL(WINAPI*)(HWND, DWORD, UINT, PGESTURECONFIG, UINT);
using GetGestureInfoFunction = BOOL(WINAPI*)(HGESTUREINFO, PGESTUREINFO);
using CloseGestureInfoHandleFunction = BOOL(WINAPI*)(HGESTUREINFO);

// A null module and a missing export both come back as a null pointer, so callers have one test
// for "not available". The step through void* keeps compilers from warning about a cast between
// unrelated function pointer types.
template <typename Function>
Function Bind(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// The three entry points are looked up once, in the constructor, and independently of each other,
// so each method tests the pointer it is about to call.
class WindowsGestures final : public Tools::GestureHost {
 public:
  WindowsGestures() {
    // The library stays loaded for the run.
    const HMODULE user32 = ::LoadLibraryW(L"User32.dll");
    setGestureConfig_ = Bind<SetGestureConfigFunction>(user32, "SetGestureConfig");
    getGestureInfo_ = Bind<GetGestureInfoFunction>(user32, "GetGestureInfo");
    closeGestureInfoHandle_ = Bind<CloseGestureInfoHandleFunction>(user32, "CloseGestureInfoHandle");
  }

  // A digitizer that is ready for input.
  bool HasTouchSupport() const override {
    // SM_DIGITIZER yields a bit mask. Only the ready bit is tested, so the kind of digitizer plays
    // no part in the answer.
    return (::GetSystemMetrics(SM_DIGITIZER) & NID_READY) != 0;
  }
  bool HasGestureConfig() const override { return setGestureConfig_ != nullptr; }
  // Reading and closing count as one capability, because a handle that is read must also be
  // closable.
  bool HasGestureInfo() const override { return getGestureInfo_ != nullptr && closeGestureInfoHandle_ != nullptr; }

  bool SetGestureConfig(Tools::WindowHandle window, const std::vector<Tools::GestureConfig>& configs) override {
    if (setGestureConfig_ == nullptr || configs.empty()) return false;
    std::vector<GESTURECONFIG> native(configs.size());
    // The braces fill dwID, dwWant and dwBlock by position, so the order matters.
    for (size_t i = 0; i < configs.size(); ++i) native[i] = {configs[i].Id, configs[i].Want, configs[i].Block};
    // The last argument is the size of one entry, not of the array; the count goes separately.
    return setGestureConfig_(reinterpret_cast<HWND>(window), 0, static_cast<UINT>(native.size()), native.data(),
                             sizeof(GESTURECONFIG)) != FALSE;
  }

  bool GetGestureInfo(std::intptr_t gestureInfoHandle, Tools::GestureInfo& info) override {
    if (getGestureInfo_ == nullptr) return false;
    GESTUREINFO native{};
    // Windows checks cbSize to recognise the structure, so it must be set before the call.
    native.cbSize = sizeof(native);
    // On failure the caller's info is left untouched.
    if (!getGestureInfo_(reinterpret_cast<HGESTUREINFO>(gestureInfoHandle), &native)) return false;
    info.Flags = native.dwFlags;
    info.Id = native.dwID;
    info.Target = reinterpret_cast<Tools::WindowHandle>(native.hwndTarget);
    info.X = native.ptsLocation.x;
    info.Y = native.ptsLocation.y;
    info.InstanceId = native.dwInstanceID;
    info.SequenceId = native.dwSequenceID;
    info.Arguments = native.ullArguments;
    // Only the byte count of the extra arguments is passed on, not the bytes themselves.
    info.ExtraArgs = native.cbExtraArgs;
    return true;
  }

  bool CloseGestureInfoHandle(std::intptr_t gestureInfoHandle) override {
    return closeGestureInfoHandle_ != nullptr &&
           closeGestureInfoHandle_(reinterpret_cast<HGESTUREINFO>(gestureInfoHandle)) != FALSE;
  }

 private:
  SetGestureConfigFunction setGestureConfig_ = nullptr;
  GetGestureInfoFunction getGestureInfo_ = nullptr;
  CloseGestureInfoHandleFunction closeGestureInfoHandle_ = nullptr;
};

}  // namespace

std::shared_ptr<Tools::GestureHost> CreateNativeGestures() { return std::make_shared<WindowsGestures>(); }

}  // namespace Halvex::OS
