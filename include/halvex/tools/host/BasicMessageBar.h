#pragma once
// Starter kit: a message bar, a tool tip and a shortcut bar that show nothing. The message bar
// drops every text (a host overrides the levels it shows); the tool tip keeps nothing; the
// shortcut bar has no items, is never edited and refuses what needs a user (a copy made
// through its dialog), so the library never saves it.

#include <memory>
#include <optional>
#include <string>

#include "halvex/tools/host/IMainFormMessageBar.h"
#include "halvex/tools/host/IMainFormShortcutBar.h"
#include "halvex/tools/host/IMainFormToolTip.h"

namespace Halvex::Tools {

class BasicMessageBar : public IMainFormMessageBar {
 public:
  // Dropped; a host overrides each level it shows.
  void Error(const std::string&) override {}
  // Dropped.
  void Warning(const std::string&) override {}
  void Information(const std::string&, bool) override {}
  // Dropped.
  void Normal(const std::string&) override {}
  // Dropped.
  void Debug(const std::string&) override {}
};

// A tool tip that keeps nothing: the texts set on controls are dropped.
class BasicToolTip : public IMainFormToolTip {
 public:
  // Dropped.
  void Set(Control&, const std::string&, int) override {}
  // Dropped.
  void Set(Control&, const std::string&, const std::string&, int) override {}
  // Dropped.
  void SetByCommand(Control&, const std::string&, int) override {}
  // Dropped.
  void SetByCommand(Control&, const std::string&, int, bool) override {}
};

// A shortcut bar with no items, never edited: items and images given to it are dropped.
class BasicShortcutBar : public IMainFormShortcutBar {
 public:
  void AddItem(const std::string&, const std::optional<std::string>&, const std::optional<std::string>&,
               const std::optional<std::string>&, const std::string&, const std::optional<std::string>&) override {}
  // No dialog is shown and nothing is added.
  void AddItemWithDialog(const std::string&, const std::optional<std::string>&, const std::optional<std::string>&,
                         const std::optional<std::string>&, const std::string&, bool) override {}
  // The copy is made through a dialog nobody can answer: not added.
  bool AddItemWithDialogCopy(const std::string&, const std::optional<std::string>&, bool,
                             const std::optional<std::string>&, const std::optional<std::string>&,
                             std::shared_ptr<Bitmap>) override {
    return false;
  }
  // Dropped.
  void AddUserImages(const std::string&, std::shared_ptr<Bitmap>) override {}
  // No library file is made: no name.
  std::string GetNewLibraryFilename() override { return {}; }
  bool EditShortcut() const override { return false; }
  // Nothing is shared, so starting and ending succeed at once.
  bool SharingStart(bool) override { return true; }
  // Nothing is shared: true at once.
  bool SharingEnd() override { return true; }
  // Never edited, so nothing to save: does nothing.
  void Save() override {}
};

}  // namespace Halvex::Tools
