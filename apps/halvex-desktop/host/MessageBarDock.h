#pragma once
// The message bar: a dock listing every message with its level, coloured by level, the
// newest kept in view. Lines can be selected and copied (Ctrl+C or the context menu). Any
// thread may report: a message from another thread is queued to the window's thread.

#include <QDockWidget>
#include <QListWidget>
#include <atomic>
#include <string>
#include <vector>

#include "halvex/tools/host/IMainFormMessageBar.h"

namespace Halvex::Desktop {

enum class MessageLevel { Error, Warning, Information, Normal, Debug };

const char* LevelName(MessageLevel level);

class MessageBarDock final : public QDockWidget, public Tools::IMainFormMessageBar {
  Q_OBJECT
 public:
  explicit MessageBarDock(QWidget* parent);

  void Error(const std::string& text) override { Add(MessageLevel::Error, text, true); }
  void Warning(const std::string& text) override { Add(MessageLevel::Warning, text, true); }
  void Information(const std::string& text, bool showBar) override { Add(MessageLevel::Information, text, showBar); }
  void Normal(const std::string& text) override { Add(MessageLevel::Normal, text, false); }
  void Debug(const std::string& text) override { Add(MessageLevel::Debug, text, false); }

  struct Entry {
    MessageLevel Level;
    std::string Text;
  };
  // What the bar lists, oldest first.
  std::vector<Entry> Entries() const;
  QListWidget& List() { return *list_; }
  // The selected lines (all when none is selected) as text, one "Level: text" a line.
  QString SelectedText() const;
  void CopySelection() const;

 signals:
  void MessageAdded();

 private:
  void Add(MessageLevel level, const std::string& text, bool bringIntoView);
  void AddHere(MessageLevel level, const QString& text, bool bringIntoView);

  QListWidget* list_;
  std::atomic<int> queued_ = 0;
};

}  // namespace Halvex::Desktop
