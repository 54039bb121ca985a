#pragma once
// A window of the terminal: every property is a plain value, nothing is drawn, and showing it
// modally announces it on the terminal and answers at once. TerminalFormOf<Base> is also the
// window part of the main window. Another host copies this with its toolkit's window behind
// each member.

#include <cstdint>
#include <map>
#include <string>

#include "halvex/tools/host/Form.h"
#include "halvex/tools/reference/Cursor.h"
#include "terminal/Console.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Terminal {

template <typename Base>
class TerminalFormOf : public Base {
 public:
  using Rectangle = Tools::Rectangle;
  using Point = Tools::Point;

  TerminalFormOf(std::string name, std::string text, Tools::WindowHandle handle)
      : name_(std::move(name)), text_(std::move(text)), handle_(handle) {}

  // What ShowDialog answers: the button the user would press in a real window.
  void SetAnswer(Tools::DialogResult answer) { answer_ = answer; }

  // --- Control
  Tools::WindowHandle Handle() const override { return handle_; }
  std::string Name() const override { return name_; }
  Tools::Control* Parent() const override { return nullptr; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool value) override { visible_ = value; }
  Rectangle Bounds() const override { return bounds_; }
  void SetBounds(const Rectangle& value) override { bounds_ = value; }
  Rectangle ClientRectangle() const override { return {0, 0, bounds_.Width, bounds_.Height}; }
  Point PointToClient(const Point& p) const override { return {p.X - bounds_.X, p.Y - bounds_.Y}; }
  Point PointToScreen(const Point& p) const override { return {p.X + bounds_.X, p.Y + bounds_.Y}; }
  Tools::Font Font() const override { return font_; }
  void SetFont(const Tools::Font& value) override { font_ = value; }
  Tools::Color BackColor() const override { return Tools::Color::FromRgb(240, 240, 240); }
  void SetCursor(const Tools::Cursor& cursor) override { cursor_ = cursor; }
  bool Capture() const override { return capture_; }
  void SetCapture(bool value) override { capture_ = value; }
  void Refresh() override {}
  void Invalidate(bool) override {}
  // A terminal has no window messages: none is carried out.
  std::intptr_t SendMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  bool PostMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool SetProperty(const std::string& key, std::intptr_t value) override {
    properties_[key] = value;
    return true;
  }
  bool RemoveProperty(const std::string& key) override { return properties_.erase(key) > 0; }

  // --- Form
  std::string Text() const override { return text_; }
  void SetText(const std::string& value) override { text_ = value; }
  Tools::FormWindowState WindowState() const override { return windowState_; }
  void SetWindowState(Tools::FormWindowState value) override { windowState_ = value; }
  Tools::FormBorderStyle FormBorderStyle() const override { return Tools::FormBorderStyle::Sizable; }
  Tools::SizeGripStyle SizeGripStyle() const override { return Tools::SizeGripStyle::Auto; }
  Tools::DialogResult ShowDialog(Tools::IWin32Window*) override {
    Console::Line(Tone::Dim, "  [window \"" + text_ + "\" shown and closed]");
    this->Shown.Raise(*this);
    dialogResult_ = answer_;
    this->FormClosed.Raise(*this);
    return dialogResult_;
  }
  Tools::DialogResult DialogResult() const override { return dialogResult_; }
  void SetDialogResult(Tools::DialogResult value) override { dialogResult_ = value; }
  void Close() override { this->FormClosed.Raise(*this); }

 private:
  std::string name_;
  std::string text_;
  Tools::WindowHandle handle_;
  bool visible_ = true;
  // An 80 by 24 terminal in 8 by 16 pixel cells.
  Rectangle bounds_{0, 0, 640, 384};
  Tools::Font font_;
  Tools::Cursor cursor_;
  bool capture_ = false;
  Tools::FormWindowState windowState_ = Tools::FormWindowState::Normal;
  Tools::DialogResult dialogResult_ = Tools::DialogResult::None;
  Tools::DialogResult answer_ = Tools::DialogResult::OK;
  std::map<std::string, std::intptr_t> properties_;
};

using TerminalForm = TerminalFormOf<Tools::Form>;

}  // namespace Halvex::Terminal

#include "halvex/Win32MacrosRestore.h"
