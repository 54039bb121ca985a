#pragma once
// Starter kit: a main window with the neutral answers. It is a hidden BasicForm with a
// BasicMessageBar (texts dropped), a BasicStatusBar (progress kept, nothing drawn), a
// BasicToolTip and no shortcut bar; host commands are not run and report themselves disabled,
// links are not opened, files handed for the next idle moment are not opened. A host derives
// from it and overrides what it shows, most often the message bar:
//
//   class Window : public Halvex::Tools::BasicMainForm {
//    public:
//     Halvex::Tools::IMainFormMessageBar& MessageBar() override { return bar_; }
//    private:
//     MyMessageBar bar_;  // derived from Halvex::Tools::BasicMessageBar
//   };
//
// A host with a shortcut bar overrides CreatedShortcutBar and ShortcutBar (BasicShortcutBar
// is a starting point for it).

#include <memory>
#include <string>

#include "halvex/tools/host/BasicForm.h"
#include "halvex/tools/host/BasicMessageBar.h"
#include "halvex/tools/host/BasicStatusBar.h"
#include "halvex/tools/host/MainForm.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

class BasicMainForm : public BasicFormOf<MainForm> {
 public:
  BasicMainForm() : BasicFormOf<MainForm>("MainForm") {}
  // A main window with the name Name() answers and the title Text() answers (the default
  // one is named "MainForm").
  explicit BasicMainForm(std::string name, std::string text = {})
      : BasicFormOf<MainForm>(std::move(name), std::move(text)) {}

  // The BasicMessageBar it holds, which drops every text; a host that shows them overrides it.
  IMainFormMessageBar& MessageBar() override { return messageBar_; }
  // The BasicStatusBar it holds: the progress is kept and nothing is drawn.
  IStatusBar& StatusBar() override { return statusBar_; }
  // The BasicToolTip it holds, which keeps nothing.
  IMainFormToolTip& ToolTip() override { return toolTip_; }
  bool CreatedShortcutBar() const override { return false; }
  // No shortcut bar: null.
  std::shared_ptr<IMainFormShortcutBar> ShortcutBar() override { return nullptr; }

  void OnCommand(const std::string&) override {}
  void OnCommandStatus(const std::string&, CommandStatus& status) override { status.SetEnabled(false); }
  bool OpenHyperLink(const std::string&) override { return false; }
  void SetHelpTopicControl(Control* control) override { helpTopicControl_ = control; }
  // The control SetHelpTopicControl named last (null: the main window's own).
  Control* HelpTopicControl() const { return helpTopicControl_; }
  void AddOpenFileProcessByIdle(const std::string&) override {}

 private:
  BasicMessageBar messageBar_;
  BasicStatusBar statusBar_;
  BasicToolTip toolTip_;
  Control* helpTopicControl_ = nullptr;
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
