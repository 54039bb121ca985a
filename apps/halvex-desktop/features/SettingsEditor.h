#pragma once
// The settings editor: every key of the user's local settings grouped by class, each with an
// editor for its type from the settings schema (a check box, a number field kept to the
// key's range, a list of the choices, a text field), its default beside it, the keys that
// differ from their defaults marked and those the user's file sets shown. Reset puts the
// selected key (or all) back to its default. OK hands the values to the library; they are
// saved at shut-down.

#include <QTreeWidget>
#include <vector>

#include "features/SettingKeys.h"
#include "host/DesktopDialog.h"

class QPushButton;

namespace Halvex::Desktop {

class SettingsEditor final : public DesktopDialog {
 public:
  explicit SettingsEditor(QWidget* parent);

  // The keys with the values now in the editors.
  const std::vector<EditableSetting>& Keys() const { return keys_; }
  // Sets a key's editor to text, as a user typing it would (false: no such key, or the text
  // does not fit the key's type, range or choices).
  bool SetValue(const std::string& key, const std::string& text);
  bool ResetKey(const std::string& key);
  void ResetAll();
  // OK: the values go to the library.
  void Apply();
  QTreeWidget& Tree() { return *tree_; }

 private:
  void Fill();
  QWidget* EditorFor(size_t index);
  void Changed(size_t index, const std::string& value);
  void Mark(size_t index);
  int IndexOf(const std::string& key) const;

  std::vector<EditableSetting> keys_;
  std::vector<QTreeWidgetItem*> items_;
  std::vector<QWidget*> editors_;
  QTreeWidget* tree_;
  QPushButton* reset_;
  bool filling_ = false;
};

}  // namespace Halvex::Desktop
