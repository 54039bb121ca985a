#pragma once
// A form that lives only in memory: every property is a plain field, messages, repaints and
// modal showings are recorded, and the events can be raised by hand. FakeFormOf<Base> also
// serves as the window part of FakeMainForm.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "halvex/tools/host/Form.h"

namespace Halvex::Fakes {

struct RecordedMessage {
  uint32_t message = 0;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
  bool posted = false;  // PostMessage rather than SendMessage
  friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

template <typename Base>
class FakeFormOf : public Base {
 public:
  using Rectangle = Tools::Rectangle;
  using Point = Tools::Point;

  // --- state, set freely by tests
  std::string name = "FakeForm";
  std::string text;
  Tools::WindowHandle handle = 0;  // 0 until a test gives the form a window
  Tools::Control* parent = nullptr;
  bool visible = true;
  Rectangle bounds{100, 100, 300, 200};
  // When set, ClientRectangle() answers it; otherwise (0, 0, bounds size).
  std::optional<Rectangle> clientRectangle;
  Point screenOrigin{0, 0};  // screen position of the client area's origin
  Tools::Font font;
  Tools::Color backColor = Tools::Color::FromRgb(240, 240, 240);
  bool capture = false;
  Tools::FormWindowState windowState = Tools::FormWindowState::Normal;
  Tools::FormBorderStyle borderStyle = Tools::FormBorderStyle::Sizable;
  Tools::SizeGripStyle sizeGripStyle = Tools::SizeGripStyle::Auto;
  Tools::DialogResult dialogResult = Tools::DialogResult::None;
  // What ShowDialog answers (the form may also change dialogResult while shown).
  Tools::DialogResult showDialogResult = Tools::DialogResult::OK;
  std::map<std::string, std::intptr_t> properties;
  std::intptr_t sendMessageResult = 0;
  bool postMessageResult = true;

  // --- records
  std::vector<Rectangle> setBoundsCalls;  // every SetBounds (and thus SetSize/SetLocation)
  std::vector<RecordedMessage> messages;
  std::vector<bool> captureCalls;
  int setCursorCalls = 0;
  int refreshCalls = 0;
  std::vector<bool> invalidateCalls;  // the invalidateChildren argument of each call
  std::vector<Tools::IWin32Window*> showDialogOwners;
  int closeCalls = 0;
  bool shownRaised = false;

  // --- hooks
  // Called with the cursor of every SetCursor (the cursor type is only declared here).
  std::function<void(const Tools::Cursor&)> onSetCursor;
  // Called while the form is "shown modally", after Shown was raised.
  std::function<void(FakeFormOf&)> onShowDialog;

  // --- Control
  Tools::WindowHandle Handle() const override { return handle; }
  std::string Name() const override { return name; }
  Tools::Control* Parent() const override { return parent; }
  bool Visible() const override { return visible; }
  void SetVisible(bool value) override { visible = value; }
  Rectangle Bounds() const override { return bounds; }
  void SetBounds(const Rectangle& value) override {
    bounds = value;
    setBoundsCalls.push_back(value);
  }
  Rectangle ClientRectangle() const override {
    return clientRectangle ? *clientRectangle : Rectangle{0, 0, bounds.Width, bounds.Height};
  }
  Point PointToClient(const Point& p) const override { return {p.X - screenOrigin.X, p.Y - screenOrigin.Y}; }
  Point PointToScreen(const Point& p) const override { return {p.X + screenOrigin.X, p.Y + screenOrigin.Y}; }
  Tools::Font Font() const override { return font; }
  void SetFont(const Tools::Font& value) override { font = value; }
  Tools::Color BackColor() const override { return backColor; }
  void SetCursor(const Tools::Cursor& cursor) override {
    ++setCursorCalls;
    if (onSetCursor) onSetCursor(cursor);
  }
  bool Capture() const override { return capture; }
  void SetCapture(bool value) override {
    capture = value;
    captureCalls.push_back(value);
  }
  void Refresh() override { ++refreshCalls; }
  void Invalidate(bool invalidateChildren) override { invalidateCalls.push_back(invalidateChildren); }
  std::intptr_t SendMessage(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
    messages.push_back({message, wParam, lParam, false});
    return sendMessageResult;
  }
  bool PostMessage(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
    messages.push_back({message, wParam, lParam, true});
    return postMessageResult;
  }
  bool SetProperty(const std::string& key, std::intptr_t value) override {
    properties[key] = value;
    return true;
  }
  bool RemoveProperty(const std::string& key) override { return properties.erase(key) > 0; }

  // --- Form
  std::string Text() const override { return text; }
  void SetText(const std::string& value) override { text = value; }
  Tools::FormWindowState WindowState() const override { return windowState; }
  void SetWindowState(Tools::FormWindowState value) override { windowState = value; }
  Tools::FormBorderStyle FormBorderStyle() const override { return borderStyle; }
  Tools::SizeGripStyle SizeGripStyle() const override { return sizeGripStyle; }
  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override {
    showDialogOwners.push_back(owner);
    dialogResult = showDialogResult;
    if (!shownRaised) {
      shownRaised = true;
      this->Shown.Raise(*this);
    }
    if (onShowDialog) onShowDialog(*this);
    this->FormClosed.Raise(*this);
    return dialogResult;
  }
  Tools::DialogResult DialogResult() const override { return dialogResult; }
  void SetDialogResult(Tools::DialogResult value) override { dialogResult = value; }
  void Close() override { ++closeCalls; }
};

using FakeForm = FakeFormOf<Tools::Form>;

}  // namespace Halvex::Fakes
