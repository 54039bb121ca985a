/*
 * Answers message boxes and context menus on the terminal and registers the terminal's host
 * services. Show turns the button set into a list of choices, finds the default among them and
 * prints the box; then it either takes the default or asks until an answer fits.
 * InstallTerminalServices has to run before code that relies on these services.
 */
#include "terminal/TerminalServices.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <utility>

#include "halvex/tools/host/HostServices.h"
#include "terminal/Console.h"

namespace Halvex::Terminal {
namespace {

using Tools::DialogResult;

// One choice of a box. The user picks it by the first letter of its label, so labels within a set
// must be non-empty and start with different letters.
struct Button {
  DialogResult result;
  std::string label;
};

std::vector<Button> ButtonsOf(Tools::MessageBoxButtons buttons) {
  using B = Tools::MessageBoxButtons;
  switch (buttons) {
    case B::OKCancel: return {{DialogResult::OK, "OK"}, {DialogResult::Cancel, "Cancel"}};
    case B::AbortRetryIgnore:
      return {{DialogResult::Abort, "Abort"}, {DialogResult::Retry, "Retry"}, {DialogResult::Ignore, "Ignore"}};
    case B::YesNoCancel:
      return {{DialogResult::Yes, "Yes"}, {DialogResult::No, "No"}, {DialogResult::Cancel, "Cancel"}};
    case B::YesNo: return {{DialogResult::Yes, "Yes"}, {DialogResult::No, "No"}};
    case B::RetryCancel: return {{DialogResult::Retry, "Retry"}, {DialogResult::Cancel, "Cancel"}};
    case B::OK: break;
  }
  // Reached for OK and for a value outside the enumeration, so the list is never empty and
  // choices[preset] exists.
  return {{DialogResult::OK, "OK"}};
}

size_t DefaultIndex(Tools::MessageBoxDefaultButton button, size_t count) {
  size_t index = 0;
  if (button == Tools::MessageBoxDefaultButton::Button2) index = 1;
  if (button == Tools::MessageBoxDefaultButton::Button3) index = 2;
  // A default beyond the last button falls back to the first: Button3 on a Yes/No box gives index
  // 0.
  return index < count ? index : 0;
}

Tone ToneOf(Tools::MessageBoxIcon icon) {
  switch (icon) {
    case Tools::MessageBoxIcon::Error: return Tone::Error;
    case Tools::MessageBoxIcon::Warning: return Tone::Warning;
    case Tools::MessageBoxIcon::Information:
    case Tools::MessageBoxIcon::Question: return Tone::Information;
    default: return Tone::Plain;
  }
}

}  // namespace

DialogResult TerminalMessageBox::Show(Tools::IWin32Window*, const std::string& text, const std::string& caption,
                                      Tools::MessageBoxButtons buttons, Tools::MessageBoxIcon icon,
                                      Tools::MessageBoxDefaultButton defaultButton, Tools::MessageBoxOptions) {
  const std::vector<Button> choices = ButtonsOf(buttons);
  const size_t preset = DefaultIndex(defaultButton, choices.size());
  Console::Line(ToneOf(icon), "  ┌ " + (caption.empty() ? std::string("Message") : caption));
  Console::Line("  │ " + text);
  std::string prompt = "  └ ";
  for (size_t i = 0; i < choices.size(); ++i) {
    if (i) prompt += " / ";
    prompt += i == preset ? "[" + choices[i].label + "]" : choices[i].label;
  }
  // Asking needs both ends: a redirected output would hide the question, and a redirected input
  // would have its data read as the answer.
  if (!Console::InputIsTerminal() || !Console::OutputIsTerminal()) {
    Console::Line(prompt + "  -> " + choices[preset].label + " (not a terminal: the default button)");
    return choices[preset].result;
  }
  for (;;) {
    std::cout << prompt << "? " << std::flush;
    std::string answer;
    // End of input counts as the default; otherwise the loop would keep asking with nothing left
    // to read.
    if (!std::getline(std::cin, answer)) return choices[preset].result;
    while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.back()))) answer.pop_back();
    if (answer.empty()) return choices[preset].result;
    // Compares first letters without regard to case, so "n", "N" and "nope" all pick No. Any other
    // start, a leading blank included, matches nothing and the prompt comes again.
    for (const Button& choice : choices)
      if (std::tolower(static_cast<unsigned char>(answer[0])) ==
          std::tolower(static_cast<unsigned char>(choice.label[0])))
        return choice.result;
  }
}

void TerminalContextMenu::ShowAt(const Tools::Point& screenPosition, Tools::ToolStripDropDownDirection) {
  Console::Line(Tone::Dim, "  [menu \"" + name_ + "\" at " + std::to_string(screenPosition.X) + "," +
                               std::to_string(screenPosition.Y) + "]");
}

// Builds new objects on each call, so state held by an earlier set is not carried over.
void InstallTerminalServices() {
  Tools::HostServices::SetMessageBox(std::make_shared<TerminalMessageBox>());
  Tools::HostServices::SetCursor(std::make_shared<TerminalCursor>());
  Tools::HostServices::SetKeyboard(std::make_shared<TerminalKeyboard>());
  Tools::HostServices::SetWindowSystem(std::make_shared<TerminalWindowSystem>());
  Tools::HostServices::SetClipboard(std::make_shared<TerminalClipboard>());
  Tools::HostServices::SetGesture(std::make_shared<TerminalGestures>());
}

void RemoveTerminalServices() { Tools::HostServices::Clear(); }

}  // namespace Halvex::Terminal
