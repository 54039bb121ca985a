/*
 * Shows the settings as a tree and keeps the edited values in keys_ until OK. Fill makes a row and
 * an editor for each key, and keys_, items_ and editors_ share one index, which the editors'
 * handlers capture. A change in an editor goes through Changed, which stores the text and has Mark
 * refresh the row. SetValue and the resets work through the same editors, so the shown and the
 * kept value move together. Apply passes keys_ to the library; Cancel drops it with the dialog.
 */
#include "features/SettingsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <algorithm>
#include <cmath>
#include <map>

#include "host/QtConvert.h"

namespace Halvex::Desktop {
namespace {

// The order must match the header labels and the column count of 4 set in the constructor.
enum Column { KeyColumn, ValueColumn, DefaultColumn, StateColumn };

// Decimals as the settings files write them: the shortest text that reads back the same.
std::string DecimalText(double value) {
  QString text = QString::number(value, 'g', 15);
  return S(text);
}

// A choice by its name as well as its number.
std::string ShownValue(const EditableSetting& key, const std::string& text) {
  // Compares the text with each number as written: "2" becomes the choice's name followed by "
  // (2)", while a text that matches no choice is returned as it is.
  if (key.Type == Tools::SettingType::Choice && key.Schema)
    for (const Tools::SettingChoice& choice : key.Schema->Choices)
      if (std::to_string(choice.Value) == text) return std::string(choice.Name) + " (" + text + ")";
  return text;
}

// Numbers as the settings files write them, without trailing zeros.
class DecimalBox final : public QDoubleSpinBox {
 public:
  using QDoubleSpinBox::QDoubleSpinBox;
  // Affects only what the box shows: 2.5 instead of 2.500000.
  QString textFromValue(double value) const override { return QString::number(value, 'g', 12); }
};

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
  // The row holds its full key as user data. A class row has none, so the empty key it yields is
  // not found and nothing is reset.
  connect(reset_, &QPushButton::clicked, this, [this] {
    if (QTreeWidgetItem* item = tree_->currentItem()) ResetKey(S(item->data(KeyColumn, Qt::UserRole).toString()));
  });
  connect(resetAll, &QPushButton::clicked, this, [this] { ResetAll(); });
  // The values are handed over before accept closes the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    Apply();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(760, 560);
  // The keys must be loaded before Fill, which sizes its lists by them.
  keys_ = CurrentSettings();
  Fill();
}

void SettingsEditor::Fill() {
  // While this is set Changed returns at once, so building the editors marks no key as edited.
  filling_ = true;
  std::map<std::string, QTreeWidgetItem*> classes;
  items_.assign(keys_.size(), nullptr);
  editors_.assign(keys_.size(), nullptr);
  for (size_t i = 0; i < keys_.size(); ++i) {
    const EditableSetting& key = keys_[i];
    // A reference into the map: the first key of a class finds null here and creates the group,
    // and later keys of that class reuse it.
    QTreeWidgetItem*& group = classes[key.Class];
    if (!group) {
      group = new QTreeWidgetItem(tree_, {Q(key.Class)});
      group->setFirstColumnSpanned(true);
      group->setExpanded(true);
    }
    // Under its class the key is shown without the class's name in front.
    const std::string prefix = key.Class + ".";
    // The key must be longer than the prefix, so the label is never empty: in class "Grid",
    // "Grid.Size" shows as "Size", but "Grid." stays whole.
    const bool prefixed = key.Key.size() > prefix.size() && key.Key.compare(0, prefix.size(), prefix) == 0;
    auto* item = new QTreeWidgetItem(group, {Q(prefixed ? key.Key.substr(prefix.size()) : key.Key)});
    // The label may be shortened, so the full key is kept here for Reset.
    item->setData(KeyColumn, Qt::UserRole, Q(key.Key));
    item->setToolTip(KeyColumn, Q(key.Key) + " (" + Q(std::string(Tools::SettingTypeName(key.Type))) +
                                    (key.Schema ? "" : ", not in the settings schema") +
                                    (key.SetByUser ? "; set in the user's file)" : ")"));
    item->setText(DefaultColumn, key.Default.empty() ? tr("(empty)") : Q(ShownValue(key, key.Default)));
    items_[i] = item;
    editors_[i] = EditorFor(i);
    tree_->setItemWidget(item, ValueColumn, editors_[i]);
    Mark(i);
  }
  filling_ = false;
}

// Picks the editor by type, and falls back to a text field for text settings, keys without a
// schema and values that do not parse. Each editor gets its value before its signal is connected,
// so the first value does not count as a change.
QWidget* SettingsEditor::EditorFor(size_t index) {
  const EditableSetting& key = keys_[index];
  const Application::SettingKey* schema = key.Schema;
  const std::optional<Tools::SettingValue> value =
      schema ? schema->Parse(key.Value).Value : std::optional<Tools::SettingValue>();
  using T = Tools::SettingType;
  // A stored text that does not read as its type is shown as text, so nothing is lost.
  if (value && key.Type == T::Boolean) {
    auto* box = new QCheckBox(tree_);
    box->setChecked(std::get<bool>(*value));
    connect(box, &QCheckBox::toggled, this, [this, index](bool on) { Changed(index, on ? "True" : "False"); });
    return box;
  }
  if (value && key.Type == T::Choice && !schema->Choices.empty()) {
    auto* box = new QComboBox(tree_);
    for (const Tools::SettingChoice& choice : schema->Choices)
      box->addItem(QString("%1 (%2)").arg(Q(std::string(choice.Name))).arg(choice.Value), choice.Value);
    box->setCurrentIndex(box->findData(std::get<int32_t>(*value)));
    // The number kept with the item is stored, not the label with the name.
    connect(box, &QComboBox::currentIndexChanged, this,
            [this, index, box](int) { Changed(index, std::to_string(box->currentData().toInt())); });
    return box;
  }
  // A choice setting whose schema lists no choices is edited as a plain number.
  if (value && (key.Type == T::Integer || key.Type == T::PenNumber || key.Type == T::Choice ||
                key.Type == T::UnsignedInteger)) {
    auto* box = new QSpinBox(tree_);
    // The spin box holds an int, so an unsigned value above 2147483647 is shown as that limit; the
    // kept text stays as it was until the box is changed.
    double minimum = key.Type == T::UnsignedInteger ? 0 : INT_MIN, maximum = INT_MAX;
    if (key.Type == T::PenNumber) minimum = -32768, maximum = 32767;
    // The schema's range can only narrow the type's limits: a pen number with the range 0 to 15
    // gets 0 to 15, not -32768 to 32767.
    if (schema->Range) minimum = std::max(minimum, schema->Range->Minimum), maximum = std::min(maximum, schema->Range->Maximum);
    box->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
    box->setValue(key.Type == T::UnsignedInteger ? static_cast<int>(std::min<uint32_t>(std::get<uint32_t>(*value), INT_MAX))
                                                 : std::get<int32_t>(*value));
    connect(box, &QSpinBox::valueChanged, this, [this, index](int number) { Changed(index, std::to_string(number)); });
    return box;
  }
  if (value && (key.Type == T::Single || key.Type == T::Double)) {
    auto* box = new DecimalBox(tree_);
    // Set before the range and the value, since the box rounds both to its number of decimals.
    box->setDecimals(6);
    box->setRange(schema->Range ? schema->Range->Minimum : -1e12, schema->Range ? schema->Range->Maximum : 1e12);
    box->setValue(key.Type == T::Single ? std::get<float>(*value) : std::get<double>(*value));
    // The text the store keeps: the shortest one that reads back the same.
    connect(box, &QDoubleSpinBox::valueChanged, this, [this, index](double number) { Changed(index, DecimalText(number)); });
    return box;
  }
  auto* line = new QLineEdit(Q(key.Value), tree_);
  // A text that fails the check colours the field and gives the reason as tool tip, but is not
  // stored: keys_ keeps the last text that fitted, and OK applies that one. textEdited reports
  // typing only, not setText.
  connect(line, &QLineEdit::textEdited, this, [this, index, line](const QString& text) {
    const std::string problem = keys_[index].Check(S(text));
    line->setStyleSheet(problem.empty() ? QString() : "QLineEdit { background: #fde8e8; }");
    line->setToolTip(Q(problem));
    if (problem.empty()) Changed(index, S(text));
  });
  return line;
}

void SettingsEditor::Changed(size_t index, const std::string& value) {
  if (filling_) return;
  keys_[index].Value = value;
  // Set even if the text is the same as before; ApplySettings compares with the store before it
  // writes.
  keys_[index].Edited = true;
  Mark(index);
}

void SettingsEditor::Mark(size_t index) {
  QTreeWidgetItem* item = items_[index];
  const bool differs = keys_[index].Differs();
  QFont font = item->font(KeyColumn);
  font.setBold(differs);
  item->setFont(KeyColumn, font);
  QString state = differs ? QString::fromUtf8("\u25CF changed") : QString();
  // Both notes can stand together, as in "changed, user's file". SetByUser is as it was when the
  // keys were loaded and does not follow edits.
  if (keys_[index].SetByUser) state += state.isEmpty() ? tr("user's file") : tr(", user's file");
  item->setText(StateColumn, state);
  item->setForeground(StateColumn, QColor(0x10, 0x50, 0xA0));
}

int SettingsEditor::IndexOf(const std::string& key) const {
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i].Key == key) return static_cast<int>(i);
  return -1;
}

bool SettingsEditor::SetValue(const std::string& key, const std::string& text) {
  const int index = IndexOf(key);
  // This check must come first: the conversions below rely on a text that parses as the key's
  // type.
  if (index < 0 || !keys_[static_cast<size_t>(index)].Check(text).empty()) return false;
  QWidget* editor = editors_[static_cast<size_t>(index)];
  // Through the editor, so what the user sees and what is applied are the same.
  const EditableSetting& setting = keys_[static_cast<size_t>(index)];
  const std::optional<Tools::SettingValue> value =
      setting.Schema ? setting.Schema->Parse(text).Value : std::optional<Tools::SettingValue>();
  // The boxes report the new value through their own signals, which lead to Changed. If the box
  // already shows that value no signal comes, and the key is not marked as edited.
  if (auto* box = qobject_cast<QCheckBox*>(editor)) {
    box->setChecked(value && std::get<bool>(*value));
  } else if (auto* choice = qobject_cast<QComboBox*>(editor)) {
    choice->setCurrentIndex(choice->findData(std::get<int32_t>(*value)));
  } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    spin->setValue(static_cast<int>(std::stoll(text)));
  } else if (auto* decimal = qobject_cast<QDoubleSpinBox*>(editor)) {
    decimal->setValue(std::stod(text));
  } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    line->setText(Q(text));
    // setText does not raise textEdited, so the change is recorded here.
    Changed(static_cast<size_t>(index), text);
  }
  return true;
}

// Sets the default as an ordinary value, so the key is not removed from the store. A default that
// fails the check leaves the key alone and gives false.
bool SettingsEditor::ResetKey(const std::string& key) {
  const int index = IndexOf(key);
  if (index < 0) return false;
  return SetValue(key, keys_[static_cast<size_t>(index)].Default);
}

void SettingsEditor::ResetAll() {
  // Walks a copy, since each reset writes to keys_ through Changed.
  for (const EditableSetting& key : std::vector<EditableSetting>(keys_)) ResetKey(key.Key);
}

void SettingsEditor::Apply() { ApplySettings(keys_); }

}  // namespace Halvex::Desktop
