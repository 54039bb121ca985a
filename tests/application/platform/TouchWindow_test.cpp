// Gesture roles, the pen-service property and the decoding of gesture records, over the
// host's gesture service.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeForm.h"
#include "fakes/FakeGestureHost.h"
#include "fakes/FakeWindowSystemHost.h"
#include "halvex/application/platform/TouchWindow.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/host/HostServices.h"

namespace {

using Halvex::Application::GestureEvent;
using Halvex::Application::GestureEventArgs;
using Halvex::Application::GestureType;
using Halvex::Application::TouchWindow;
using Halvex::Fakes::FakeForm;
using Halvex::Fakes::FakeGestureHost;
using Halvex::Fakes::FakeWindowSystemHost;
using Halvex::Tools::GestureConfig;
using Halvex::Tools::GestureInfo;
using Halvex::Tools::HostServices;
using Halvex::Tools::Point;

// The key under which the fake form stores the property that registering sets and releasing
// removes.
const std::string kProperty = "MicrosoftTabletPenServiceProperty";

class TouchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TouchWindow keeps static state, so it is reset before the fakes are installed. Initialize is
    // left to each test, because some of them change the services or their capabilities first.
    Halvex::Testing::ResetAllForTesting();
    HostServices::SetGesture(gestures);
    HostServices::SetWindowSystem(windowSystem);
    control.handle = 0x4711;
    control.screenOrigin = {30, 40};
  }
  void TearDown() override {
    // The services are global too; without clearing them, later tests would still reach this
    // fixture's fakes.
    HostServices::Clear();
    Halvex::Testing::ResetAllForTesting();
  }

  // Both fakes are shared with HostServices, so a test can go on changing them and reading their
  // records after handing them over.
  std::shared_ptr<FakeGestureHost> gestures = std::make_shared<FakeGestureHost>();
  std::shared_ptr<FakeWindowSystemHost> windowSystem = std::make_shared<FakeWindowSystemHost>();
  FakeForm control;
};

TEST_F(TouchWindowTest, ShadingPanelTakesZoomTwoFingerPanTapAndPressAndTap) {
  TouchWindow::Initialize();
  TouchWindow::RegisterGestureEvent(control, GestureType::ShadingPanel);
  ASSERT_EQ(gestures->configured.size(), 1u);
  EXPECT_EQ(gestures->configured[0].first, 0x4711);
  // The first number of each entry is the gesture id, the same one the record table below uses: 3
  // zoom, 4 pan, 5 rotate, 6 two-finger tap, 7 press and tap. The comparison fixes the order of
  // the entries as well.
  EXPECT_EQ(gestures->configured[0].second,
            (std::vector<GestureConfig>{{3, 0x1, 0}, {4, 0, 0x1E}, {5, 0, 0x1}, {6, 0x1, 0}, {7, 0x1, 0}}));
  EXPECT_EQ(control.properties.at(kProperty), 0x10000);
}

TEST_F(TouchWindowTest, ButtonsAndUndefinedRolesTakeNoGestures) {
  TouchWindow::Initialize();
  // 7 and -1 are not defined roles; they must end up like Button instead of failing or being
  // skipped.
  for (const GestureType type : {GestureType::Button, static_cast<GestureType>(7), static_cast<GestureType>(-1)}) {
    // Cleared on each pass, so the count and the property below come from this role alone.
    gestures->configured.clear();
    control.properties.clear();
    TouchWindow::RegisterGestureEvent(control, type);
    ASSERT_EQ(gestures->configured.size(), 1u);
    EXPECT_EQ(gestures->configured[0].second, (std::vector<GestureConfig>{{0, 0, 1}}));
    // The value differs from the shading panel's 0x10000 only in its lowest bit.
    EXPECT_EQ(control.properties.at(kProperty), 0x10001);
  }
}

TEST_F(TouchWindowTest, ReleaseRemovesOnlyTheProperty) {
  TouchWindow::Initialize();
  TouchWindow::RegisterGestureEvent(control, GestureType::ShadingPanel);
  TouchWindow::ReleaseGestureEvent(control);
  EXPECT_EQ(control.properties.count(kProperty), 0u);
  // Still the one configuration from registering: releasing sends no new one.
  EXPECT_EQ(gestures->configured.size(), 1u);
}

// One gesture record as the host delivers it, followed by the event arguments it should decode to.
struct RecordCase {
  const char* name;
  uint32_t id;
  uint32_t flags;
  // Signed 16-bit screen coordinates, so positions left of or above the primary monitor are
  // negative.
  int16_t x;
  int16_t y;
  GestureEvent event;
  bool begin;
  bool end;
  Point location;  // screen origin of the control (30, 40)
};

class GestureRecords : public TouchWindowTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(GestureRecords, DecodeIntoEventFlagsAndClientLocation) {
  const RecordCase& c = GetParam();
  GestureInfo info;
  info.Id = c.id;
  info.Flags = c.flags;
  info.X = c.x;
  info.Y = c.y;
  // The upper and lower halves differ and are both non-zero, so cutting the argument to 32 bits
  // would show.
  info.Arguments = 0x0123456789ABCDEFull;
  // The fake looks records up by handle; 77 is just the key that the call below uses.
  gestures->gestures[77] = info;
  TouchWindow::Initialize();

  const auto args = TouchWindow::CreateGestureEventArgs(control, 77);
  ASSERT_TRUE(args.has_value());
  EXPECT_EQ(args->Event, c.event);
  EXPECT_EQ(args->Begin, c.begin);
  EXPECT_EQ(args->End, c.end);
  EXPECT_EQ(args->Location, c.location);
  EXPECT_EQ(args->Argument, 0x0123456789ABCDEFull);
  // The handle must be closed exactly once after decoding.
  EXPECT_EQ(gestures->closedHandles, (std::vector<std::intptr_t>{77}));
}

// Flag 0x1 means begin and 0x4 end, and one message may carry both; 0x2 changes neither. Ids 0 and
// 9 still give arguments, with the event Non. The location is the screen point minus the origin:
// 100 - 30 = 70, 200 - 40 = 160. In the last row -32768 - 30 = -32798 no longer fits 16 bits, so
// the subtraction needs a wider type.
INSTANTIATE_TEST_SUITE_P(
    Table, GestureRecords,
    ::testing::Values(RecordCase{"PanBegins", 4, 0x1, 100, 200, GestureEvent::Pan, true, false, {70, 160}},
                      RecordCase{"OneMessageTap", 6, 0x1 | 0x4, 100, 200, GestureEvent::TwoFingerTap, true, false,
                                 {70, 160}},
                      RecordCase{"ZoomEnds", 3, 0x4, 30, 40, GestureEvent::Zoom, false, true, {0, 0}},
                      RecordCase{"InertiaIsNotReported", 4, 0x2, 31, 41, GestureEvent::Pan, false, false, {1, 1}},
                      RecordCase{"InertialEnd", 4, 0x2 | 0x4, 31, 41, GestureEvent::Pan, false, true, {1, 1}},
                      RecordCase{"GestureBegin", 1, 0, 30, 40, GestureEvent::Begin, false, false, {0, 0}},
                      RecordCase{"GestureEnd", 2, 0, 30, 40, GestureEvent::End, false, false, {0, 0}},
                      RecordCase{"Rotate", 5, 0, 30, 40, GestureEvent::Rotate, false, false, {0, 0}},
                      RecordCase{"PressAndTap", 7, 0, 30, 40, GestureEvent::PressAndTap, false, false, {0, 0}},
                      RecordCase{"UnknownId", 9, 0, 30, 40, GestureEvent::Non, false, false, {0, 0}},
                      RecordCase{"IdZero", 0, 0, 30, 40, GestureEvent::Non, false, false, {0, 0}},
                      // A monitor left of and above the primary one.
                      RecordCase{"NegativeScreen", 4, 0, -1200, -5, GestureEvent::Pan, false, false, {-1230, -45}},
                      RecordCase{"ExtremeScreen", 4, 0, -32768, 32767, GestureEvent::Pan, false, false,
                                 {-32798, 32727}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchWindowTest, UndecodableMessageGivesNothingButIsClosed) {
  TouchWindow::Initialize();
  // No record is stored under 99, so decoding fails, yet the handle must still be closed once.
  EXPECT_FALSE(TouchWindow::CreateGestureEventArgs(control, 99).has_value());
  EXPECT_EQ(gestures->closedHandles, (std::vector<std::intptr_t>{99}));
}

TEST_F(TouchWindowTest, LegacyEventNeedsEveryBitOfTheSignature) {
  TouchWindow::Initialize();
  struct Case {
    std::intptr_t extra;
    bool legacy;
  };
  // The signature is 0xFF515700, and further bits do no harm. 0xFF515600 lacks bit 0x100 and
  // 0x7F515700 lacks the top bit, so both fail. In a 64-bit build 0xFFFFFFFF leaves the upper half
  // zero while -1 fills it, and both must pass.
  const Case cases[] = {{static_cast<std::intptr_t>(0xFF515780u), true},
                        {static_cast<std::intptr_t>(0xFF515600u), false},
                        {static_cast<std::intptr_t>(0xFFFFFFFFu), true},
                        {static_cast<std::intptr_t>(0xFF515700u), true},
                        {static_cast<std::intptr_t>(0x7F515700u), false},
                        {-1, true},
                        {0, false}};
  for (const Case& c : cases) {
    windowSystem->messageExtraInfo = c.extra;
    EXPECT_EQ(TouchWindow::IsLegacyEvent(), c.legacy) << std::hex << c.extra;
  }
}

// Without the service, or before Initialize, or without one capability: nothing happens.
TEST_F(TouchWindowTest, MissingFunctionsQuietlyDisableWhatNeedsThem) {
  // A decodable record and a matching signature are ready from the start, so an empty result can
  // only come from the missing service, capability or initialization.
  gestures->gestures[77] = GestureInfo{0x1, 4, 0, 100, 200, 0, 0, 5, 0};
  windowSystem->messageExtraInfo = static_cast<std::intptr_t>(0xFF515780u);

  auto expectNothing = [&](const char* situation) {
    gestures->configured.clear();
    gestures->closedHandles.clear();
    control.properties.clear();
    // Set beforehand to a value that registering never writes, so both an overwrite by
    // RegisterGestureEvent and a removal by ReleaseGestureEvent would be noticed.
    control.properties[kProperty] = 1;
    TouchWindow::RegisterGestureEvent(control, GestureType::ShadingPanel);
    EXPECT_TRUE(gestures->configured.empty()) << situation;
    EXPECT_EQ(control.properties.at(kProperty), 1) << situation;
    TouchWindow::ReleaseGestureEvent(control);
    EXPECT_EQ(control.properties.count(kProperty), 1u) << situation;
    EXPECT_FALSE(TouchWindow::CreateGestureEventArgs(control, 77).has_value()) << situation;
    EXPECT_TRUE(gestures->closedHandles.empty()) << situation;
    EXPECT_FALSE(TouchWindow::IsLegacyEvent()) << situation;
  };
  // This has to come first, while the reset from SetUp still holds; the later situations each call
  // Initialize.
  expectNothing("before Initialize");
  HostServices::SetGesture(nullptr);
  TouchWindow::Initialize();
  expectNothing("no gesture service");

  // The service is back, but all three capabilities are off, so its mere presence must not enable
  // anything.
  HostServices::SetGesture(gestures);
  gestures->touchSupport = false;
  gestures->gestureConfig = false;
  gestures->gestureInfo = false;
  TouchWindow::Initialize();
  expectNothing("no capability");
}

TEST_F(TouchWindowTest, EachCapabilityGuardsOnlyItsOwnOperations) {
  gestures->gestures[77] = GestureInfo{0x1, 4, 0, 100, 200, 0, 0, 5, 0};
  gestures->gestureConfig = false;
  TouchWindow::Initialize();
  TouchWindow::RegisterGestureEvent(control, GestureType::ShadingPanel);
  EXPECT_TRUE(gestures->configured.empty());
  // Decoding depends on gestureInfo alone and goes on working without gestureConfig.
  EXPECT_TRUE(TouchWindow::CreateGestureEventArgs(control, 77).has_value());

  gestures->gestureConfig = true;
  gestures->gestureInfo = false;
  // Run again so that TouchWindow takes up the swapped capabilities.
  TouchWindow::Initialize();
  TouchWindow::RegisterGestureEvent(control, GestureType::ShadingPanel);
  // The first registration configured nothing, so this single entry comes from the second.
  EXPECT_EQ(gestures->configured.size(), 1u);
  EXPECT_FALSE(TouchWindow::CreateGestureEventArgs(control, 77).has_value());
}

// 0x0119 is WM_GESTURE in Win32, written as a number because this file includes no Windows header
// that would supply the name.
TEST(TouchWindowConstants, GestureMessageIsTheSystemsNumber) { EXPECT_EQ(TouchWindow::GestureMessage, 0x0119u); }

}  // namespace
