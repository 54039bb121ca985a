#pragma once
// The current cursor as a plain field, with every change recorded.

#include <vector>

#include "halvex/tools/host/CursorHost.h"
#include "halvex/tools/reference/Cursor.h"

namespace Halvex::Fakes {

class FakeCursorHost : public Tools::CursorHost {
 public:
  Tools::Cursor current{"Default", ""};
  std::vector<Tools::Cursor> changes;

  Tools::Cursor Current() const override { return current; }
  void SetCurrent(const Tools::Cursor& cursor) override {
    current = cursor;
    changes.push_back(cursor);
  }
};

}  // namespace Halvex::Fakes
