#pragma once
// Forwards to the shortcut bar of the host window. Needs the host window and its shortcut bar:
// std::logic_error when either does not exist yet.

#include <memory>
#include <optional>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Application {

class ShortcutBar {
 public:
  ShortcutBar() = delete;

  // Adds an item to the bar that runs command with argument, shown as name (none: the
  // bar's choice) in group (none: no group) with the store's icon imageKey.
  static void AddItem(const std::string& command, const std::optional<std::string>& argument,
                      const std::optional<std::string>& name, const std::optional<std::string>& group,
                      const std::string& imageKey);
  // Named after the command's entry in CommandInfos() (no name without one), no group, the
  // command as image key.
  static void AddItem(const std::string& command, const std::optional<std::string>& argument);
  // AddItem(command, no argument): named after the command's entry, the command as image key.
  static void AddItem(const std::string& command);
  // As AddItem, but through the bar's dialog, where the user sees the new item first;
  // isUserParts is passed to the bar, which decides what it changes.
  static void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                const std::optional<std::string>& name, const std::optional<std::string>& group,
                                const std::string& imageKey, bool isUserParts);
  // Adds an item through the bar's dialog with image as its picture instead of a stored
  // icon; isPaperEntity is passed to the bar. The answer is the bar's.
  static bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                                    bool isPaperEntity, const std::optional<std::string>& name,
                                    const std::optional<std::string>& group, std::shared_ptr<Tools::Bitmap> image);
  // Gives the bar a picture of the user's own under imageKey, for items that name that key.
  static void AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image);
  // The file name the bar proposes for a new shortcut library.
  static std::string GetNewLibraryFilename();
  // True while the bar has unsaved edits (it is saved only then).
  static bool EditShortcut();
  // Asks the bar to start sharing its items, once passed on as given; the answer is the
  // bar's.
  static bool SharingStart(bool once);
  // Asks the bar to end sharing; the answer is the bar's.
  static bool SharingEnd();
};

}  // namespace Halvex::Application
