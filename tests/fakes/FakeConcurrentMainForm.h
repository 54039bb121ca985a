#pragma once
// A main window whose message bar may be called from several threads at once: each call is
// recorded, under a lock, with the calling thread's id, the level and the text.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fakes/FakeMainForm.h"

namespace Halvex::Fakes {

struct BarCall {
  std::thread::id thread;
  std::string level;
  std::string text;
};

class FakeConcurrentMainForm : public FakeMainForm {
 public:
  Tools::IMainFormMessageBar& MessageBar() override { return bar_; }

  std::vector<BarCall> BarCalls() const {
    std::lock_guard lock(bar_.mutex);
    return bar_.calls;
  }

 private:
  class Bar final : public Tools::IMainFormMessageBar {
   public:
    void Error(const std::string& text) override { Add("Error", text); }
    void Warning(const std::string& text) override { Add("Warning", text); }
    void Information(const std::string& text, bool showBar) override {
      Add(showBar ? "Information+bar" : "Information", text);
    }
    void Normal(const std::string& text) override { Add("Normal", text); }
    void Debug(const std::string& text) override { Add("Debug", text); }

    mutable std::mutex mutex;
    std::vector<BarCall> calls;

   private:
    void Add(const char* level, const std::string& text) {
      std::lock_guard lock(mutex);
      calls.push_back({std::this_thread::get_id(), level, text});
    }
  };

  Bar bar_;
};

}  // namespace Halvex::Fakes
