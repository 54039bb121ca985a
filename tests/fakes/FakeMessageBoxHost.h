#pragma once
// A message box that records what it was asked to show and answers a preset button.

#include <functional>
#include <string>
#include <vector>

#include "halvex/tools/host/MessageBoxHost.h"

namespace Halvex::Fakes {

struct MessageBoxCall {
  Tools::IWin32Window* owner = nullptr;
  std::string text;
  std::string caption;
  Tools::MessageBoxButtons buttons = Tools::MessageBoxButtons::OK;
  Tools::MessageBoxIcon icon = Tools::MessageBoxIcon::None;
  Tools::MessageBoxDefaultButton defaultButton = Tools::MessageBoxDefaultButton::Button1;
  Tools::MessageBoxOptions options = Tools::MessageBoxOptions::None;
};

class FakeMessageBoxHost : public Tools::MessageBoxHost {
 public:
  std::vector<MessageBoxCall> calls;
  Tools::DialogResult result = Tools::DialogResult::OK;
  // Runs while the box is "open" (e.g. to look at the form registry's flag).
  std::function<void(const MessageBoxCall&)> whileOpen;

  Tools::DialogResult Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                           Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                           Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions options) override {
    calls.push_back({owner, text, caption, buttons, icon, defaultButton, options});
    if (whileOpen) whileOpen(calls.back());
    return result;
  }
};

}  // namespace Halvex::Fakes
