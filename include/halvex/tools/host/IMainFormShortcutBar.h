#pragma once
// The shortcut bar of the host's main window. Texts that may be absent are optional.

#include <memory>
#include <optional>
#include <string>

#include "halvex/tools/drawing/Bitmap.h"

namespace Halvex::Tools {

class IMainFormShortcutBar {
 public:
  virtual ~IMainFormShortcutBar() = default;

  // extra: a further text the bar accepts; the library always passes none.
  virtual void AddItem(const std::string& command, const std::optional<std::string>& argument,
                       const std::optional<std::string>& name, const std::optional<std::string>& group,
                       const std::string& imageKey, const std::optional<std::string>& extra) = 0;
  // Adds a shortcut for command (with its argument, name, group and image key) after letting
  // the user settle it in the bar's dialog; isUserParts: the command places a user part.
  // Called for ShortcutBar::AddItemWithDialog, arguments unchanged.
  virtual void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                 const std::optional<std::string>& name, const std::optional<std::string>& group,
                                 const std::string& imageKey, bool isUserParts) = 0;
  // Adds a shortcut for command through the bar's dialog, showing image (null: none) instead
  // of an image key; isPaperEntity: the command places a paper-space entity. True when the
  // shortcut was added; ShortcutBar::AddItemWithDialogCopy returns the answer unchanged.
  virtual bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                                     bool isPaperEntity, const std::optional<std::string>& name,
                                     const std::optional<std::string>& group, std::shared_ptr<Bitmap> image) = 0;
  // Registers image under imageKey, so shortcuts added with that key show it.
  virtual void AddUserImages(const std::string& imageKey, std::shared_ptr<Bitmap> image) = 0;
  // A file name for a new shortcut library, as the bar chooses it (empty: none).
  virtual std::string GetNewLibraryFilename() = 0;
  // True while the bar has unsaved edits; it is saved only then.
  virtual bool EditShortcut() const = 0;
  // Starts working on the shared shortcut library (once: for one edit only); true when the
  // bar could start, false otherwise.
  virtual bool SharingStart(bool once) = 0;
  // Ends the work begun by SharingStart; true when it ended cleanly.
  virtual bool SharingEnd() = 0;
  // Writes the bar's edits to its library. The library calls it at shut-down, only in the
  // shared library mode and only while EditShortcut() is true.
  virtual void Save() = 0;
};

}  // namespace Halvex::Tools
