/*
 * Sits between an archive operation and the fake window's status bar, passing calls through and
 * counting the progress values on the way. A test hands the token of the public stop source to the
 * operation and sets the number of the value to stop at; the operation then reports progress
 * through the window's status bar, which is the relay. When the count reaches that number, the
 * relay requests the stop on the owner's source and still forwards the value. The number must be
 * set before the operation starts, and a new object is needed for each run, because neither the
 * count nor a requested stop can be reset.
 */
#pragma once
// A logging main window whose status bar requests a stop when it is given its n-th progress
// value, so a test stops an archive operation at a known point of its work.

#include <stop_token>

#include "fakes/FakeMainForm.h"

namespace Halvex::Application::ZipTesting {

class StopAtProgress : public Fakes::FakeMainForm {
 public:
  std::stop_source stop;
  // The count is raised before it is compared, so it is at least 1 by then and 0 cannot match.
  int stopAtValue = 0;  // 1 for the first value; 0 never

  Tools::IStatusBar& StatusBar() override { return relay_; }

 private:
  // Everything goes to the logging bar; SetProgressValue also counts.
  class Relay final : public Tools::IStatusBar {
   public:
    explicit Relay(StopAtProgress& owner) : o_(owner) {}
    // The qualified name calls the base version directly. A plain o_.StatusBar() would return this
    // relay again and recurse without end.
    Tools::IStatusBar& Bar() const { return o_.FakeMainForm::StatusBar(); }
    std::shared_ptr<Tools::Form> Dialog() const override { return Bar().Dialog(); }
    bool DisabledWaitCursor() const override { return Bar().DisabledWaitCursor(); }
    void SetDisabledWaitCursor(bool value) override { Bar().SetDisabledWaitCursor(value); }
    bool EnabledProgress() const override { return Bar().EnabledProgress(); }
    bool StopProgress() const override { return Bar().StopProgress(); }
    void SetStopProgress(bool value) override { Bar().SetStopProgress(value); }
    void StartProgress(int a, int b, int c, int d, int e) override { Bar().StartProgress(a, b, c, d, e); }
    void StartProgress(bool a, const std::string& b, int c, int d, int e, int f, int g, const std::string& h,
                       Tools::Form* i) override {
      Bar().StartProgress(a, b, c, d, e, f, g, h, i);
    }
    void StartProgress(bool a, const std::string& b, int c, int d, int e, int f, int g) override {
      Bar().StartProgress(a, b, c, d, e, f, g);
    }
    void StartProgress(bool a, const std::string& b, int c, int d, int e, const std::string& f,
                       Tools::Form* g) override {
      Bar().StartProgress(a, b, c, d, e, f, g);
    }
    void StartProgress(bool a, const std::string& b, int c, int d, int e) override { Bar().StartProgress(a, b, c, d, e); }
    void StartProgress(bool a, const std::string& b) override { Bar().StartProgress(a, b); }
    bool SetProgressValue(int value) override {
      // It is the number of calls that counts, not the value passed. With stopAtValue 3 the first
      // two calls only count, and the third requests the stop before the value is forwarded.
      if (++values_ == o_.stopAtValue) o_.stop.request_stop();
      return Bar().SetProgressValue(value);
    }
    int GetProgressValue() const override { return Bar().GetProgressValue(); }
    bool PerformStepProgressValue() override { return Bar().PerformStepProgressValue(); }
    // The parallel and step variants are forwarded without being counted, so they do not move the
    // stopping point.
    bool SetProgressValueForParallel(int value) override { return Bar().SetProgressValueForParallel(value); }
    bool PerformStepProgressValueForParallel() override { return Bar().PerformStepProgressValueForParallel(); }
    bool IsCancelProgress() const override { return Bar().IsCancelProgress(); }
    void EndProgress(bool update) override { Bar().EndProgress(update); }
    void EscapeKeyDown() override { Bar().EscapeKeyDown(); }
    bool IsEscapeKeyDown() const override { return Bar().IsEscapeKeyDown(); }
    void ClearEscapeKeyDown() override { Bar().ClearEscapeKeyDown(); }
    void SetInvalidateControl(Tools::Control* control) override { Bar().SetInvalidateControl(control); }

   private:
    StopAtProgress& o_;
    int values_ = 0;
  };
  // The relay keeps a reference to the object that contains it, so that object must stay where it
  // was built.
  Relay relay_{*this};
};

}  // namespace Halvex::Application::ZipTesting
