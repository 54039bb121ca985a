#pragma once
// A window of the host's user interface as the library sees it. The host implements it on
// top of its toolkit; the library reads and changes these properties, sends the window the
// few window-system messages it needs and attaches handlers to its events.

#include <cstdint>
#include <string>

#include "halvex/tools/drawing/Color.h"
#include "halvex/tools/drawing/Geometry.h"
#include "halvex/tools/host/Event.h"
#include "halvex/tools/host/Font.h"
#include "halvex/tools/host/IWin32Window.h"
#include "halvex/tools/host/MouseEventArgs.h"
#include "halvex/tools/host/PaintEventArgs.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

struct Cursor;  // a cursor by name and file (halvex/tools/reference/Cursor.h)

class Control : public IWin32Window {
 public:
  Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  // Raises Disposed, so whoever keeps the control's address (a suspension count) lets go.
  ~Control() override { Disposed.Raise(*this); }

  // --- identity and hierarchy
  virtual std::string Name() const = 0;
  // True once the native window exists (Handle() is then non-zero).
  virtual bool IsHandleCreated() const { return Handle() != 0; }
  // The containing control, or null for a top-level window.
  virtual Control* Parent() const = 0;

  // --- visibility
  virtual bool Visible() const = 0;
  // Shows (true) or hides (false) the control.
  virtual void SetVisible(bool visible) = 0;

  // --- placement, in the parent's client coordinates (screen for a top-level window)
  virtual Rectangle Bounds() const = 0;
  // Moves and sizes the control at once; the helpers below all go through it.
  virtual void SetBounds(const Rectangle& bounds) = 0;
  // The size of Bounds().
  virtual Size GetSize() const { return Bounds().Size(); }
  // Changes the size through SetBounds, keeping the location.
  virtual void SetSize(const Size& size) {
    const Rectangle b = Bounds();
    SetBounds({b.X, b.Y, size.Width, size.Height});
  }
  // The top-left corner of Bounds().
  virtual Point Location() const { return Bounds().Location(); }
  // Moves the control through SetBounds, keeping its size.
  virtual void SetLocation(const Point& location) {
    const Rectangle b = Bounds();
    SetBounds({location.X, location.Y, b.Width, b.Height});
  }
  // The x coordinate of Location().
  int32_t Left() const { return Location().X; }
  // Moves the control horizontally to left through SetLocation.
  void SetLeft(int32_t left) { SetLocation({left, Location().Y}); }
  // The y coordinate of Location().
  int32_t Top() const { return Location().Y; }
  // Moves the control vertically to top through SetLocation.
  void SetTop(int32_t top) { SetLocation({Location().X, top}); }
  // The client area in client coordinates (its location is normally (0, 0)).
  virtual Rectangle ClientRectangle() const = 0;
  // A point in screen coordinates converted to this control's client coordinates (a gesture's
  // screen position is placed this way).
  virtual Point PointToClient(const Point& screenPoint) const = 0;
  // A point in this control's client coordinates converted to screen coordinates.
  virtual Point PointToScreen(const Point& clientPoint) const = 0;

  // --- appearance
  virtual Tools::Font Font() const = 0;
  // Sets the font of the control's text (the library passes its default user-interface font).
  virtual void SetFont(const Tools::Font& font) = 0;
  // The background colour; the library paints with it where a themed drawing is unavailable.
  virtual Color BackColor() const = 0;
  // The cursor shown while the pointer is over the control.
  virtual void SetCursor(const Tools::Cursor& cursor) = 0;

  // --- input
  virtual bool Capture() const = 0;
  // Captures the mouse to the control (true), so it gets the mouse events wherever the
  // pointer is, or releases the capture (false).
  virtual void SetCapture(bool capture) = 0;

  // --- repainting
  // Repaints the control and its children at once.
  virtual void Refresh() = 0;
  // Marks the control (and, when asked, its children) for repainting.
  virtual void Invalidate(bool invalidateChildren) = 0;

  // --- window-system messages (Win32 numbering, e.g. 0x000B redraw switch, 0x0112 system
  // command); the host carries out those its toolkit can and answers 0 / false otherwise.
  virtual std::intptr_t SendMessage(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // Queues a message for the window and returns at once; false when it could not be queued
  // or is not carried out.
  virtual bool PostMessage(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
  // Win32 spellings (halvex/Win32MacrosSuspend.h); a host overrides the two above.
  std::intptr_t SendMessageA(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessage(message, wParam, lParam);
  }
  // SendMessage under its Win32 wide-character name.
  std::intptr_t SendMessageW(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessage(message, wParam, lParam);
  }
  // PostMessage under its Win32 ANSI name.
  bool PostMessageA(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessage(message, wParam, lParam);
  }
  // PostMessage under its Win32 wide-character name.
  bool PostMessageW(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessage(message, wParam, lParam);
  }

  // --- named per-window properties (pointer-sized values)
  virtual bool SetProperty(const std::string& name, std::intptr_t value) = 0;
  // Removes the named property set by SetProperty; false when the window has none of that
  // name or it could not be removed.
  virtual bool RemoveProperty(const std::string& name) = 0;

  // --- events, raised by the host
  Event<Control&, PaintEventArgs&> Paint;
  Event<Control&, const MouseEventArgs&> MouseMove;
  Event<Control&, const MouseEventArgs&> MouseDown;
  Event<Control&> MouseLeave;
  // Raised by the destructor: the derived parts are gone, so handlers use only the address.
  // Handlers must not throw.
  Event<Control&> Disposed;
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
