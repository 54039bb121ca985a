/*
 * Answers gesture queries from fields and keeps what was configured and closed. Handles are plain
 * keys into a map, so a test picks any number and enters what it decodes to.
 */
#pragma once
// A gesture source whose capabilities and decoded gestures a test sets; records its calls.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "halvex/tools/host/GestureHost.h"

namespace Halvex::Fakes {

class FakeGestureHost : public Tools::GestureHost {
 public:
  bool touchSupport = true;
  bool gestureConfig = true;
  bool gestureInfo = true;
  std::map<std::intptr_t, Tools::GestureInfo> gestures;  // handle -> what it decodes to
  std::vector<std::pair<Tools::WindowHandle, std::vector<Tools::GestureConfig>>> configured;
  std::vector<std::intptr_t> closedHandles;

  bool HasTouchSupport() const override { return touchSupport; }
  bool HasGestureConfig() const override { return gestureConfig; }
  bool HasGestureInfo() const override { return gestureInfo; }
  bool SetGestureConfig(Tools::WindowHandle window, const std::vector<Tools::GestureConfig>& configs) override {
    configured.emplace_back(window, configs);
    return true;
  }
  bool GetGestureInfo(std::intptr_t handle, Tools::GestureInfo& info) override {
    const auto it = gestures.find(handle);
    // An unknown handle answers false and leaves info as the caller passed it.
    if (it == gestures.end()) return false;
    info = it->second;
    return true;
  }
  bool CloseGestureInfoHandle(std::intptr_t handle) override {
    // Closing just records the handle: it still decodes afterwards, and closing it twice records
    // it twice, so a test can check for exactly one close.
    closedHandles.push_back(handle);
    return true;
  }
};

}  // namespace Halvex::Fakes
