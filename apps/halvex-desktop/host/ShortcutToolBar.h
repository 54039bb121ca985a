#pragma once
// The shortcut bar as a tool bar: one button per item, its icon from the icon store at the
// window's DPI (or the picture the item was given), its tip the command's name and
// description. A press runs the command through the main window.

#include <QToolBar>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "halvex/tools/host/IMainFormShortcutBar.h"

namespace Halvex::Desktop {

class ShortcutToolBar final : public Tools::IMainFormShortcutBar {
 public:
  // run: what a press does with the item's command and argument.
  ShortcutToolBar(QToolBar& bar, std::function<void(const std::string&, const std::optional<std::string>&)> run);

  void AddItem(const std::string& command, const std::optional<std::string>& argument,
               const std::optional<std::string>& name, const std::optional<std::string>& group,
               const std::string& imageKey, const std::optional<std::string>& extra) override;
  void AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                         const std::optional<std::string>& name, const std::optional<std::string>& group,
                         const std::string& imageKey, bool isUserParts) override;
  bool AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                             bool isPaperEntity, const std::optional<std::string>& name,
                             const std::optional<std::string>& group, std::shared_ptr<Tools::Bitmap> image) override;
  void AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image) override;
  std::string GetNewLibraryFilename() override;
  bool EditShortcut() const override { return edited_; }
  bool SharingStart(bool once) override;
  bool SharingEnd() override;
  // Writes the items to "ShortcutBar.xml" in the user's data folder.
  void Save() override;

  // Fetches every icon again at dpi (a window moved to another screen).
  void SetDpi(uint32_t dpi);
  uint32_t Dpi() const { return dpi_; }
  QToolBar& Bar() { return bar_; }

 private:
  struct Item {
    std::string Command;
    std::optional<std::string> Argument;
    std::string ImageKey;
    std::shared_ptr<Tools::Bitmap> Image;  // a picture of its own, else the store's icon
    QAction* Action;
  };
  void Add(const std::string& command, const std::optional<std::string>& argument,
           const std::optional<std::string>& name, const std::optional<std::string>& group, const std::string& imageKey,
           std::shared_ptr<Tools::Bitmap> image);
  QIcon IconOf(const Item& item) const;

  QToolBar& bar_;
  std::function<void(const std::string&, const std::optional<std::string>&)> run_;
  std::vector<Item> items_;
  std::map<std::string, std::shared_ptr<Tools::Bitmap>> userImages_;
  std::map<std::string, QAction*> groups_;
  uint32_t dpi_ = 96;
  bool edited_ = false;
  int sharing_ = 0;
};

}  // namespace Halvex::Desktop
