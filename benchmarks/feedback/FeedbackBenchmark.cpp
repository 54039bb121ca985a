// Stocking 100,000 messages (10 % repeats) and flushing them through a message bar that
// discards them, beside a bare std::vector<std::string> append of the same texts plus a
// std::unordered_set pass over them. The stock should stay within 2 times the bare figure:
//   StockAndFlush  <->  VectorAndSet
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "application/core/HostWindow.h"
#include "halvex/application/feedback/Message.h"
#include "halvex/tools/host/MainForm.h"

namespace {

using namespace Halvex;

constexpr int Count = 100'000;

// Every tenth text repeats one stocked earlier.
const std::vector<std::string>& Texts() {
  // Built once, on the first call, and shared by both benchmarks, so they work on identical
  // strings. Each fetches the list before its timed loop, which keeps the building out of the
  // figures.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> result;
    result.reserve(Count);
    for (int i = 0; i < Count; ++i) {
      // Indexes ending in 9 take the number of a lower index: 9 gives 71271 % 8 = 7 and 19 gives
      // 150461 % 18 = 17. The first such index is 9, so the divisor is never zero, and the largest
      // product, 99999 * 7919, still fits a 32-bit int.
      const int n = i % 10 == 9 ? (i * 7919) % (i - 1) : i;
      result.push_back("Pipe " + std::to_string(n) + " could not be connected to the duct on level 3");
    }
    return result;
  }();
  return texts;
}

// Does the least a bar can do with a text. Passing the pointer to DoNotOptimize makes the text
// count as used, so the compiler cannot drop the work that led to it, while no printing enters the
// time.
class DiscardingBar final : public Tools::IMainFormMessageBar {
 public:
  void Error(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void Warning(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void Information(const std::string& text, bool) override { benchmark::DoNotOptimize(text.data()); }
  void Normal(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
  void Debug(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
};

// Only the message bar is used; the rest of the window is never called.
class BarOnlyForm final : public Tools::MainForm {
 public:
  // The bar is a member of the form, so the reference stays valid only as long as the form is
  // alive.
  Tools::IMainFormMessageBar& MessageBar() override { return bar_; }
  // A reference cannot be null, so there is nothing harmless to return; an unexpected call ends
  // the run instead of yielding a figure that includes it.
  Tools::IStatusBar& StatusBar() override { std::abort(); }
  Tools::IMainFormToolTip& ToolTip() override { std::abort(); }
  bool CreatedShortcutBar() const override { return false; }
  // Null agrees with CreatedShortcutBar, which answers false.
  std::shared_ptr<Tools::IMainFormShortcutBar> ShortcutBar() override { return nullptr; }
  void OnCommand(const std::string&) override {}
  void OnCommandStatus(const std::string&, Tools::CommandStatus&) override {}
  bool OpenHyperLink(const std::string&) override { return false; }
  void SetHelpTopicControl(Tools::Control*) override {}
  void AddOpenFileProcessByIdle(const std::string&) override {}
  std::string Text() const override { return {}; }
  void SetText(const std::string&) override {}
  Tools::FormWindowState WindowState() const override { return Tools::FormWindowState::Normal; }
  void SetWindowState(Tools::FormWindowState) override {}
  Tools::FormBorderStyle FormBorderStyle() const override { return Tools::FormBorderStyle::Sizable; }
  Tools::SizeGripStyle SizeGripStyle() const override { return Tools::SizeGripStyle::Auto; }
  Tools::DialogResult ShowDialog(Tools::IWin32Window*) override { return Tools::DialogResult::None; }
  Tools::DialogResult DialogResult() const override { return Tools::DialogResult::None; }
  void SetDialogResult(Tools::DialogResult) override {}
  void Close() override {}
  // A fixed non-zero number with no native window behind it; SendMessage and PostMessage below
  // ignore it and do nothing.
  Tools::WindowHandle Handle() const override { return 1; }
  std::string Name() const override { return "Main"; }
  Tools::Control* Parent() const override { return nullptr; }
  bool Visible() const override { return true; }
  void SetVisible(bool) override {}
  Tools::Rectangle Bounds() const override { return {}; }
  void SetBounds(const Tools::Rectangle&) override {}
  Tools::Rectangle ClientRectangle() const override { return {}; }
  // Client and screen coordinates are the same here, so both conversions return the point
  // unchanged.
  Tools::Point PointToClient(const Tools::Point& p) const override { return p; }
  Tools::Point PointToScreen(const Tools::Point& p) const override { return p; }
  Tools::Font Font() const override { return {}; }
  void SetFont(const Tools::Font&) override {}
  Tools::Color BackColor() const override { return {}; }
  void SetCursor(const Tools::Cursor&) override {}
  bool Capture() const override { return false; }
  void SetCapture(bool) override {}
  void Refresh() override {}
  void Invalidate(bool) override {}
  std::intptr_t SendMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return 0; }
  bool PostMessage(uint32_t, std::uintptr_t, std::intptr_t) override { return false; }
  bool SetProperty(const std::string&, std::intptr_t) override { return false; }
  bool RemoveProperty(const std::string&) override { return false; }

 private:
  DiscardingBar bar_;
};

// Times stocking and flushing together. One iteration covers the whole list, so the time shown is
// for 100,000 messages, not for one.
void StockAndFlush(benchmark::State& state) {
  const auto& texts = Texts();
  // The form must be in place before the first flush, as its bar is meant to receive the texts.
  // Setting it outside the loop keeps its creation out of the time.
  Application::Detail::SetHostWindow(std::make_shared<BarOnlyForm>(), nullptr);
  for (auto _ : state) {
    for (const std::string& text : texts) Application::Message::Stock::Normal(text);
    // Flushing inside the loop makes each iteration pay for its own messages, rather than letting
    // the stock grow from one iteration to the next.
    Application::Message::Stock::Flush();
  }
  // The host window is state shared by the whole process, so it is taken out again before another
  // benchmark runs.
  Application::Detail::SetHostWindow(nullptr, nullptr);
  // Gives a rate per message, on the same basis as VectorAndSet, so the two can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StockAndFlush)->Unit(benchmark::kMillisecond);

// The bare figure. Both containers are created and destroyed within each iteration, so allocation,
// growth and release count as part of the cost.
void VectorAndSet(benchmark::State& state) {
  const auto& texts = Texts();
  for (auto _ : state) {
    std::vector<std::string> list;
    // Copies each string and reserves no room beforehand, so the regrowth of the vector is timed
    // as well.
    for (const std::string& text : texts) list.push_back(text);
    std::unordered_set<std::string> seen;
    // Inserts copies while the list keeps its own; a repeated text is looked up but not added.
    for (const std::string& text : list) seen.insert(text);
    // Uses the result, so that the compiler cannot discard the set as unused.
    benchmark::DoNotOptimize(seen.size());
  }
  state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(VectorAndSet)->Unit(benchmark::kMillisecond);

}  // namespace
