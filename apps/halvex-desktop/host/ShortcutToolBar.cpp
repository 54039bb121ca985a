/*
 * Fills a Qt tool bar with command shortcuts, runs them through a callback and writes them to an
 * XML file. The Add variants of the interface all end in Add, which creates the action, records an
 * Item for it and marks the bar as edited until Save. The items are the shared state: IconOf picks
 * the picture for one, and a new user image or a new DPI walks them to renew their icons. A
 * sharing count is kept apart from all this.
 */
#include "host/ShortcutToolBar.h"

#include <QAction>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <filesystem>

#include "halvex/application/files/Directories.h"
#include "halvex/application/images/Images.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"
#include "host/DesktopToolTip.h"
#include "host/QtConvert.h"

namespace Halvex::Desktop {
namespace {

// The tool bar's icons are 16 logical pixels.
constexpr int32_t IconSize = 16;

// Makes text fit for an XML attribute in double quotes, so the apostrophe can stay as it is.
// Working byte by byte does not harm UTF-8, whose multi-byte characters contain no ASCII bytes.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

// The bar is only referenced and has to outlive this object's use of it. The actions added later
// capture this object, so it must exist as long as they can be triggered.
ShortcutToolBar::ShortcutToolBar(QToolBar& bar,
                                 std::function<void(const std::string&, const std::optional<std::string>&)> run)
    : bar_(bar), run_(std::move(run)) {
  bar_.setObjectName("ShortcutBar");
  bar_.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
}

// The item's own image comes first, then a user image under its key, then the icon store at the
// current DPI. If none is found the icon is empty and the button shows only its text.
QIcon ShortcutToolBar::IconOf(const Item& item) const {
  std::shared_ptr<Tools::Bitmap> image = item.Image;
  if (!image) {
    const auto user = userImages_.find(item.ImageKey);
    image = user != userImages_.end() ? user->second : Application::Images::GetIcon(dpi_, IconSize, item.ImageKey);
  }
  if (!image) return {};
  QPixmap pixmap = QPixmap::fromImage(ToQImage(*image));
  // The icon store answers device pixels: tell Qt so it does not scale them again.
  pixmap.setDevicePixelRatio(bar_.devicePixelRatioF());
  return QIcon(pixmap);
}

void ShortcutToolBar::Add(const std::string& command, const std::optional<std::string>& argument,
                          const std::optional<std::string>& name, const std::optional<std::string>& group,
                          const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image) {
  // Only the first item of a group brings a separator; an absent or empty group brings none.
  if (group && !group->empty() && !groups_.count(*group)) groups_[*group] = bar_.addSeparator();
  auto* action = new QAction(Q(name.value_or(command)), &bar_);
  action->setObjectName(Q(command));
  action->setToolTip(Q(DesktopToolTip::CommandTip(command, true)));
  QObject::connect(action, &QAction::triggered, &bar_, [this, command, argument] { run_(command, argument); });
  // An empty image key becomes the command, so an image registered under the command's name is
  // found. The item is stored before IconOf is called on it, because image has been moved into it.
  items_.push_back({command, argument, imageKey.empty() ? command : imageKey, std::move(image), action});
  action->setIcon(IconOf(items_.back()));
  bar_.addAction(action);
  edited_ = true;
}

void ShortcutToolBar::AddItem(const std::string& command, const std::optional<std::string>& argument,
                              const std::optional<std::string>& name, const std::optional<std::string>& group,
                              const std::string& imageKey, const std::optional<std::string>&) {
  Add(command, argument, name, group, imageKey, nullptr);
}

void ShortcutToolBar::AddItemWithDialog(const std::string& command, const std::optional<std::string>& argument,
                                        const std::optional<std::string>& name,
                                        const std::optional<std::string>& group, const std::string& imageKey,
                                        bool) {
  Add(command, argument, name, group, imageKey, nullptr);
}

bool ShortcutToolBar::AddItemWithDialogCopy(const std::string& command, const std::optional<std::string>& argument,
                                            bool, const std::optional<std::string>& name,
                                            const std::optional<std::string>& group,
                                            std::shared_ptr<Tools::Bitmap> image) {
  // The command serves as image key, which counts only when image is null.
  Add(command, argument, name, group, command, std::move(image));
  return true;
}

// Replaces an earlier image of the same key. Items with an image of their own keep showing it, as
// IconOf prefers that one.
void ShortcutToolBar::AddUserImages(const std::string& imageKey, std::shared_ptr<Tools::Bitmap> image) {
  userImages_[imageKey] = std::move(image);
  for (Item& item : items_)
    if (item.ImageKey == imageKey) item.Action->setIcon(IconOf(item));
}

std::string ShortcutToolBar::GetNewLibraryFilename() {
  // A name not taken yet in the user's data folder.
  const std::string folder = Application::Directories::LocalDataFiles();
  // Takes the lowest free number: with 1 and 2 present the answer ends in 3. The file is not
  // created here, so a second call before it is written gives the same name. The folder is joined
  // as it is and must end in a separator.
  for (int number = 1;; ++number) {
    const std::string path = folder + "ShortcutLibrary" + std::to_string(number) + ".xml";
    std::error_code ec;
    if (!std::filesystem::exists(OS::PathFromUtf8(path), ec)) return path;
  }
}

// Starts are counted, and each needs its own SharingEnd. With once set, the start is refused while
// another is open: after two plain starts it succeeds only when two ends have followed.
bool ShortcutToolBar::SharingStart(bool once) {
  if (once && sharing_ > 0) return false;
  ++sharing_;
  return true;
}

bool ShortcutToolBar::SharingEnd() {
  if (sharing_ == 0) return false;
  --sharing_;
  return true;
}

void ShortcutToolBar::Save() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ShortcutBar>\n";
  for (const Item& item : items_) {
    xml += "  <Item command=\"" + Escape(item.Command) + "\" image=\"" + Escape(item.ImageKey) + "\"";
    // Written only when present, which keeps a missing argument distinct from an empty one.
    if (item.Argument) xml += " argument=\"" + Escape(*item.Argument) + "\"";
    xml += " name=\"" + Escape(S(item.Action->text())) + "\" />\n";
  }
  xml += "</ShortcutBar>\n";
  OS::ReplaceFileContents(Application::Directories::LocalDataFiles() + "ShortcutBar.xml", xml);
  edited_ = false;
}

void ShortcutToolBar::SetDpi(uint32_t dpi) {
  dpi_ = dpi;
  // Adding 48, half of 96, rounds to the nearest pixel: 144 DPI gives (2304 + 48) / 96 = 24. Qt
  // expects logical pixels, so at a ratio of 1.5 the icon size is set to 16.
  const int pixels = static_cast<int>((IconSize * dpi + 48) / 96);
  const qreal ratio = bar_.devicePixelRatioF();
  bar_.setIconSize(QSize(static_cast<int>(pixels / ratio), static_cast<int>(pixels / ratio)));
  // Needs dpi_ to be set already, since IconOf asks the icon store for that resolution.
  for (Item& item : items_) item.Action->setIcon(IconOf(item));
}

}  // namespace Halvex::Desktop
