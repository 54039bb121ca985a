#pragma once

#include "halvex/tools/host/KeyboardHost.h"

namespace Halvex::Fakes {

// Answers the modifiers a test says are held.
class FakeKeyboardHost : public Tools::KeyboardHost {
 public:
  Tools::Keys held = Tools::Keys::None;
  mutable int reads = 0;
  Tools::Keys ModifierKeys() const override {
    ++reads;
    return held;
  }
};

}  // namespace Halvex::Fakes
