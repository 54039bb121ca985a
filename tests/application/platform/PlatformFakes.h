#pragma once
// Display and machine-identity services with fixed answers, for OS::InstallDisplay and
// OS::InstallMachineIdentity. The directory lookup can be held until a test releases it.

#include <atomic>
#include <future>
#include <optional>
#include <string>

#include "halvex/os/Display.h"
#include "halvex/os/MachineIdentity.h"

namespace Halvex::Testing {

class FakeDisplay : public OS::Display {
 public:
  std::optional<uint32_t> screenDpi = 96;
  std::optional<OS::MonitorGeometry> monitor = OS::MonitorGeometry{1920, 1080, 1920, 1080};
  mutable Tools::WindowHandle askedWindow = -1;

  std::optional<uint32_t> ScreenDpi() const override { return screenDpi; }
  std::optional<OS::MonitorGeometry> MonitorOfWindow(Tools::WindowHandle window) const override {
    askedWindow = window;
    return monitor;
  }
};

class FakeMachineIdentity : public OS::MachineIdentity {
 public:
  std::string machineName = "WORKSTATION7";
  std::string domainName = "OFFICE";
  // The directory's answer; empty optional: no entry for the user.
  std::optional<std::string> fullName = "Directory Person";
  bool throws = false;

  mutable std::atomic<int> lookups{0};
  mutable std::string askedDomain;
  mutable std::string askedUser;

  // Lookups wait until Release() once Hold() was called.
  void Hold() { gate_ = release_.get_future().share(); }
  void Release() { release_.set_value(); }
  // Resolves once a lookup has started.
  std::shared_future<void> Started() const { return started_; }

  std::string MachineName() const override { return machineName; }
  std::string UserDomainName() const override { return domainName; }
  std::optional<std::string> DirectoryFullName(const std::string& domain, const std::string& user) const override {
    if (lookups++ == 0) startedPromise_.set_value();
    askedDomain = domain;
    askedUser = user;
    if (gate_.valid()) gate_.wait();
    if (throws) throw std::runtime_error("directory unreachable");
    return fullName;
  }

 private:
  std::promise<void> release_;
  std::shared_future<void> gate_;
  mutable std::promise<void> startedPromise_;
  std::shared_future<void> started_ = startedPromise_.get_future().share();
};

}  // namespace Halvex::Testing
