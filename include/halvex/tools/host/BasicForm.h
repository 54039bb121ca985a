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

// A control that keeps every property as a plain value and has no window behind it; Base is
// the Control interface it implements (Control itself, or one derived from it).
template <typename Base>
class BasicControlOf : public Base {
  static_assert(std::is_base_of_v<Control, Base>, "BasicControlOf implements a Control");

 public:
  BasicControlOf() = default;
  // A control with the name Name() answers.
  explicit BasicControlOf(std::string name) : name_(std::move(name)) {}

  // The native handle the host gives the window once it exists (0: none).
  void SetHandle(WindowHandle handle) { handle_ = handle; }
  // The name Name() answers; the host's own, as no window system names the control.
  void SetName(std::string name) { name_ = std::move(name); }
  // The control this one lies in (null: a top-level window); its client area is the origin of
  // Bounds() and of the point conversions.
  void SetParent(Control* parent) { parent_ = parent; }
  // The colour BackColor() answers (light grey until set).
  void SetBackColor(Color color) { backColor_ = color; }
  // The cursor last set on the control.
  const Tools::Cursor& CurrentCursor() const { return cursor_; }
  // The named properties set on the control.
  const std::map<std::string, std::intptr_t>& Properties() const { return properties_; }

  // --- Control
  WindowHandle Handle() const override { return handle_; }
  // The name given at construction or by SetName.
  std::string Name() const override { return name_; }
  // The control SetParent named (null: none).
  Control* Parent() const override { return parent_; }
  // Whether the control is shown; false until SetVisible(true), as nothing shows it.
  bool Visible() const override { return visible_; }
  // Keeps the value Visible() answers; nothing is shown or hidden.
  void SetVisible(bool visible) override { visible_ = visible; }
  // The location and size last set (0, 0, 300 by 300 until then).
  Rectangle Bounds() const override { return bounds_; }
  // Keeps the bounds; the location is in the parent's client coordinates, a top-level
  // window's on the screen.
  void SetBounds(const Rectangle& bounds) override { bounds_ = bounds; }
  // The whole window is client area: no frame is drawn.
  Rectangle ClientRectangle() const override { return {0, 0, bounds_.Width, bounds_.Height}; }
  // A screen point in the control's client coordinates, through the parents' bounds.
  Point PointToClient(const Point& screenPoint) const override {
    const Point origin = ScreenOrigin();
    return {screenPoint.X - origin.X, screenPoint.Y - origin.Y};
  }
  // A client point on the screen, through the parents' bounds.
  Point PointToScreen(const Point& clientPoint) const override {
    const Point origin = ScreenOrigin();
    return {clientPoint.X + origin.X, clientPoint.Y + origin.Y};
  }
  // The font last set (the default font until then).
  Tools::Font Font() const override { return font_; }
  // Keeps the font Font() answers; nothing is redrawn.
  void SetFont(const Tools::Font& font) override { font_ = font; }
  // The colour SetBackColor set (light grey until then).
  Color BackColor() const override { return backColor_; }
  // Keeps the cursor CurrentCursor() answers; nothing on the screen changes.
  void SetCursor(const Tools::Cursor& cursor) override { cursor_ = cursor; }
  // Whether the control holds the mouse capture, as last set.
  bool Capture() const override { return capture_; }
  // Keeps the value Capture() answers; no mouse input is captured.
  void SetCapture(bool capture) override { capture_ = capture; }
  // Nothing to redraw: does nothing.
  void Refresh() override {}
  // Nothing to redraw: does nothing.
  void Invalidate(bool) override {}
  // No window system behind the control: nothing is carried out.
  std::intptr_t SendMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  // No window system behind the control: nothing is posted (false).
  bool PostMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  // Win32 spellings (halvex/Win32MacrosSuspend.h); a host overrides the two above.
  std::intptr_t SendMessageA(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->SendMessage(message, wParam, lParam);
  }
  // The same as SendMessage.
  std::intptr_t SendMessageW(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->SendMessage(message, wParam, lParam);
  }
  // The same as PostMessage.
  bool PostMessageA(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->PostMessage(message, wParam, lParam);
  }
  // The same as PostMessage.
  bool PostMessageW(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return this->PostMessage(message, wParam, lParam);
  }
  // Keeps the named property (replacing one of the same name), as Properties() lists it.
  bool SetProperty(const std::string& name, std::intptr_t value) override {
    properties_[name] = value;
    return true;
  }
  // Removes the named property; false when it was not set.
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

// A form over BasicControlOf: the title, window state and styles are plain values, a modal
// showing answers Cancel and Close raises FormClosed. Base is the Form interface it
// implements (Form itself, MainForm or a host's own).
template <typename Base>
class BasicFormOf : public BasicControlOf<Base> {
  static_assert(std::is_base_of_v<Form, Base>, "BasicFormOf implements a Form");

 public:
  BasicFormOf() = default;
  // A form with the name Name() answers and the title Text() answers.
  explicit BasicFormOf(std::string name, std::string text = {})
      : BasicControlOf<Base>(std::move(name)), text_(std::move(text)) {}

  // The border style FormBorderStyle() answers (Sizable until set); no frame changes.
  void SetFormBorderStyle(Tools::FormBorderStyle style) { borderStyle_ = style; }
  // The size grip style SizeGripStyle() answers (Auto until set).
  void SetSizeGripStyle(Tools::SizeGripStyle style) { sizeGripStyle_ = style; }

  // --- Form
  // The title given at construction or by SetText.
  std::string Text() const override { return text_; }
  // Keeps the title Text() answers; no caption is drawn.
  void SetText(const std::string& text) override { text_ = text; }
  // The window state last set (Normal until then).
  FormWindowState WindowState() const override { return windowState_; }
  // Keeps the state WindowState() answers; the window is not resized.
  void SetWindowState(FormWindowState state) override { windowState_ = state; }
  // The border style SetFormBorderStyle set (Sizable until then).
  Tools::FormBorderStyle FormBorderStyle() const override { return borderStyle_; }
  // The size grip style SetSizeGripStyle set (Auto until then).
  Tools::SizeGripStyle SizeGripStyle() const override { return sizeGripStyle_; }
  // Nobody can answer a hidden form: Cancel, as in a batch run, and the form is never shown.
  Tools::DialogResult ShowDialog(IWin32Window*) override {
    dialogResult_ = Tools::DialogResult::Cancel;
    return dialogResult_;
  }
  // The result last set or given by ShowDialog (None until then).
  Tools::DialogResult DialogResult() const override { return dialogResult_; }
  // Keeps the result DialogResult() answers; the form is not closed.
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
