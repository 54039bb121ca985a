#pragma once
// A common dialog that records its owners and answers a preset result.

#include <functional>
#include <vector>

#include "halvex/tools/host/CommonDialog.h"

namespace Halvex::Fakes {

class FakeCommonDialog : public Tools::CommonDialog {
 public:
  Tools::DialogResult result = Tools::DialogResult::OK;
  std::vector<Tools::IWin32Window*> owners;
  std::function<void(FakeCommonDialog&)> whileShown;

  Tools::DialogResult ShowDialog(Tools::IWin32Window* owner) override {
    owners.push_back(owner);
    if (whileShown) whileShown(*this);
    return result;
  }
};

}  // namespace Halvex::Fakes
