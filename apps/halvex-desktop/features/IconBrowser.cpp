/*
 * Fills one tab per resolution with the stored icons and the ones the library draws. For each DPI
 * in Resolutions the constructor first sets the device DPI, then CellsAt collects the pictures and
 * each becomes a list item on a page made by Page. The device DPI is shared by the whole program,
 * so the caller's value is put back after the last tab. ShowResolution later finds a tab by the
 * object name Page gave it.
 */
#include "features/IconBrowser.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <memory>

#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/Images.h"
#include "host/QtConvert.h"
#include "host/ScreenDpi.h"

namespace Halvex::Desktop {
namespace App = Halvex::Application;

namespace {

using Image = std::shared_ptr<Tools::Bitmap>;

// Picture is null when the store gave no icon for the key; Drawn only selects the wording of the
// tool tip.
struct Cell {
  QString Name;
  Image Picture;
  bool Drawn;
};

std::vector<Cell> CellsAt(uint32_t dpi, const std::vector<std::string>& keys) {
  std::vector<Cell> cells;
  for (const std::string& key : keys) cells.push_back({Q(key), App::Images::GetIcon(dpi, 16, key), false});
  // The drawn icons take their size from the device DPI, which the caller set to dpi.
  for (uint32_t col = 1; col <= 8; ++col)
    cells.push_back({QString("layercolor(%1)").arg(col), App::GeneratedIcons::GetColorIcon(col), true});
  // The mask drops the alpha byte from the label: 0xFF3366CC is shown as #3366cc.
  for (uint32_t col : {0xFF3366CCu, 0xFFCC3333u})
    cells.push_back({QString("layouttab(#%1)").arg(col & 0xFFFFFF, 6, 16, QChar('0')), App::GeneratedIcons::GetLayoutIcon(col), true});
  for (uint32_t col : {0xFFE0A020u, 0xFF2080E0u})
    cells.push_back({QString("folder(#%1)").arg(col & 0xFFFFFF, 6, 16, QChar('0')), App::GeneratedIcons::GetFolderIcon(col), true});
  const std::pair<App::CheckState, const char*> states[] = {{App::CheckState::Unchecked, "unchecked"},
                                                            {App::CheckState::Checked, "checked"},
                                                            {App::CheckState::Indeterminate, "indeterminate"}};
  for (const auto& [state, name] : states)
    cells.push_back({QString("checkbox(%1)").arg(name), App::GeneratedIcons::GetCheckBoxIcon(state), true});
  return cells;
}

}  // namespace

std::vector<std::string> StoredIconKeys() { return App::Images::GetIconKeys(); }

IconBrowser::IconBrowser(QWidget* parent, uint32_t currentDpi)
    : DesktopDialog("IconBrowser", tr("Icons"), parent), tabs_(new QTabWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(tr("Every stored icon and every icon the library draws, at 16 logical pixels, as the "
                             "library makes them for each screen resolution."),
                          this);
  note->setWordWrap(true);
  layout->addWidget(note);
  layout->addWidget(tabs_, 1);
  const std::vector<std::string> keys = StoredIconKeys();
  for (uint32_t dpi : Resolutions) {
    ApplyDeviceDpi(dpi);
    QListWidget* page = Page(dpi);
    int missing = 0;
    for (const Cell& cell : CellsAt(dpi, keys)) {
      auto* item = new QListWidgetItem(cell.Name, page);
      // Adding 48 before dividing by 96 rounds to the nearest pixel: 16 logical pixels are 20 at
      // 120 DPI and 32 at 192. The 34 more leave room for the name below the icon.
      item->setSizeHint(QSize(112, static_cast<int>((16 * dpi + 48) / 96) + 34));
      if (!cell.Picture) {
        ++missing;
        // A missing icon keeps its item, without a picture, and is counted in the tab's title.
        item->setText(cell.Name + tr(" (missing)"));
        continue;
      }
      QPixmap pixmap = QPixmap::fromImage(ToQImage(*cell.Picture));
      // With the page's ratio set, the pixmap is shown pixel for pixel: 32 pixels at ratio 2 take
      // 16 logical ones.
      pixmap.setDevicePixelRatio(page->devicePixelRatioF());
      item->setIcon(QIcon(pixmap));
      // The size in real pixels, not divided by the ratio.
      item->setData(Qt::UserRole, QSize(cell.Picture->Width(), cell.Picture->Height()));
      item->setToolTip(QString("%1: %2 x %3 pixels (%4)")
                           .arg(cell.Name)
                           .arg(cell.Picture->Width())
                           .arg(cell.Picture->Height())
                           .arg(cell.Drawn ? tr("drawn by the library") : tr("from the icon store")));
    }
    tabs_->addTab(page, missing ? tr("%1 DPI (%2 missing)").arg(dpi).arg(missing) : tr("%1 DPI").arg(dpi));
  }
  // Must follow the loop, which leaves the device DPI at the last resolution, 192.
  ApplyDeviceDpi(currentDpi);
  resize(780, 520);
}

QListWidget* IconBrowser::Page(uint32_t dpi) {
  auto* page = new QListWidget(this);
  page->setObjectName(QString("Icons%1").arg(dpi));
  page->setViewMode(QListView::IconMode);
  page->setResizeMode(QListView::Adjust);
  page->setMovement(QListView::Static);
  page->setWordWrap(true);
  const int pixels = static_cast<int>((16 * dpi + 48) / 96);
  const qreal ratio = page->devicePixelRatioF();
  // Icon sizes are in logical pixels, so the real size is divided by the ratio: 24 pixels at ratio
  // 2 give 12.
  page->setIconSize(QSize(static_cast<int>(pixels / ratio), static_cast<int>(pixels / ratio)));
  page->setSpacing(6);
  page->setUniformItemSizes(true);
  return page;
}

// A dpi without a tab leaves the current tab as it is.
void IconBrowser::ShowResolution(uint32_t dpi) {
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->widget(i)->objectName() == QString("Icons%1").arg(dpi)) {
      tabs_->setCurrentIndex(i);
      // From the first icon, whatever the list was scrolled to while it was laid out.
      if (auto* page = qobject_cast<QListWidget*>(tabs_->widget(i))) page->scrollToTop();
    }
}

}  // namespace Halvex::Desktop
