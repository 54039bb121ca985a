/*
 * Lists reported messages in a dock and hands them out again as entries or as text for the
 * clipboard. Add decides whether a message goes to the list at once or through the event queue,
 * and AddHere, which runs on the window's thread, builds the line. Each line carries its level and
 * bare text as item data, so Entries reads these back without parsing the shown text, while
 * SelectedText takes the line as displayed.
 */
#include "host/MessageBarDock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMetaObject>
#include <QThread>

#include "host/QtConvert.h"

namespace Halvex::Desktop {
namespace {

// Roles from Qt::UserRole upwards are free for the application, so these do not clash with the
// roles Qt uses for drawing.
constexpr int LevelRole = Qt::UserRole + 1;
constexpr int TextRole = Qt::UserRole + 2;

QColor ColourOf(MessageLevel level) {
  switch (level) {
    case MessageLevel::Error: return QColor(0xB0, 0x10, 0x10);
    case MessageLevel::Warning: return QColor(0x9A, 0x5B, 0x00);
    case MessageLevel::Information: return QColor(0x10, 0x50, 0xA0);
    case MessageLevel::Normal: return QColor(0x20, 0x20, 0x20);
    case MessageLevel::Debug: return QColor(0x70, 0x70, 0x70);
  }
  // Reached only by a value outside the enumeration; the colour is then an invalid QColor.
  return {};
}

QColor BackgroundOf(MessageLevel level) {
  switch (level) {
    case MessageLevel::Error: return QColor(0xFD, 0xE8, 0xE8);
    case MessageLevel::Warning: return QColor(0xFF, 0xF4, 0xDC);
    default: return QColor(Qt::transparent);
  }
}

}  // namespace

const char* LevelName(MessageLevel level) {
  switch (level) {
    case MessageLevel::Error: return "Error";
    case MessageLevel::Warning: return "Warning";
    case MessageLevel::Information: return "Information";
    case MessageLevel::Normal: return "Normal";
    case MessageLevel::Debug: return "Debug";
  }
  return "";
}

MessageBarDock::MessageBarDock(QWidget* parent) : QDockWidget(tr("Messages"), parent), list_(new QListWidget(this)) {
  setObjectName("MessageBar");
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setWordWrap(true);
  // Wrapped lines differ in height, so the list has to measure each item by itself.
  list_->setUniformItemSizes(false);
  list_->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(tr("&Copy"), list_);
  copy->setShortcut(QKeySequence::Copy);
  // Ctrl+C acts only while the list has the focus, which leaves the key to other widgets of the
  // window.
  copy->setShortcutContext(Qt::WidgetShortcut);
  connect(copy, &QAction::triggered, this, [this] { CopySelection(); });
  list_->addAction(copy);
  auto* clear = new QAction(tr("C&lear"), list_);
  connect(clear, &QAction::triggered, list_, &QListWidget::clear);
  list_->addAction(clear);
  setWidget(list_);
}

void MessageBarDock::Add(MessageLevel level, const std::string& text, bool bringIntoView) {
  const QString line = Q(text);
  if (QThread::currentThread() == thread() && queued_ == 0) {
    AddHere(level, line, bringIntoView);
    return;
  }
  // The bar is called on the reporting thread: the widgets are touched on their own. While
  // messages of other threads wait in the queue, the window's own wait behind them, so the
  // bar keeps the order in which they were reported.
  ++queued_;
  // With this as receiver the call runs on the dock's thread, and Qt drops it if the dock is
  // destroyed first. Example: a worker queues A, so queued_ is 1; B from the window's thread then
  // queues behind it, and once both have run direct adding resumes.
  QMetaObject::invokeMethod(
      this,
      [this, level, line, bringIntoView] {
        // Lowered before AddHere emits MessageAdded, so a slot that reports another message counts
        // only those still waiting.
        --queued_;
        AddHere(level, line, bringIntoView);
      },
      Qt::QueuedConnection);
}

void MessageBarDock::AddHere(MessageLevel level, const QString& text, bool bringIntoView) {
  auto* item = new QListWidgetItem(QString("%1: %2").arg(tr(LevelName(level)), text));
  item->setData(LevelRole, static_cast<int>(level));
  item->setData(TextRole, text);
  item->setForeground(ColourOf(level));
  item->setBackground(BackgroundOf(level));
  if (level == MessageLevel::Error) {
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
  }
  list_->addItem(item);
  list_->scrollToItem(item);
  if (bringIntoView) {
    show();
    raise();
  }
  emit MessageAdded();
}

std::vector<MessageBarDock::Entry> MessageBarDock::Entries() const {
  std::vector<Entry> entries;
  for (int i = 0; i < list_->count(); ++i) {
    const QListWidgetItem* item = list_->item(i);
    entries.push_back({static_cast<MessageLevel>(item->data(LevelRole).toInt()), S(item->data(TextRole).toString())});
  }
  return entries;
}

// Rows are walked in list order because selectedItems promises no order; copied lines thus stay
// oldest first.
QString MessageBarDock::SelectedText() const {
  QStringList lines;
  const bool all = list_->selectedItems().isEmpty();
  for (int i = 0; i < list_->count(); ++i)
    if (all || list_->item(i)->isSelected()) lines << list_->item(i)->text();
  return lines.join('\n');
}

void MessageBarDock::CopySelection() const { QApplication::clipboard()->setText(SelectedText()); }

}  // namespace Halvex::Desktop
