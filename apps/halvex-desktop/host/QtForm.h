#pragma once
// A top-level window of the library carried by a Qt widget: QtFormOf<Base> implements the
// Control and Form members of Base on the widget it is given (a QDialog, or the main
// window). Bounds are the client area's place on the screen (QWidget::geometry): the frame
// is the window manager's and unknown until the window is shown, so bounds set are the
// bounds read back only without it.

#include <QApplication>
#include <QDialog>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "halvex/tools/host/Form.h"
#include "host/QtConvert.h"
#include "host/WindowMessages.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Desktop {

template <typename Base>
class QtFormOf : public Base {
 public:
  using Rectangle = Tools::Rectangle;
  using Point = Tools::Point;

  explicit QtFormOf(QWidget& widget) : widget_(widget) {}

  QWidget& Widget() const { return widget_; }

  // --- Control
  Tools::WindowHandle Handle() const override { return HandleOfWidget(widget_); }
  bool IsHandleCreated() const override { return widget_.internalWinId() != 0; }
  std::string Name() const override { return S(widget_.objectName()); }
  Tools::Control* Parent() const override { return nullptr; }
  bool Visible() const override { return widget_.isVisible(); }
  void SetVisible(bool visible) override { widget_.setVisible(visible); }
  Rectangle Bounds() const override { return FromQt(widget_.geometry()); }
  void SetBounds(const Rectangle& bounds) override { widget_.setGeometry(ToQt(bounds)); }
  Rectangle ClientRectangle() const override { return FromQt(widget_.rect()); }
  Point PointToClient(const Point& p) const override { return FromQt(widget_.mapFromGlobal(ToQt(p))); }
  Point PointToScreen(const Point& p) const override { return FromQt(widget_.mapToGlobal(ToQt(p))); }
  Tools::Font Font() const override { return FromQt(widget_.font()); }
  void SetFont(const Tools::Font& font) override { widget_.setFont(ToQt(font)); }
  Tools::Color BackColor() const override { return FromQt(widget_.palette().color(QPalette::Window)); }
  void SetCursor(const Tools::Cursor& cursor) override { widget_.setCursor(ToQt(cursor)); }
  bool Capture() const override { return QWidget::mouseGrabber() == &widget_; }
  void SetCapture(bool capture) override {
    if (capture)
      widget_.grabMouse();
    else if (Capture())
      widget_.releaseMouse();
  }
  void Refresh() override { widget_.repaint(); }
  void Invalidate(bool) override { widget_.update(); }
  std::intptr_t SendMessage(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
    return SendWindowMessage(widget_, message, wParam, lParam);
  }
  bool PostMessage(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
    return PostWindowMessage(widget_, message, wParam, lParam);
  }
  // Kept as dynamic properties of the widget, under a prefix of their own.
  bool SetProperty(const std::string& name, std::intptr_t value) override {
    widget_.setProperty(PropertyName(name).constData(), QVariant::fromValue<qlonglong>(value));
    return true;
  }
  bool RemoveProperty(const std::string& name) override {
    const QByteArray key = PropertyName(name);
    if (!widget_.property(key.constData()).isValid()) return false;
    widget_.setProperty(key.constData(), QVariant());
    return true;
  }

  // --- Form
  std::string Text() const override { return S(widget_.windowTitle()); }
  void SetText(const std::string& text) override { widget_.setWindowTitle(Q(text)); }
  Tools::FormWindowState WindowState() const override {
    if (widget_.isMinimized()) return Tools::FormWindowState::Minimized;
    if (widget_.isMaximized()) return Tools::FormWindowState::Maximized;
    return Tools::FormWindowState::Normal;
  }
  void SetWindowState(Tools::FormWindowState state) override {
    Qt::WindowStates states = widget_.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == Tools::FormWindowState::Minimized) states |= Qt::WindowMinimized;
    if (state == Tools::FormWindowState::Maximized) states |= Qt::WindowMaximized;
    widget_.setWindowState(states);
  }
  // A widget whose minimum and maximum sizes are equal cannot be resized by its border.
  Tools::FormBorderStyle FormBorderStyle() const override {
    if (widget_.minimumSize() == widget_.maximumSize()) return Tools::FormBorderStyle::FixedDialog;
    return Tools::FormBorderStyle::Sizable;
  }
  Tools::SizeGripStyle SizeGripStyle() const override { return Tools::SizeGripStyle::Auto; }
  Tools::DialogResult DialogResult() const override { return result_; }
  void SetDialogResult(Tools::DialogResult result) override { result_ = result; }
  void Close() override { widget_.close(); }

 protected:
  void SetResult(Tools::DialogResult result) { result_ = result; }

 private:
  static QByteArray PropertyName(const std::string& name) { return QByteArray("halvex:") + name.c_str(); }

  QWidget& widget_;
  Tools::DialogResult result_ = Tools::DialogResult::None;
};

}  // namespace Halvex::Desktop

#include "halvex/Win32MacrosRestore.h"
