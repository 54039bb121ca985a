#include "halvex/application/platform/TouchWindow.h"

#include <memory>
#include <string>
#include <vector>

#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Tools::GestureConfig;

const std::string kPenServiceProperty = "MicrosoftTabletPenServiceProperty";
// Flicks off; for buttons also press-and-hold (right-click emulation) off.
constexpr std::intptr_t kShadingPanelPenFlags = 0x10000;
constexpr std::intptr_t kButtonPenFlags = 0x10001;
// What the system puts into the extra information of mouse messages it made from pen or
// touch input; all of its bits must be there.
constexpr std::uintptr_t kPenOrTouchSignature = 0xFF515700u;

constexpr uint32_t kGestureFlagBegin = 0x1;
constexpr uint32_t kGestureFlagEnd = 0x4;

// Zoom, two-finger tap and press-and-tap on, rotation off, panning with two fingers only
// (single-finger panning, the gutter and inertia blocked).
const std::vector<GestureConfig> kShadingPanelConfig{
    {3, 0x1, 0},     // zoom
    {4, 0, 0x1E},    // pan
    {5, 0, 0x1},     // rotate
    {6, 0x1, 0},     // two-finger tap
    {7, 0x1, 0},     // press and tap
};
// Every gesture off.
const std::vector<GestureConfig> kButtonConfig{{0, 0, 1}};

std::shared_ptr<Tools::GestureHost> gestures;
bool hasTouchSupport = false;
bool hasGestureConfig = false;
bool hasGestureInfo = false;

const bool registered = Testing::RegisterReset([] {
  gestures.reset();
  hasTouchSupport = false;
  hasGestureConfig = false;
  hasGestureInfo = false;
});

GestureEvent EventOf(uint32_t id) {
  if (id >= static_cast<uint32_t>(GestureEvent::Begin) && id <= static_cast<uint32_t>(GestureEvent::PressAndTap))
    return static_cast<GestureEvent>(id);
  return GestureEvent::Non;
}

}  // namespace

void TouchWindow::Initialize() {
  gestures = Tools::HostServices::Gesture();
  hasTouchSupport = gestures && gestures->HasTouchSupport();
  hasGestureConfig = gestures && gestures->HasGestureConfig();
  hasGestureInfo = gestures && gestures->HasGestureInfo();
}

bool TouchWindow::IsLegacyEvent() {
  if (!hasTouchSupport) return false;
  const auto windowSystem = Tools::HostServices::WindowSystem();
  if (!windowSystem) return false;
  const auto extra = static_cast<std::uintptr_t>(windowSystem->MessageExtraInfo());
  return (extra & kPenOrTouchSignature) == kPenOrTouchSignature;
}

void TouchWindow::RegisterGestureEvent(Tools::Control& control, GestureType gestureType) {
  if (!hasGestureConfig) return;
  const bool shadingPanel = gestureType == GestureType::ShadingPanel;
  gestures->SetGestureConfig(control.Handle(), shadingPanel ? kShadingPanelConfig : kButtonConfig);
  control.SetProperty(kPenServiceProperty, shadingPanel ? kShadingPanelPenFlags : kButtonPenFlags);
}

void TouchWindow::ReleaseGestureEvent(Tools::Control& control) {
  if (!hasGestureConfig) return;
  control.RemoveProperty(kPenServiceProperty);
}

std::optional<GestureEventArgs> TouchWindow::CreateGestureEventArgs(const Tools::Control& control,
                                                                    std::intptr_t lParam) {
  if (!hasGestureInfo) return std::nullopt;
  Tools::GestureInfo info{};
  std::optional<GestureEventArgs> result;
  if (gestures->GetGestureInfo(lParam, info)) {
    GestureEventArgs args;
    args.Location = control.PointToClient({info.X, info.Y});
    args.Argument = info.Arguments;
    args.Event = EventOf(info.Id);
    if (info.Flags & kGestureFlagBegin) args.Begin = true;
    else if (info.Flags & kGestureFlagEnd) args.End = true;
    result = args;
  }
  gestures->CloseGestureInfoHandle(lParam);
  return result;
}

}  // namespace Halvex::Application
