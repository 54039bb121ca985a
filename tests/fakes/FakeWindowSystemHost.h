/*
 * Appends calls to one shared list in the order they arrive and then returns the matching preset
 * field, so a test can check both the arguments and the sequence across different functions. No
 * real window is touched. MessageExtraInfo is a const query and leaves no record.
 */
#pragma once
// Window-system functions that record their calls and answer preset values.

#include <cstdint>
#include <string>
#include <vector>

#include "halvex/tools/host/WindowSystemHost.h"

namespace Halvex::Fakes {

// One record shape serves several functions, so a field that the called function has no argument
// for stays zero. Read what first to know which of the other fields carry meaning.
struct WindowCall {
  std::string what;
  Tools::WindowHandle window = 0;
  uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  Tools::WindowHandle insertAfter = 0;
  uint32_t flags = 0;
  Tools::Point position;
};

class FakeWindowSystemHost : public Tools::WindowSystemHost {
 public:
  std::vector<WindowCall> calls;
  std::intptr_t sendMessageResult = 0;
  bool postMessageResult = true;
  bool setForegroundWindowResult = true;
  bool setWindowPosResult = true;
  uint32_t systemMenuChoice = 0;
  std::intptr_t messageExtraInfo = 0;

  std::intptr_t SendMessage(Tools::WindowHandle w, uint32_t m, std::uintptr_t wp, std::intptr_t lp) override {
    calls.push_back({"SendMessage", w, m, wp, lp, 0, 0, {}});
    return sendMessageResult;
  }
  bool PostMessage(Tools::WindowHandle w, uint32_t m, std::uintptr_t wp, std::intptr_t lp) override {
    calls.push_back({"PostMessage", w, m, wp, lp, 0, 0, {}});
    return postMessageResult;
  }
  bool SetForegroundWindow(Tools::WindowHandle w) override {
    calls.push_back({"SetForegroundWindow", w, 0, 0, 0, 0, 0, {}});
    return setForegroundWindowResult;
  }
  bool SetWindowPos(Tools::WindowHandle w, Tools::WindowHandle after, int32_t x, int32_t y, int32_t cx, int32_t cy,
                    uint32_t flags) override {
    // The size is not recorded; a check on cx or cy would first need fields for them in
    // WindowCall.
    calls.push_back({"SetWindowPos", w, 0, 0, 0, after, flags, {x, y}});
    (void)cx;
    (void)cy;
    return setWindowPosResult;
  }
  uint32_t TrackSystemMenu(Tools::WindowHandle w, const Tools::Point& p) override {
    calls.push_back({"TrackSystemMenu", w, 0, 0, 0, 0, 0, p});
    return systemMenuChoice;
  }
  std::intptr_t MessageExtraInfo() const override { return messageExtraInfo; }
};

}  // namespace Halvex::Fakes
