#pragma once
// The host's current mouse cursor (the one shown wherever the pointer is, e.g. while busy).

namespace Halvex::Tools {

struct Cursor;  // a cursor by name and file (halvex/tools/reference/Cursor.h)

class CursorHost {
 public:
  virtual ~CursorHost() = default;
  virtual Cursor Current() const = 0;
  virtual void SetCurrent(const Cursor& cursor) = 0;
};

}  // namespace Halvex::Tools
