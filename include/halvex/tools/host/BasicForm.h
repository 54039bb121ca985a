#pragma once
// Starter kit: ready controls and forms that do the neutral thing, so a host overrides only
// what its toolkit shows. Every property is a plain value kept in the object; the window is
// hidden and has no native handle until the host gives it one; window messages are not
// carried out; a modal showing answers Cancel at once, as a batch run does, without raising
// Shown. A toolkit host derives its window classes from these and overrides the members its
// toolkit backs (Handle, Bounds, ShowDialog...), keeping the rest:
//
//   class QtForm : public Halvex::Tools::BasicForm {
//     Halvex::Tools::DialogResult ShowDialog(Halvex::Tools::IWin32Window* owner) override;
//   };
//
// BasicControlOf<Base> and BasicFormOf<Base> take the interface they implement as Base, so
// the same code is the window part of a main window (BasicMainForm) or of a host's own
// abstract subclass of Form.

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "halvex/tools/host/Control.h"
#include "halvex/tools/host/Form.h"
#include "halvex/tools/reference/Cursor.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

template <typename Base>
class BasicControlOf : public Base {
  static_assert(std::is_base_of_v<Control, Base>, "BasicControlOf implements a Control");

 public:
  BasicControlOf() = default;
  explicit BasicControlOf(std::string name) : name_(std::move(name)) {}

  // The native handle the host gives the window once it exists (0: none).
  void SetHandle(WindowHandle handle) { handle_ = handle; }
  void SetName(std::string name) { name_ = std::move(name); }
  void SetParent(Control* parent) { parent_ = parent; }
  void SetBackColor(Color color) { backColor_ = color; }
  // The cursor last set on the control.
  const Tools::Cursor& CurrentCursor() const { return cursor_; }
  // The named properties set on the control.
  const std::map<std::string, std::intptr_t>& Properties() const { return properties_; }

  // --- Control
  WindowHandle Handle() const override { return handle_; }
  std::string Name() const override { return name_; }
  Control* Parent() const override { return parent_; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  Rectangle Bounds() const override { return bounds_; }
  void SetBounds(const Rectangle& bounds) override { bounds_ = bounds; }
  // The whole window is client area: no frame is drawn.
  Rectangle ClientRectangle() const override { return {0, 0, bounds_.Width, bounds_.Height}; }
  Point PointToClient(const Point& screenPoint) const override {
    const Point origin = ScreenOrigin();
    return {screenPoint.X - origin.X, screenPoint.Y - origin.Y};
  }
  Point PointToScreen(const Point& clientPoint) const override {
    const Point origin = ScreenOrigin();
    return {clientPoint.X + origin.X, clientPoint.Y + origin.Y};
  }
  Tools::Font Font() const override { return font_; }
  void SetFont(const Tools::Font& font) override { font_ = font; }
  Color BackColor() const override { return backColor_; }
  void SetCursor(const Tools::Cursor& cursor) override { cursor_ = cursor; }
  bool Capture() const override { return capture_; }
  void SetCapture(bool capture) override { capture_ = capture; }
  void Refresh() override {}
  void Invalidate(bool) override {}
  // No window system behind the control: nothing is carried out.
  std::intptr_t SendMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  bool PostMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  // Win32 spellings (halvex/Win32MacrosSuspend.h); a host overrides the two above.
  std::intptr_t SendMessageA(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->SendMessage(message, wParam, lParam);
  }
  std::intptr_t SendMessageW(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->SendMessage(message, wParam, lParam);
  }
  bool PostMessageA(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->PostMessage(message, wParam, lParam);
  }
  bool PostMessageW(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->PostMessage(message, wParam, lParam);
  }
  bool SetProperty(const std::string& name, std::intptr_t value) override {
    properties_[name] = value;
    return true;
  }
  bool RemoveProperty(const std::string& name) override { return properties_.erase(name) > 0; }

 private:
  // The client area's origin on the screen: a child's location is in its parent's client
  // coordinates, a top-level window's on the screen.
  Point ScreenOrigin() const {
    return parent_ != nullptr ? parent_->PointToScreen(bounds_.Location()) : bounds_.Location();
  }

  std::string name_;
  WindowHandle handle_ = 0;
  Control* parent_ = nullptr;
  bool visible_ = false;
  Rectangle bounds_{0, 0, 300, 300};
  Tools::Font font_;
  Color backColor_ = Color::FromRgb(240, 240, 240);
  Tools::Cursor cursor_{"Default", ""};
  bool capture_ = false;
  std::map<std::string, std::intptr_t> properties_;
};

template <typename Base>
class BasicFormOf : public BasicControlOf<Base> {
  static_assert(std::is_base_of_v<Form, Base>, "BasicFormOf implements a Form");

 public:
  BasicFormOf() = default;
  explicit BasicFormOf(std::string name, std::string text = {})
      : BasicControlOf<Base>(std::move(name)), text_(std::move(text)) {}

  void SetFormBorderStyle(Tools::FormBorderStyle style) { borderStyle_ = style; }
  void SetSizeGripStyle(Tools::SizeGripStyle style) { sizeGripStyle_ = style; }

  // --- Form
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }
  FormWindowState WindowState() const override { return windowState_; }
  void SetWindowState(FormWindowState state) override { windowState_ = state; }
  Tools::FormBorderStyle FormBorderStyle() const override { return borderStyle_; }
  Tools::SizeGripStyle SizeGripStyle() const override { return sizeGripStyle_; }
  // Nobody can answer a hidden form: Cancel, as in a batch run, and the form is never shown.
  Tools::DialogResult ShowDialog(IWin32Window*) override {
    dialogResult_ = Tools::DialogResult::Cancel;
    return dialogResult_;
  }
  Tools::DialogResult DialogResult() const override { return dialogResult_; }
  void SetDialogResult(Tools::DialogResult result) override { dialogResult_ = result; }
  // Hides the form and raises FormClosed.
  void Close() override {
    this->SetVisible(false);
    this->FormClosed.Raise(*this);
  }

 private:
  std::string text_;
  FormWindowState windowState_ = FormWindowState::Normal;
  Tools::FormBorderStyle borderStyle_ = Tools::FormBorderStyle::Sizable;
  Tools::SizeGripStyle sizeGripStyle_ = Tools::SizeGripStyle::Auto;
  Tools::DialogResult dialogResult_ = Tools::DialogResult::None;
};

using BasicControl = BasicControlOf<Control>;
using BasicForm = BasicFormOf<Form>;

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
