#pragma once
// A mouse cursor by name: either a cursor file of the installation or, with an empty
// FilePath, the platform's standard cursor of that name ("Default", "WaitCursor", ...).

#include <string>

namespace Halvex::Tools {

struct Cursor {
  std::string Name;
  std::string FilePath;  // empty for a standard cursor

  // True for a platform standard cursor (no file path).
  bool IsStandard() const { return FilePath.empty(); }
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

}  // namespace Halvex::Tools
