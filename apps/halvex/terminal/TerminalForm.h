#pragma once
// A window of the terminal: the starter kit's plain-value form, shown (a terminal is always
// in view) as an 80 by 24 terminal; showing it modally announces it on the terminal and
// answers at once. Base is the starter kit's form (Tools::BasicForm) or main window
// (Tools::BasicMainForm).

#include <string>

#include "halvex/tools/host/BasicForm.h"
#include "terminal/Console.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Terminal {

template <typename Base>
class TerminalFormOf : public Base {
 public:
  TerminalFormOf(std::string name, std::string text, Tools::WindowHandle handle)
      : Base(std::move(name), std::move(text)) {
    this->SetHandle(handle);
    this->SetVisible(true);
    // An 80 by 24 terminal in 8 by 16 pixel cells.
    this->SetBounds({0, 0, 640, 384});
  }

  // What ShowDialog answers: the button the user would press in a real window.
  void SetAnswer(Tools::DialogResult answer) { answer_ = answer; }

  Tools::DialogResult ShowDialog(Tools::IWin32Window*) override {
    Console::Line(Tone::Dim, "  [window \"" + this->Text() + "\" shown and closed]");
    this->Shown.Raise(*this);
    this->SetDialogResult(answer_);
    this->FormClosed.Raise(*this);
    return this->DialogResult();
  }
  void Close() override { this->FormClosed.Raise(*this); }

 private:
  Tools::DialogResult answer_ = Tools::DialogResult::OK;
};

using TerminalForm = TerminalFormOf<Tools::BasicForm>;

}  // namespace Halvex::Terminal

#include "halvex/Win32MacrosRestore.h"
