/*
 * Checks the resize grip that DpiHelper puts in the bottom-right corner of forms: where it is
 * painted, which points count as inside it, and which form states switch it off. The fixture
 * installs a fake display, initialises DpiHelper from it and lets SetupDefaultFont attach the
 * handlers. Tests then raise the form's events by hand and compare what the fakes recorded:
 * drawing calls, cursor names, capture changes and messages. Expected positions depend on the
 * installed resolution, so a display must be installed before DpiHelper::Initialize runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "PlatformFakes.h"
#include "fakes/FakeForm.h"
#include "fakes/FakeGraphics.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"
#include "halvex/tools/reference/Cursor.h"

namespace {

using Halvex::Application::DpiHelper;
using Halvex::Fakes::FakeForm;
using Halvex::Fakes::FakeGraphics;
using Halvex::Fakes::RecordedMessage;
using Halvex::Tools::FormBorderStyle;
using Halvex::Tools::FormWindowState;
using Halvex::Tools::MouseButtons;
using Halvex::Tools::MouseEventArgs;
using Halvex::Tools::Rectangle;
using Halvex::Tools::SizeGripStyle;

// A container that is not a form (a panel, a user control).
class PanelControl : public Halvex::Tools::Control {
 public:
  // The panel's only state: SetFont stores here and Font returns it, so a test can see which font
  // SetupDefaultFont assigned.
  Halvex::Tools::Font font;
  Halvex::Tools::WindowHandle Handle() const override { return 0; }
  std::string Name() const override { return "panel"; }
  Control* Parent() const override { return nullptr; }
  bool Visible() const override { return true; }
  void SetVisible(bool) override {}
  // Bounds and client area agree, so a point such as (95, 95) lies in the corner where a form of
  // this size would have its grip.
  Rectangle Bounds() const override { return {0, 0, 100, 100}; }
  void SetBounds(const Rectangle&) override {}
  Rectangle ClientRectangle() const override { return {0, 0, 100, 100}; }
  Halvex::Tools::Point PointToClient(const Halvex::Tools::Point& p) const override { return p; }
  Halvex::Tools::Point PointToScreen(const Halvex::Tools::Point& p) const override { return p; }
  Halvex::Tools::Font Font() const override { return font; }
  void SetFont(const Halvex::Tools::Font& value) override { font = value; }
  Halvex::Tools::Color BackColor() const override { return {}; }
  void SetCursor(const Halvex::Tools::Cursor&) override {}
  bool Capture() const override { return false; }
  void SetCapture(bool) override {}
  void Refresh() override {}
  void Invalidate(bool) override {}
  // Messages are dropped and reported as unhandled; nothing about them is recorded.
  std::intptr_t SendMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  bool PostMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool SetProperty(const std::string&, std::intptr_t) override { return false; }
  bool RemoveProperty(const std::string&) override { return false; }
};

// The one message a left press inside the grip must send. Tests compare the whole record, so a
// change to any value fails them.
const RecordedMessage kSizeFromCorner{0x0112, 0xF008, 0, true};

// Builds the event arguments for a move (no button, zero clicks) or a press (a button, one click).
MouseEventArgs Mouse(int x, int y, MouseButtons button = MouseButtons::None) {
  MouseEventArgs e;
  e.Button = button;
  e.X = x;
  e.Y = y;
  e.Clicks = button == MouseButtons::None ? 0 : 1;
  return e;
}

// A 300 x 200 client area at 144 DPI: the grip is the 24-pixel square at (276, 176).
class SizeGripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto display = std::make_shared<Halvex::Testing::FakeDisplay>();
    display->screenDpi = 144;
    // The display has to be in place before Initialize, and Initialize before any painting, or the
    // grip would not be measured at 144 DPI.
    Halvex::OS::InstallDisplay(display);
    DpiHelper::Initialize();
    // The outer bounds are larger than the client area on purpose: a grip placed from the bounds
    // would miss the expected (276, 176).
    form_.bounds = {50, 50, 316, 239};
    form_.clientRectangle = Rectangle{0, 0, 300, 200};
    // Keeps every cursor name in order, so a test can tell a cursor set twice from one set once,
    // and none from the default.
    form_.onSetCursor = [this](const Halvex::Tools::Cursor& c) { cursors_.push_back(c.Name); };
    DpiHelper::SetupDefaultFont(form_);
  }

  // Raises one Paint and returns the rectangles of the calls named `what`. The graphics object is
  // new each time, so calls of earlier paints do not mix in, while backColors_ keeps growing over
  // the whole test. Classic grips add their colour there whatever `what` asks for, which lets a
  // themed test prove that no classic grip was drawn.
  std::vector<Rectangle> Painted(const std::string& what) {
    FakeGraphics graphics;
    graphics.themesAvailable = themes_;
    Halvex::Tools::PaintEventArgs e(graphics, form_.ClientRectangle());
    form_.Paint.Raise(form_, e);
    std::vector<Rectangle> drawn;
    for (const auto& call : graphics.calls) {
      if (call.what == what) drawn.push_back(call.rectangle);
      if (call.what == "DrawSizeGrip") backColors_.push_back(call.color);
    }
    return drawn;
  }

  FakeForm form_;
  bool themes_ = true;
  std::vector<std::string> cursors_;
  std::vector<Halvex::Tools::Color> backColors_;
};

TEST_F(SizeGripTest, SetupGivesTheDefaultFontAndAttachesToForms) {
  const Halvex::Tools::Font expected{"Microsoft San Serif", 8.25f, Halvex::Tools::FontStyle::Regular,
                                     Halvex::Tools::GraphicsUnit::Point, 0};
  EXPECT_EQ(form_.font, expected);
  EXPECT_EQ(DpiHelper::DefaultFont(), expected);
  EXPECT_EQ(form_.Paint.Count(), 1u);
  EXPECT_EQ(form_.MouseMove.Count(), 1u);
  EXPECT_EQ(form_.MouseDown.Count(), 1u);
  EXPECT_EQ(form_.MouseLeave.Count(), 1u);

  // A container that is not a form gets the font but no handlers.
  PanelControl panel;
  DpiHelper::SetupDefaultFont(panel);
  EXPECT_EQ(panel.font, expected);
  EXPECT_TRUE(panel.Paint.Empty());
  EXPECT_TRUE(panel.MouseMove.Empty());
  EXPECT_TRUE(panel.MouseDown.Empty());
  EXPECT_TRUE(panel.MouseLeave.Empty());
}

TEST_F(SizeGripTest, PaintsTheThemedGripInTheCorner) {
  EXPECT_EQ(Painted("DrawThemedSizeGrip"), (std::vector<Rectangle>{{276, 176, 24, 24}}));
  EXPECT_TRUE(backColors_.empty());
}

TEST_F(SizeGripTest, PaintsTheClassicGripInTheBackColourWithoutVisualStyles) {
  themes_ = false;
  form_.backColor = Halvex::Tools::Color::FromRgb(10, 20, 30);
  EXPECT_EQ(Painted("DrawSizeGrip"), (std::vector<Rectangle>{{276, 176, 24, 24}}));
  EXPECT_EQ(backColors_, (std::vector<Halvex::Tools::Color>{Halvex::Tools::Color::FromRgb(10, 20, 30)}));
}

TEST_F(SizeGripTest, GripFollowsTheClientAreaAndTheResolution) {
  // An origin other than zero shows that the offset counts: right edge 5 + 100 = 105 and bottom
  // edge 7 + 50 = 57, less 24, give (81, 33).
  form_.clientRectangle = Rectangle{5, 7, 100, 50};
  EXPECT_EQ(Painted("DrawThemedSizeGrip"), (std::vector<Rectangle>{{81, 33, 24, 24}}));

  auto display = std::make_shared<Halvex::Testing::FakeDisplay>();
  display->screenDpi = 120;
  Halvex::OS::InstallDisplay(display);
  // The handlers attached in SetUp stay in place, yet the next paint must use the new resolution:
  // 24 * 120 / 144 = 20 pixels, so the corner moves to (85, 37).
  DpiHelper::Initialize();
  EXPECT_EQ(Painted("DrawThemedSizeGrip"), (std::vector<Rectangle>{{85, 37, 20, 20}}));
}

struct EdgeCase {
  int x;
  int y;
  bool inside;
  // Lets GoogleTest show the point in failure messages.
  friend std::ostream& operator<<(std::ostream& out, const EdgeCase& c) {
    return out << "(" << c.x << ", " << c.y << ")";
  }
};

class SizeGripEdges : public SizeGripTest, public ::testing::WithParamInterface<EdgeCase> {};

// The grip is half-open: x from 276 to 299 and y from 176 to 199 are inside, 300 and 200 are not.
// A move outside still sets the default cursor.
TEST_P(SizeGripEdges, LeftAndTopEdgesBelongToTheGripRightAndBottomDoNot) {
  const EdgeCase c = GetParam();
  form_.MouseMove.Raise(form_, Mouse(c.x, c.y));
  EXPECT_EQ(cursors_, (std::vector<std::string>{c.inside ? "SizeNWSE" : "Default"}));

  form_.MouseDown.Raise(form_, Mouse(c.x, c.y, MouseButtons::Left));
  if (c.inside) {
    // The capture is taken and given up again within the one press, so the form does not hold it
    // afterwards.
    EXPECT_EQ(form_.captureCalls, (std::vector<bool>{true, false}));
    EXPECT_EQ(form_.messages, (std::vector<RecordedMessage>{kSizeFromCorner}));
    EXPECT_FALSE(form_.capture);
  } else {
    EXPECT_TRUE(form_.captureCalls.empty());
    EXPECT_TRUE(form_.messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Table, SizeGripEdges,
                         ::testing::Values(EdgeCase{276, 176, true},   // top-left corner
                                           EdgeCase{299, 199, true},   // last pixel
                                           EdgeCase{276, 199, true},   // left edge
                                           EdgeCase{299, 176, true},   // top edge
                                           EdgeCase{288, 188, true},
                                           EdgeCase{275, 188, false},  // just left
                                           EdgeCase{288, 175, false},  // just above
                                           EdgeCase{300, 188, false},  // right edge
                                           EdgeCase{288, 200, false},  // bottom edge
                                           EdgeCase{300, 200, false},
                                           EdgeCase{10, 10, false}));

// The button must be exactly Left; Left combined with Right does not count, so a test of the Left
// flag alone would fail here.
TEST_F(SizeGripTest, OnlyTheLeftButtonStartsResizing) {
  for (MouseButtons button : {MouseButtons::Right, MouseButtons::Middle, MouseButtons::XButton1, MouseButtons::None,
                              MouseButtons::Left | MouseButtons::Right})
    form_.MouseDown.Raise(form_, Mouse(290, 190, button));
  EXPECT_TRUE(form_.captureCalls.empty());
  EXPECT_TRUE(form_.messages.empty());
}

TEST_F(SizeGripTest, LeavingShowsTheDefaultCursor) {
  form_.MouseMove.Raise(form_, Mouse(290, 190));
  form_.MouseLeave.Raise(form_);
  EXPECT_EQ(cursors_, (std::vector<std::string>{"SizeNWSE", "Default"}));
}

struct FormStateCase {
  const char* name;
  FormBorderStyle border;
  FormWindowState state;
  SizeGripStyle grip;
  bool active;
};
// GoogleTest finds this by argument lookup and prints the case's name instead of its bytes.
void PrintTo(const FormStateCase& c, std::ostream* os) { *os << c.name; }

class SizeGripFormState : public SizeGripTest, public ::testing::WithParamInterface<FormStateCase> {};

TEST_P(SizeGripFormState, GripWorksOnlyOnNormalSizableForms) {
  const FormStateCase c = GetParam();
  // The state changes after the handlers were attached, so they have to look at the form on each
  // event.
  form_.borderStyle = c.border;
  form_.windowState = c.state;
  form_.sizeGripStyle = c.grip;

  const size_t drawn = Painted("DrawThemedSizeGrip").size();
  form_.MouseMove.Raise(form_, Mouse(290, 190));
  form_.MouseMove.Raise(form_, Mouse(10, 10));
  form_.MouseDown.Raise(form_, Mouse(290, 190, MouseButtons::Left));
  form_.MouseLeave.Raise(form_);

  if (c.active) {
    EXPECT_EQ(drawn, 1u);
    // One entry for the move into the grip, one for the move out and one for leaving; the press
    // sets no cursor.
    EXPECT_EQ(cursors_, (std::vector<std::string>{"SizeNWSE", "Default", "Default"}));
    EXPECT_EQ(form_.messages, (std::vector<RecordedMessage>{kSizeFromCorner}));
  } else {
    EXPECT_EQ(drawn, 0u);
    // An inactive grip must not even set the default cursor, which would replace the form's own.
    EXPECT_TRUE(cursors_.empty());
    EXPECT_TRUE(form_.captureCalls.empty());
    EXPECT_TRUE(form_.messages.empty());
  }
}

// Show does not override a fixed border or a minimized window, and Hide switches the grip off on a
// form that otherwise qualifies. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, SizeGripFormState,
    ::testing::Values(
        FormStateCase{"SizableNormalAuto", FormBorderStyle::Sizable, FormWindowState::Normal, SizeGripStyle::Auto, true},
        FormStateCase{"SizableNormalShow", FormBorderStyle::Sizable, FormWindowState::Normal, SizeGripStyle::Show, true},
        FormStateCase{"ToolWindow", FormBorderStyle::SizableToolWindow, FormWindowState::Normal, SizeGripStyle::Auto,
                      true},
        FormStateCase{"Maximized", FormBorderStyle::Sizable, FormWindowState::Maximized, SizeGripStyle::Auto, false},
        FormStateCase{"Minimized", FormBorderStyle::Sizable, FormWindowState::Minimized, SizeGripStyle::Show, false},
        FormStateCase{"GripHidden", FormBorderStyle::Sizable, FormWindowState::Normal, SizeGripStyle::Hide, false},
        FormStateCase{"FixedDialog", FormBorderStyle::FixedDialog, FormWindowState::Normal, SizeGripStyle::Show, false},
        FormStateCase{"FixedSingle", FormBorderStyle::FixedSingle, FormWindowState::Normal, SizeGripStyle::Auto, false},
        FormStateCase{"Borderless", FormBorderStyle::None, FormWindowState::Normal, SizeGripStyle::Auto, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls the handlers directly, because SetupDefaultFont never attaches them to a panel. The point
// lies in the corner, so only the kind of control can be the reason that nothing is drawn.
TEST(SizeGripSender, HandlersIgnoreControlsThatAreNotForms) {
  PanelControl panel;
  FakeGraphics graphics;
  Halvex::Tools::PaintEventArgs e(graphics, {0, 0, 100, 100});
  DpiHelper::SizeGripPaint(panel, e);
  DpiHelper::SizeGripMouseMove(panel, Mouse(95, 95));
  DpiHelper::SizeGripMouseDown(panel, Mouse(95, 95, MouseButtons::Left));
  DpiHelper::SizeGripMouseLeave(panel);
  EXPECT_TRUE(graphics.calls.empty());
}

}  // namespace
