#pragma once
// The host's current mouse cursor (the one shown wherever the pointer is, e.g. while busy).

namespace Halvex::Tools {

struct Cursor;  // a cursor by name and file (halvex/tools/reference/Cursor.h)

class CursorHost {
 public:
  virtual ~CursorHost() = default;
  // The cursor shown now; the wait cursor keeps it to put it back afterwards.
  virtual Cursor Current() const = 0;
  // Shows cursor in place of the current one until it is set again.
  virtual void SetCurrent(const Cursor& cursor) = 0;
};

}  // namespace Halvex::Tools
