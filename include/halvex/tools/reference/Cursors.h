#pragma once
// The cursor set of the program: the cursor files of a folder by name, plus the platform's
// standard cursors, which exist without any file ("Default", "WaitCursor", "Arrow", "Cross",
// "Hand", "IBeam", "No", "SizeAll", "SizeNESW", "SizeNS", "SizeNWSE", "SizeWE", "Help",
// "AppStarting", "UpArrow", "HSplit", "VSplit"). A file named like a standard cursor
// replaces it.

#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/reference/Cursor.h"

namespace Halvex::Tools {

class Cursors {
 public:
  Cursors();

  // Reads the cursor files (".cur", ".ani", ".png", ".xbm", ".svg") directly in the folder;
  // each is named after its file name without extension. A missing folder leaves the set as
  // it is. Earlier file cursors are replaced by those of the folder.
  void Load(const std::string& folder);

  // The cursor of that name (names compare exactly); the "Default" cursor for an unknown name.
  Cursor Item(const std::string& name) const;
  // Whether the set has a cursor of exactly that name; the standard cursors always count.
  bool Contains(const std::string& name) const;
  // Names in ascending order.
  std::vector<std::string> Names() const;
  // The number of cursors, the standard ones included.
  size_t Count() const { return cursors_.size(); }

  // A new set holding the same cursors.
  std::shared_ptr<Cursors> Clone() const { return std::make_shared<Cursors>(*this); }
  // Makes this set hold exactly the source's cursors.
  void Copy(const Cursors& source) { cursors_ = source.cursors_; }

 private:
  std::vector<Cursor> cursors_;  // ascending Name
};

}  // namespace Halvex::Tools
