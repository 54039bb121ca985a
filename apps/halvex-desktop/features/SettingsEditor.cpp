#include "features/SettingsEditor.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <map>

#include "host/QtConvert.h"

namespace Halvex::Desktop {
namespace {

enum Column { KeyColumn, ValueColumn, DefaultColumn, StateColumn };

const char* TypeName(SettingType type) {
  switch (type) {
    case SettingType::Boolean: return "yes/no";
    case SettingType::Integer: return "integer";
    case SettingType::Decimal: return "decimal";
    case SettingType::Text: return "text";
  }
  return "";
}

// Decimals as the settings files write them: the shortest text that reads back the same.
std::string DecimalText(double value) {
  QString text = QString::number(value, 'g', 15);
  return S(text);
}

}  // namespace

SettingsEditor::SettingsEditor(QWidget* parent)
    : DesktopDialog("SettingsEditor", tr("Settings"), parent), tree_(new QTreeWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(tr("The user's local settings. Keys marked \u25CF differ from their defaults; the "
                             "values are saved when the program ends."),
                          this);
  note->setWordWrap(true);
  layout->addWidget(note);
  tree_->setColumnCount(4);
  tree_->setHeaderLabels({tr("Key"), tr("Value"), tr("Default"), QString()});
  tree_->setAlternatingRowColors(true);
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(KeyColumn, QHeaderView::Interactive);
  tree_->header()->setSectionResizeMode(ValueColumn, QHeaderView::Interactive);
  tree_->header()->setSectionResizeMode(DefaultColumn, QHeaderView::Stretch);
  tree_->header()->setSectionResizeMode(StateColumn, QHeaderView::ResizeToContents);
  tree_->setColumnWidth(KeyColumn, 330);
  tree_->setColumnWidth(ValueColumn, 200);
  layout->addWidget(tree_, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  reset_ = buttons->addButton(tr("&Reset to default"), QDialogButtonBox::ResetRole);
  QPushButton* resetAll = buttons->addButton(tr("Reset &all"), QDialogButtonBox::ResetRole);
  connect(reset_, &QPushButton::clicked, this, [this] {
    if (QTreeWidgetItem* item = tree_->currentItem()) ResetKey(S(item->data(KeyColumn, Qt::UserRole).toString()));
  });
  connect(resetAll, &QPushButton::clicked, this, [this] { ResetAll(); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 560);
  keys_ = CurrentSettingKeys();
  Fill();
}

void SettingsEditor::Fill() {
  filling_ = true;
  std::map<std::string, QTreeWidgetItem*> classes;
  items_.assign(keys_.size(), nullptr);
  editors_.assign(keys_.size(), nullptr);
  for (size_t i = 0; i < keys_.size(); ++i) {
    const SettingKey& key = keys_[i];
    QTreeWidgetItem*& group = classes[key.Class];
    if (!group) {
      group = new QTreeWidgetItem(tree_, {Q(key.Class)});
      group->setFirstColumnSpanned(true);
      group->setExpanded(true);
    }
    const QString shortName = Q(key.Key.substr(key.Class.size() + (key.Key.size() > key.Class.size() ? 1 : 0)));
    auto* item = new QTreeWidgetItem(group, {key.Key.find('.') == std::string::npos ? Q(key.Key) : shortName});
    item->setData(KeyColumn, Qt::UserRole, Q(key.Key));
    item->setToolTip(KeyColumn, Q(key.Key) + " (" + TypeName(key.Type) + ")");
    item->setText(DefaultColumn, key.Default ? Q(*key.Default) : tr("(none)"));
    items_[i] = item;
    editors_[i] = EditorFor(i);
    tree_->setItemWidget(item, ValueColumn, editors_[i]);
    Mark(i);
  }
  filling_ = false;
}

QWidget* SettingsEditor::EditorFor(size_t index) {
  const SettingKey& key = keys_[index];
  switch (key.Type) {
    case SettingType::Boolean: {
      auto* box = new QCheckBox(tree_);
      box->setChecked(key.Value == "True");
      connect(box, &QCheckBox::toggled, this, [this, index](bool on) { Changed(index, on ? "True" : "False"); });
      return box;
    }
    case SettingType::Integer: {
      auto* box = new QSpinBox(tree_);
      box->setRange(INT_MIN, INT_MAX);
      box->setValue(std::stoi(key.Value.empty() ? key.Default.value_or("0") : key.Value));
      connect(box, &QSpinBox::valueChanged, this, [this, index](int value) { Changed(index, std::to_string(value)); });
      return box;
    }
    case SettingType::Decimal: {
      auto* box = new QDoubleSpinBox(tree_);
      box->setRange(-1e12, 1e12);
      box->setDecimals(6);
      box->setValue(std::stod(key.Value.empty() ? key.Default.value_or("0") : key.Value));
      connect(box, &QDoubleSpinBox::valueChanged, this, [this, index](double value) { Changed(index, DecimalText(value)); });
      return box;
    }
    case SettingType::Text: break;
  }
  auto* line = new QLineEdit(Q(key.Value), tree_);
  connect(line, &QLineEdit::textEdited, this, [this, index](const QString& text) { Changed(index, S(text)); });
  return line;
}

void SettingsEditor::Changed(size_t index, const std::string& value) {
  if (filling_) return;
  keys_[index].Value = value;
  Mark(index);
}

void SettingsEditor::Mark(size_t index) {
  QTreeWidgetItem* item = items_[index];
  const bool differs = keys_[index].Differs();
  QFont font = item->font(KeyColumn);
  font.setBold(differs);
  item->setFont(KeyColumn, font);
  item->setText(StateColumn, differs ? QString::fromUtf8("\u25CF changed") : QString());
  item->setForeground(StateColumn, QColor(0x10, 0x50, 0xA0));
}

int SettingsEditor::IndexOf(const std::string& key) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i].Key == key) return static_cast<int>(i);
  return -1;
}

bool SettingsEditor::SetValue(const std::string& key, const std::string& text) {
  const int index = IndexOf(key);
  if (index < 0) return false;
  QWidget* editor = editors_[static_cast<size_t>(index)];
  // Through the editor, so what the user sees and what is applied are the same.
  if (auto* box = qobject_cast<QCheckBox*>(editor)) {
    box->setChecked(text == "True");
  } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    spin->setValue(std::stoi(text));
  } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(editor)) {
    decimal->setValue(std::stod(text));
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setText(Q(text));
    Changed(static_cast<size_t>(index), text);
  }
  return true;
}

bool SettingsEditor::ResetKey(const std::string& key) {
  const int index = IndexOf(key);
  if (index < 0 || !keys_[static_cast<size_t>(index)].Default) return false;
  return SetValue(key, *keys_[static_cast<size_t>(index)].Default);
}

void SettingsEditor::ResetAll() {
  for (const SettingKey& key : std::vector<SettingKey>(keys_)) ResetKey(key.Key);
}

void SettingsEditor::Apply() { ApplySettingValues(keys_); }

}  // namespace Halvex::Desktop
