// The message box road: batch runs, the form registry's flag while a box is open, and the
// answer when no host box is installed.

#include "halvex/application/feedback/MessageBox.h"

#include <cstdio>
#include <memory>

#include "halvex/application/core/Info.h"
#include "halvex/application/core/MainWindow.h"
#include "halvex/tools/host/HostServices.h"

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Application {
namespace {

using Tools::DialogResult;
using Tools::MessageBoxButtons;
using Tools::MessageBoxDefaultButton;
using Tools::MessageBoxIcon;
using Tools::MessageBoxOptions;

// Raises the registry's flag for the time a box is open and puts back what it was, so a box
// opened while another is open leaves the flag up for the outer one, also when the host's
// box throws.
class OpenBoxFlag {
 public:
  // Holds a share of the registry so that it still exists when the destructor writes the flag
  // back. Without a registry the guard does nothing.
  explicit OpenBoxFlag(std::shared_ptr<Tools::FormManager> registry) : registry_(std::move(registry)) {
    if (!registry_) return;
    // Must be read before the flag is raised. With two nested boxes the outer guard saves false
    // and the inner one true; closing the inner box writes true, closing the outer one false.
    previous_ = registry_->ShowMessageBox;
    registry_->ShowMessageBox = true;
  }
  ~OpenBoxFlag() {
    if (registry_) registry_->ShowMessageBox = previous_;
  }
  // A copy would write the saved value back a second time, possibly while another box is open.
  OpenBoxFlag(const OpenBoxFlag&) = delete;
  OpenBoxFlag& operator=(const OpenBoxFlag&) = delete;

 private:
  std::shared_ptr<Tools::FormManager> registry_;
  bool previous_ = false;
};

// Both the fixed boxes and the Show overloads end here. The batch check comes before the host is
// looked up, so an installed host is not called in a batch run.
DialogResult ShowBox(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                     MessageBoxButtons buttons, MessageBoxIcon icon, MessageBoxDefaultButton defaultButton,
                     MessageBoxOptions options) {
  // Cancel comes back even when the buttons offer no Cancel, as with YesNo. A caller must
  // therefore test for the answer it needs and not take "anything but No" as a yes.
  if (Info::RunModeIsBatch()) return DialogResult::Cancel;
  // This share keeps the host alive while its box is open, even if another host is installed
  // meanwhile.
  const std::shared_ptr<Tools::MessageBoxHost> host = Tools::HostServices::MessageBox();
  if (!host) {
    // Nobody can answer: keep the text where a developer or a log sees it, decide nothing.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    return DialogResult::Cancel;
  }
  // Raised only once there is a host to show the box, and put back when the function returns.
  const OpenBoxFlag flag(FormManager());
  return host->Show(owner, text, caption, buttons, icon, defaultButton, options);
}

// Shared by the boxes with a fixed icon and buttons: no owner, no options, and the first button as
// default, which is Yes for YesNo and Retry for RetryCancel.
DialogResult Fixed(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                   MessageBoxIcon icon) {
  return ShowBox(nullptr, text, caption, buttons, icon, MessageBoxDefaultButton::Button1, MessageBoxOptions::None);
}

// A product without a short name gives an empty caption.
std::string ProductCaption() { return Info::ProductShortName().value_or(std::string()); }

}  // namespace

void MessageBox::ShowError(const std::string& text) { ShowError(text, ProductCaption()); }
void MessageBox::ShowError(const std::string& text, const std::string& caption) {
  // The answer is dropped, as OK is the only button. In a batch run the text leaves no trace, not
  // even on stderr.
  Fixed(text, caption, MessageBoxButtons::OK, MessageBoxIcon::Error);
}
void MessageBox::ShowWarning(const std::string& text) { ShowWarning(text, ProductCaption()); }
void MessageBox::ShowWarning(const std::string& text, const std::string& caption) {
  Fixed(text, caption, MessageBoxButtons::OK, MessageBoxIcon::Warning);
}
DialogResult MessageBox::ShowWarningYesNo(const std::string& text, const std::string& caption) {
  return Fixed(text, caption, MessageBoxButtons::YesNo, MessageBoxIcon::Warning);
}
DialogResult MessageBox::ShowWarningRetryCancel(const std::string& text, const std::string& caption) {
  // Cancel can also mean that no box was shown, so a loop that repeats on Retry ends in a batch
  // run instead of spinning.
  return Fixed(text, caption, MessageBoxButtons::RetryCancel, MessageBoxIcon::Warning);
}
void MessageBox::ShowInformation(const std::string& text) { ShowInformation(text, ProductCaption()); }
void MessageBox::ShowInformation(const std::string& text, const std::string& caption) {
  Fixed(text, caption, MessageBoxButtons::OK, MessageBoxIcon::Information);
}
DialogResult MessageBox::ShowInformationYesNo(const std::string& text, const std::string& caption) {
  return Fixed(text, caption, MessageBoxButtons::YesNo, MessageBoxIcon::Information);
}
DialogResult MessageBox::ShowInformationYesNoCancel(const std::string& text, const std::string& caption) {
  // Here a Cancel chosen by the user and one given because nobody could be asked look the same.
  return Fixed(text, caption, MessageBoxButtons::YesNoCancel, MessageBoxIcon::Information);
}
DialogResult MessageBox::ShowQuestionYesNo(const std::string& text, const std::string& caption) {
  return Fixed(text, caption, MessageBoxButtons::YesNo, MessageBoxIcon::Question);
}
DialogResult MessageBox::ShowQuestionYesNoCancel(const std::string& text, const std::string& caption) {
  return Fixed(text, caption, MessageBoxButtons::YesNoCancel, MessageBoxIcon::Question);
}

// The overloads without an owner pass nullptr to the matching owner overload. The literal converts
// to a pointer in preference to a std::string, so the call does not land on the overload with text
// and caption.
DialogResult MessageBox::Show(const std::string& text) { return Show(nullptr, text); }
DialogResult MessageBox::Show(const std::string& text, const std::string& caption) {
  return Show(nullptr, text, caption);
}
DialogResult MessageBox::Show(const std::string& text, const std::string& caption, MessageBoxButtons buttons) {
  return Show(nullptr, text, caption, buttons);
}
DialogResult MessageBox::Show(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                              MessageBoxIcon icon) {
  return Show(nullptr, text, caption, buttons, icon);
}
DialogResult MessageBox::Show(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                              MessageBoxIcon icon, MessageBoxDefaultButton defaultButton) {
  return Show(nullptr, text, caption, buttons, icon, defaultButton);
}
DialogResult MessageBox::Show(const std::string& text, const std::string& caption, MessageBoxButtons buttons,
                              MessageBoxIcon icon, MessageBoxDefaultButton defaultButton, MessageBoxOptions options) {
  return Show(nullptr, text, caption, buttons, icon, defaultButton, options);
}
// From here each owner overload adds one default and calls the next longer one: empty caption, OK,
// no icon, first button, no options. Unlike ShowError with a text alone, the product name is not
// put in as caption.
DialogResult MessageBox::Show(Tools::IWin32Window* owner, const std::string& text) {
  return Show(owner, text, std::string());
}
DialogResult MessageBox::Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption) {
  return Show(owner, text, caption, MessageBoxButtons::OK);
}
DialogResult MessageBox::Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                              MessageBoxButtons buttons) {
  return Show(owner, text, caption, buttons, MessageBoxIcon::None);
}
DialogResult MessageBox::Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                              MessageBoxButtons buttons, MessageBoxIcon icon) {
  return Show(owner, text, caption, buttons, icon, MessageBoxDefaultButton::Button1);
}
DialogResult MessageBox::Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                              MessageBoxButtons buttons, MessageBoxIcon icon, MessageBoxDefaultButton defaultButton) {
  return Show(owner, text, caption, buttons, icon, defaultButton, MessageBoxOptions::None);
}
// The end of the chain, through which the other Show overloads pass. A rule for them belongs here;
// a rule that must also cover the fixed boxes belongs in ShowBox.
DialogResult MessageBox::Show(Tools::IWin32Window* owner, const std::string& text, const std::string& caption,
                              MessageBoxButtons buttons, MessageBoxIcon icon, MessageBoxDefaultButton defaultButton,
                              MessageBoxOptions options) {
  return ShowBox(owner, text, caption, buttons, icon, defaultButton, options);
}

// Tells whether there is a form registry, not whether a box would appear: a batch run or a missing
// host still prevents one, and ShowBox works without a registry.
bool MessageBox::Avaliable() { return FormManager() != nullptr; }

}  // namespace Halvex::Application

#include "halvex/Win32MacrosRestore.h"
