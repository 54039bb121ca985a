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

  static void AddItem(const std::string& command, const std::optional<std::string>& argument,
                      const std::optional<std::string>& name, const std::optional<std::string>& group,
                      const std::string& imageKey);
  // Named after the command's entry in CommandInfos() (no name without one), no group, the
  // command as image key.
  static void AddItem(const std::string& command, const std::optional<std::string>& argument);
  static void AddItem(const std::string& command);
  static void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                const std::optional<std::string>& name, const std::optional<std::string>& group,
                                const std::string& imageKey, bool isUserParts);
  static bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                                    bool isPaperEntity, const std::optional<std::string>& name,
                                    const std::optional<std::string>& group, std::shared_ptr<Tools::Bitmap> image);
  static void AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image);
  static std::string GetNewLibraryFilename();
  static bool EditShortcut();
  static bool SharingStart(bool once);
  static bool SharingEnd();
};

}  // namespace Halvex::Application
