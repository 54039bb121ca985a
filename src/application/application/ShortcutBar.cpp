/*
 * Passes shortcut calls on to the bar of the host window. Each call fetches the bar anew through
 * Bar(), so nothing is kept here between calls, and a call made before the window has its bar ends
 * in an exception instead of being dropped.
 */
#include "halvex/application/application/ShortcutBar.h"

#include <stdexcept>

#include "application/core/HostWindow.h"
#include "halvex/application/core/ReferenceData.h"

namespace Halvex::Application {
namespace {

// The callers use the reference within one statement and do not store it, since the bar belongs to
// the host window.
Tools::IMainFormShortcutBar& Bar() {
  const auto bar = Detail::RequireMainForm().ShortcutBar();
  if (!bar) throw std::logic_error("The host window has no shortcut bar yet");
  return *bar;
}

}  // namespace

void ShortcutBar::AddItem(const std::string& command, const std::optional<std::string>& argument,
                          const std::optional<std::string>& name, const std::optional<std::string>& group,
                          const std::string& imageKey) {
  Bar().AddItem(command, argument, name, group, imageKey, std::nullopt);
}

// Takes the display name from the command infos and uses the command itself as the image key. When
// the infos are not there or do not know the command, the item is still added, with no name.
void ShortcutBar::AddItem(const std::string& command, const std::optional<std::string>& argument) {
  std::optional<std::string> name;
  if (const auto commands = CommandInfos())
    if (const auto info = commands->Item(command)) name = info->Name;
  Bar().AddItem(command, argument, name, std::nullopt, command, std::nullopt);
}

// Goes through the form above, so the name lookup applies here too.
void ShortcutBar::AddItem(const std::string& command) { AddItem(command, std::nullopt); }

// The name is passed on as given; unlike the short AddItem forms, a missing one is not looked up.
void ShortcutBar::AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                    const std::optional<std::string>& name, const std::optional<std::string>& group,
                                    const std::string& imageKey, bool isUserParts) {
  Bar().AddItemWithDialog(command, argument, name, group, imageKey, isUserParts);
}

bool ShortcutBar::AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                                        bool isPaperEntity, const std::optional<std::string>& name,
                                        const std::optional<std::string>& group, std::shared_ptr<Tools::Bitmap> image) {
  return Bar().AddItemWithDialogCopy(command, argument, isPaperEntity, name, group, std::move(image));
}

void ShortcutBar::AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image) {
  Bar().AddUserImages(imageKey, std::move(image));
}

std::string ShortcutBar::GetNewLibraryFilename() { return Bar().GetNewLibraryFilename(); }
// Terminate asks the bar the same question to decide whether to save it, but checks first that
// there is a bar; this call throws without one.
bool ShortcutBar::EditShortcut() { return Bar().EditShortcut(); }
bool ShortcutBar::SharingStart(bool once) { return Bar().SharingStart(once); }
bool ShortcutBar::SharingEnd() { return Bar().SharingEnd(); }

}  // namespace Halvex::Application
