/*
 * Each Show overload formats its own arguments into one line, so the log tells which overload was
 * called and with what. Write puts the menu's name in front and appends the line to the log, which
 * is held by shared pointer and so outlives a menu that is destroyed.
 */
#pragma once
// A context menu that writes its showings and its disposal to a log, which several menus
// may share so the order across menus can be checked: "<name>.Show(...)", "<name>.Dispose()".

#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/host/ContextMenuStrip.h"

namespace Halvex::Fakes {

class FakeContextMenuStrip : public Tools::ContextMenuStrip {
 public:
  // The default log is made anew for each call, so menus are separate unless a test passes one
  // menu's SharedLog() to the next.
  explicit FakeContextMenuStrip(std::string name,
                                std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>())
      : name_(std::move(name)), log_(std::move(log)) {}

  const std::vector<std::string>& Log() const { return *log_; }
  std::shared_ptr<std::vector<std::string>> SharedLog() const { return log_; }

  void Show(Tools::Control& control, const Tools::Point& p, Tools::ToolStripDropDownDirection d) override {
    // The direction is written as its enum number, and the point in its own brackets:
    // "Show(Button, (3, 4), 1)".
    Write("Show(" + control.Name() + ", " + P(p) + ", " + std::to_string(static_cast<int>(d)) + ")");
  }
  void Show(Tools::Control& control, int32_t x, int32_t y) override {
    Write("Show(" + control.Name() + ", " + std::to_string(x) + ", " + std::to_string(y) + ")");
  }
  void Show(Tools::Control& control, const Tools::Point& p) override { Write("Show(" + control.Name() + ", " + P(p) + ")"); }
  void Show(const Tools::Point& p, Tools::ToolStripDropDownDirection d) override {
    Write("Show(" + P(p) + ", " + std::to_string(static_cast<int>(d)) + ")");
  }
  void Show(int32_t x, int32_t y) override { Write("Show(" + std::to_string(x) + ", " + std::to_string(y) + ")"); }
  void Show(const Tools::Point& p) override { Write("Show(" + P(p) + ")"); }
  void Dispose() override {
    // Disposal is not guarded: a second call adds a second line, and Show still logs afterwards.
    disposed_ = true;
    Write("Dispose()");
  }
  bool IsDisposed() const override { return disposed_; }

 private:
  static std::string P(const Tools::Point& p) { return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")"; }
  void Write(const std::string& what) { log_->push_back(name_ + "." + what); }

  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
  bool disposed_ = false;
};

}  // namespace Halvex::Fakes
