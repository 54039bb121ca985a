/*
 * Turns what the program tells its main window into lines on the terminal or into kept records.
 * Messages pass through Print, which counts them and writes them with Console::Line. Tool tips
 * land in a map and shortcut entries in a list, both readable through accessors. Host commands,
 * links and files to open are announced and not acted on.
 */
#include "terminal/TerminalMainForm.h"

#include "halvex/tools/host/CommandStatus.h"

namespace Halvex::Terminal {

std::map<std::string, int> TerminalMessageBar::Counts() const {
  // The copy is made under the lock, so the caller can walk it while other threads report.
  std::lock_guard guard(lock_);
  return counts_;
}

void TerminalMessageBar::Print(const std::string& level, Tone tone, const std::string& text) {
  {
    // Held for the count alone: Console::Line has its own lock, so a slow terminal does not hold
    // up Counts.
    std::lock_guard guard(lock_);
    ++counts_[level];
  }
  std::string tag = level;
  // Pads to the 11 letters of "information", the longest level, so the texts line up: "error" gets
  // six blanks.
  tag.resize(11, ' ');
  Console::Line(Console::Paint(tone, "  " + tag) + " " + text);
}

void TerminalMessageBar::Error(const std::string& text) { Print("error", Tone::Error, text); }
void TerminalMessageBar::Warning(const std::string& text) { Print("warning", Tone::Warning, text); }
void TerminalMessageBar::Information(const std::string& text, bool) {
  Print("information", Tone::Information, text);
}
void TerminalMessageBar::Normal(const std::string& text) { Print("normal", Tone::Plain, text); }
void TerminalMessageBar::Debug(const std::string& text) { Print("debug", Tone::Debug, text); }

void TerminalToolTip::Set(Tools::Control& control, const std::string& toolTipInfoID, int) {
  // Keyed by name: a later tip for the same control replaces the earlier one, and controls sharing
  // a name share one entry.
  tips_[control.Name()] = toolTipInfoID;
}
void TerminalToolTip::Set(Tools::Control& control, const std::string& title, const std::string& text, int) {
  tips_[control.Name()] = title + ": " + text;
}
void TerminalToolTip::SetByCommand(Tools::Control& control, const std::string& commandID, int) {
  tips_[control.Name()] = commandID;
}
void TerminalToolTip::SetByCommand(Tools::Control& control, const std::string& commandID, int, bool) {
  tips_[control.Name()] = commandID;
}

void TerminalShortcutBar::AddItem(const std::string& command, const std::optional<std::string>& argument,
                                  const std::optional<std::string>& name, const std::optional<std::string>&,
                                  const std::string&, const std::optional<std::string>&) {
  // A given name wins over the command, even an empty one. Command "open" with argument "a.txt"
  // and no name is kept as "open (a.txt)"; repeated entries are not merged.
  items_.push_back(name.value_or(command) + (argument ? " (" + *argument + ")" : ""));
}
void TerminalShortcutBar::AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                            const std::optional<std::string>& name,
                                            const std::optional<std::string>& group, const std::string& imageKey,
                                            bool) {
  AddItem(command, argument, name, group, imageKey, std::nullopt);
}
bool TerminalShortcutBar::AddItemWithDialogCopy(const std::string& command,
                                                const std::optional<std::string>& argument, bool,
                                                const std::optional<std::string>& name,
                                                const std::optional<std::string>& group,
                                                std::shared_ptr<Tools::Bitmap>) {
  AddItem(command, argument, name, group, "", std::nullopt);
  return true;
}
void TerminalShortcutBar::AddUserImages(const std::string&, std::shared_ptr<Tools::Bitmap>) {}
// Counts up before use, so the first name is Library1, then Library2.
std::string TerminalShortcutBar::GetNewLibraryFilename() { return "Library" + std::to_string(++libraries_); }

// The shortcut bar is created here and not replaced later, so Shortcuts can dereference it without
// a check.
TerminalMainForm::TerminalMainForm()
    : TerminalFormOf<Tools::BasicMainForm>("MainForm", "halvex", 1), shortcutBar_(std::make_shared<TerminalShortcutBar>()) {}

void TerminalMainForm::OnCommand(const std::string& command) {
  Console::Line(Tone::Dim, "  [host command] " + command);
}

void TerminalMainForm::OnCommandStatus(const std::string&, Tools::CommandStatus& status) { status.SetEnabled(false); }

bool TerminalMainForm::OpenHyperLink(const std::string& path) {
  Console::Line(Tone::Dim, "  [link] " + path);
  return false;
}

void TerminalMainForm::AddOpenFileProcessByIdle(const std::string& filename) {
  Console::Line(Tone::Dim, "  [open later] " + filename);
}

}  // namespace Halvex::Terminal
