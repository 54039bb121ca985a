#pragma once
// The facade state the feedback services read: a recording main window and form registry,
// the run mode and the debug flags.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/core/FacadeState.h"
#include "application/core/HostWindow.h"
#include "fakes/FakeMainForm.h"
#include "halvex/application/core/Info.h"

namespace Halvex::Application::Testing {

using Lines = std::vector<std::string>;

inline void SetRunMode(RunModeFlags mode) {
  Info::Initialize(mode, "Company", "Description", "Halvex Product", "Halvex", "1.0", 0x01000000u, "1", "64",
                   "Shell", "EN", 0);
}

// Debug output on or off, with the named flags set.
inline void SetDebug(bool enabled, const std::vector<std::string>& flags = {}) {
  auto debugFlags = std::make_shared<Tools::DebugFlags>();
  debugFlags->SetEnabled(enabled);
  for (const std::string& flag : flags) debugFlags->SetFlag(flag, true);
  Detail::FacadeState().debugFlags = debugFlags;
}

class FeedbackTest : public ::testing::Test {
 protected:
  void SetUp() override { StoreWindow(); }
  void StoreWindow() { Detail::SetHostWindow(mainForm, formManager); }
  void ForgetWindow() { Detail::SetHostWindow(nullptr, nullptr); }
  const Lines& Calls() const { return mainForm->calls; }

  std::shared_ptr<Fakes::FakeMainForm> mainForm = std::make_shared<Fakes::FakeMainForm>();
  std::shared_ptr<Tools::FormManager> formManager = std::make_shared<Tools::FormManager>();
};

}  // namespace Halvex::Application::Testing
