// The settings editor's edits reach the user's Settings.xml at shut-down, defaults are shown
// and reset, and a damaged settings file at start is reported and restored from the backup.

#include <QTest>
#include <fstream>

#include "DesktopFixture.h"
#include "features/SettingsEditor.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/os/Utf8Path.h"

using namespace Halvex;
using namespace Halvex::Desktop;
using namespace Halvex::Desktop::Testing;
namespace App = Halvex::Application;

// Each slot builds its own DesktopFixture and starts it before opening an editor. The values in
// App::StaticSettings are static and outlive a fixture, so a check on them needs a value that an
// earlier start could not have left behind.
class SettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void editsAreInSettingsXmlAfterShutDown();
  void defaultsAreShownMarkedAndReset();
  void damagedSettingsFileIsReportedAndRestored();
  void valuesAreCheckedAgainstTheSchema();
};

namespace {

// Compares raw text: value must follow key after exactly one space, and the closing quote keeps
// "77" from matching "770". Nothing is escaped, so test values should avoid characters that XML
// writes differently.
bool HasItem(const std::string& xml, const std::string& key, const std::string& value) {
  return xml.find("key=\"" + key + "\" value=\"" + value + "\"") != std::string::npos;
}

// The result points into keys and lasts only as long as that vector's elements do, so look an
// entry up again after changing a setting. An unknown key gives null.
const EditableSetting* Find(const std::vector<EditableSetting>& keys, const std::string& key) {
  for (const EditableSetting& entry : keys)
    if (entry.Key == key) return &entry;
  return nullptr;
}

}  // namespace

void SettingsTest::editsAreInSettingsXmlAfterShutDown() {
  DesktopFixture program;
  program.Start();
  const std::pair<std::string, std::string> edits[] = {{"StaticSettings.UndoMaxCount", "77"},
                                                       {"DrawingSettings.PenWidthScale", "1.75"},
                                                       {"StaticSettings.ShowCrossCursor", "False"},
                                                       {"TextFormatSettings.FontName", "Liberation Sans"}};
  {
    // The block ends the editor's life before Stop, so the saved file is checked with no editor
    // open.
    SettingsEditor editor(&program.Window());
    editor.show();
    for (const auto& [key, value] : edits) QVERIFY2(editor.SetValue(key, value), key.c_str());
    editor.Apply();
  }
  // Handed to the settings classes at once.
  QCOMPARE(App::StaticSettings::UndoMaxCount, 77);
  program.Stop();
  const std::string saved = ReadText(program.Paths().User + "Files/Settings.xml");
  // The saved text must equal the entered text character for character: "False" keeps its capital
  // and "1.75" its point.
  for (const auto& [key, value] : edits) QVERIFY2(HasItem(saved, key, value), (key + " = " + value).c_str());
}

void SettingsTest::defaultsAreShownMarkedAndReset() {
  DesktopFixture program;
  program.Start();
  SettingsEditor editor(&program.Window());
  // The sample's user keeps 100 undo steps; the default is 50.
  const EditableSetting* undo = Find(editor.Keys(), "StaticSettings.UndoMaxCount");
  // QVERIFY leaves the slot when it fails, so the lines below can dereference undo without another
  // check.
  QVERIFY(undo && undo->Schema);
  QCOMPARE(QString::fromStdString(undo->Value), QString("100"));
  QCOMPARE(QString::fromStdString(undo->Default), QString("50"));
  QVERIFY(undo->Differs());
  QVERIFY(undo->SetByUser);
  QVERIFY(editor.ResetKey("StaticSettings.UndoMaxCount"));
  // Looked up afresh, since the reset may have replaced the entry that undo pointed to.
  undo = Find(editor.Keys(), "StaticSettings.UndoMaxCount");
  QCOMPARE(QString::fromStdString(undo->Value), QString("50"));
  QVERIFY(!undo->Differs());
  // An unknown key is refused through the return value, not an exception.
  QVERIFY(!editor.ResetKey("No.Such.Key"));
  editor.ResetAll();
  for (const EditableSetting& key : editor.Keys()) QVERIFY2(!key.Differs(), key.Key.c_str());
}

void SettingsTest::damagedSettingsFileIsReportedAndRestored() {
  DesktopFixture program;
  // A good start leaves a backup of the user's folder (UndoMaxCount 100).
  program.Start();
  program.Stop();
  const std::string settings = program.Paths().User + "Files/Settings.xml";
  // The temporary stream closes at the end of this statement, so the truncated XML, cut off inside
  // an attribute, is on disk before the next Start.
  std::ofstream(OS::PathFromUtf8(settings), std::ios::binary | std::ios::trunc) << "<Settings format=\"1\"><Item key=";
  // 1 is neither the default (50) nor the backed-up value (100), so the final comparison with 100
  // cannot pass on a value left from the first start.
  App::StaticSettings::UndoMaxCount = 1;

  program.Start();
  QCOMPARE(program.Session().Result(), 1);
  // Checked first because front() on an empty list is undefined.
  QVERIFY(!program.Session().SetAside().empty());
  QVERIFY(program.Session().SetAside().front().Path.find("Settings.xml") != std::string::npos);
  // Two flags, because the file's name and the restore notice may stand in different warnings, in
  // either order.
  bool warned = false, restored = false;
  for (const auto& entry : program.Window().MessageDock().Entries()) {
    if (entry.Level != MessageLevel::Warning) continue;
    warned = warned || entry.Text.find("Settings.xml") != std::string::npos;
    restored = restored || entry.Text.find("restored from its backup") != std::string::npos;
  }
  QVERIFY(warned);
  QVERIFY(restored);
  QCOMPARE(App::StaticSettings::UndoMaxCount, 100);
}

void SettingsTest::valuesAreCheckedAgainstTheSchema() {
  DesktopFixture program;
  program.Start();
  SettingsEditor editor(&program.Window());
  struct Case {
    const char* key;
    const char* text;
    bool accepted;
  };
  // The user's file holds 1.25 for a key whose default is written "1": a decimal all the same.
  const Case cases[] = {{"DrawingSettings.PenWidthScale", "1.5", true},
                        {"DrawingSettings.PenWidthScale", "wide", false},
                        {"StaticSettings.UndoMaxCount", "12", true},
                        {"StaticSettings.UndoMaxCount", "1.5", false},
                        {"StaticSettings.ShowCrossCursor", "False", true},
                        {"StaticSettings.ShowCrossCursor", "maybe", false},
                        {"No.Such.Key", "5", false}};
  // The cases share one editor and run in order. "wide" is refused after "1.5" was accepted, so
  // the final check for "1.5" also shows that a refused text leaves the earlier value alone.
  for (const Case& c : cases) QVERIFY2(editor.SetValue(c.key, c.text) == c.accepted, (std::string(c.key) + " = " + c.text).c_str());
  const EditableSetting* scale = Find(editor.Keys(), "DrawingSettings.PenWidthScale");
  QVERIFY(scale && scale->Schema);
  QVERIFY(scale->Type == Tools::SettingType::Single || scale->Type == Tools::SettingType::Double);
  QCOMPARE(QString::fromStdString(scale->Value), QString("1.5"));
}

// Supplies main, which runs the private slots in order. The moc include below is needed because
// the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
