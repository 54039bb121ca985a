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
  virtual void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                 const std::optional<std::string>& name, const std::optional<std::string>& group,
                                 const std::string& imageKey, bool isUserParts) = 0;
  virtual bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                                     bool isPaperEntity, const std::optional<std::string>& name,
                                     const std::optional<std::string>& group, std::shared_ptr<Bitmap> image) = 0;
  virtual void AddUserImages(const std::string& imageKey, std::shared_ptr<Bitmap> image) = 0;
  virtual std::string GetNewLibraryFilename() = 0;
  // True while the bar has unsaved edits; it is saved only then.
  virtual bool EditShortcut() const = 0;
  virtual bool SharingStart(bool once) = 0;
  virtual bool SharingEnd() = 0;
  virtual void Save() = 0;
};

}  // namespace Halvex::Tools
