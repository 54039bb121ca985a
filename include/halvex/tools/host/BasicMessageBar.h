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
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Information(const std::string&, bool) override {}
  void Normal(const std::string&) override {}
  void Debug(const std::string&) override {}
};

class BasicToolTip : public IMainFormToolTip {
 public:
  void Set(Control&, const std::string&, int) override {}
  void Set(Control&, const std::string&, const std::string&, int) override {}
  void SetByCommand(Control&, const std::string&, int) override {}
  void SetByCommand(Control&, const std::string&, int, bool) override {}
};

class BasicShortcutBar : public IMainFormShortcutBar {
 public:
  void AddItem(const std::string&, const std::optional<std::string>&, const std::optional<std::string>&,
               const std::optional<std::string>&, const std::string&, const std::optional<std::string>&) override {}
  void AddItemWithDialog(const std::string&, const std::optional<std::string>&, const std::optional<std::string>&,
                         const std::optional<std::string>&, const std::string&, bool) override {}
  // The copy is made through a dialog nobody can answer: not added.
  bool AddItemWithDialogCopy(const std::string&, const std::optional<std::string>&, bool,
                             const std::optional<std::string>&, const std::optional<std::string>&,
                             std::shared_ptr<Bitmap>) override {
    return false;
  }
  void AddUserImages(const std::string&, std::shared_ptr<Bitmap>) override {}
  // No library file is made: no name.
  std::string GetNewLibraryFilename() override { return {}; }
  bool EditShortcut() const override { return false; }
  // Nothing is shared, so starting and ending succeed at once.
  bool SharingStart(bool) override { return true; }
  bool SharingEnd() override { return true; }
  void Save() override {}
};

}  // namespace Halvex::Tools
