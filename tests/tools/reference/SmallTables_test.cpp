// Cursors, stem table, IFC tables, scripts, layer defaults, internet and update information,
// aggregation files.

#include <gtest/gtest.h>

#include "halvex/tools/reference/AggregateFiles.h"
#include "halvex/tools/reference/Cursors.h"
#include "halvex/tools/reference/IfcEntityInfosDic.h"
#include "halvex/tools/reference/InternetInfos.h"
#include "halvex/tools/reference/LayersInitialInfo.h"
#include "halvex/tools/reference/NotifyUpdateInfo.h"
#include "halvex/tools/reference/ScriptInfos.h"
#include "halvex/tools/reference/StemTable.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "halvex/os/PathSeparator.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex::Tools;
using Halvex::Testing::TempDir;

TEST(CursorSet, FilesOfTheFolderAndStandardCursors) {
  TempDir dir;
  const std::string folder = dir.Folder("Cursors");
  const std::string pen = dir.Write("Cursors/Pen.cur", "cursor");
  // The upper-case extension shows that file types are matched without regard to case, whereas
  // cursor names are not: "pen" does not find "Pen" below.
  const std::string wait = dir.Write("Cursors/WaitCursor.ANI", "cursor");
  dir.Write("Cursors/readme.txt", "not a cursor");
  // A folder whose name ends in .cur must not be taken for a cursor file.
  dir.Folder("Cursors/Sub.cur");

  Cursors cursors;
  // The standard cursors are there before any folder is loaded.
  EXPECT_TRUE(cursors.Item("WaitCursor").IsStandard());
  EXPECT_TRUE(cursors.Contains("Default"));
  cursors.Load(folder);
  struct Row {
    const char* name;
    Cursor expected;
  };
  const Row rows[] = {
      {"Pen", {"Pen", pen}},
      {"WaitCursor", {"WaitCursor", wait}},  // a file replaces the standard cursor
      {"Default", {"Default", ""}},
      {"readme", {"Default", ""}},  // not a cursor file: the default cursor
      {"Sub", {"Default", ""}},
      {"pen", {"Default", ""}},
  };
  // An unknown name gives the default cursor instead of an error, so a caller who needs to know
  // whether a name exists has to ask Contains.
  for (const Row& row : rows) EXPECT_EQ(cursors.Item(row.name), row.expected) << row.name;

  cursors.Load(dir.Path() + "missing/");  // a missing folder changes nothing
  EXPECT_EQ(cursors.Item("Pen").FilePath, pen);
  cursors.Load(dir.Folder("Empty"));  // another folder replaces the file cursors
  EXPECT_FALSE(cursors.Contains("Pen"));
  // Dropping the file cursor brings the standard one of the same name back, so replacing it must
  // not lose it.
  EXPECT_TRUE(cursors.Item("WaitCursor").IsStandard());
}

TEST(StemTableCsv, ReadsItsFileAndRefusesBrokenOnes) {
  TempDir dir;
  StemTable table;
  // The comma operator writes the file first and hands the result of LoadCSV to the assertion; the
  // extra parentheses keep the macro from splitting its argument there. The text has a byte order
  // mark, mixed line ends, an empty line and blanks around 20A, and must still give two rows.
  ASSERT_TRUE((dir.Write("StemTable.csv", "\xEF\xBB\xBFType,Size,Length,HandleDiameter\r\nGateValve,50A,310,200\r\n\r\nBallValve, 20A ,95.5,120\n"),
               table.LoadCSV(dir.Path())));
  EXPECT_EQ(table.Count(), 2u);
  EXPECT_EQ(table.Item("BallValve", "20A")->Length, 95.5);
  EXPECT_EQ(table.Item("GateValve", "50A")->HandleDiameter, 200);
  // Type and size form the key together: both values occur in the table, but not in the same row.
  EXPECT_EQ(table.Item("GateValve", "20A"), std::nullopt);

  // In order: an empty file, a header without its fourth column, a length that is not a number, a
  // row one field short, and a row with an empty type.
  const char* const broken[] = {
      "",
      "Type,Size,Length\nGateValve,50A,310\n",
      "Type,Size,Length,HandleDiameter\nGateValve,50A,long,200\n",
      "Type,Size,Length,HandleDiameter\nGateValve,50A,310\n",
      "Type,Size,Length,HandleDiameter\n,50A,310,200\n",
  };
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    dir.Write("StemTable.csv", text);
    EXPECT_FALSE(table.LoadCSV(dir.Path()));
    // The two rows of the first load survive each failure, so new rows may replace the table only
    // after the whole file has been accepted.
    EXPECT_EQ(table.Count(), 2u);
  }
  StemTable fresh;
  EXPECT_FALSE(fresh.LoadCSV(dir.Path() + "nowhere"));
  EXPECT_EQ(fresh.Count(), 0u);
}

TEST(IfcTables, AFreshDictionaryAnswersBothVersions) {
  IfcEntityInfosDic dic;
  ASSERT_TRUE(dic.Item(0));
  ASSERT_TRUE(dic.Item(1));
  // The enumerator and the plain index 1 lead to the same object; index 2 is past the last version
  // and gives null.
  EXPECT_EQ(dic.Item(IfcSchemaVersionInfo::Versions::IFC4), dic.Item(1));
  EXPECT_EQ(dic.Item(2), nullptr);
  ASSERT_TRUE(dic.Item(0)->LoadXml(R"(<IfcEntityInfos format="1"><Entity type="Pipe" ifc="IfcPipeSegment"/></IfcEntityInfos>)"));
  const auto copy = dic.Clone();
  // The clone has its own tables, including the content loaded into index 0. Index 1 of the source
  // is still empty, so the versions do not share data.
  EXPECT_NE(copy->Item(0), dic.Item(0));
  EXPECT_FALSE(copy->Item(0)->IsEmpty());
  EXPECT_TRUE(dic.Item(1)->IsEmpty());
}

TEST(Scripts, InsertBeforeTheLoadedSteps) {
  ScriptInfos script;
  ASSERT_TRUE(script.LoadXml(R"(<Script format="1"><Step param="Cmd.Draw.Line"/><Step param="Cmd.Save"/></Script>)"));
  auto first = std::make_shared<ScriptInfo>();
  // The number is cast on purpose of the check below, which pins 1 to Prepare; renumbering the
  // enumerators would fail there.
  first->CommandType = static_cast<ScriptInfo::Type>(1);
  first->ParamID = "layoutcreate";
  EXPECT_TRUE(script.Insert(0, first));
  ASSERT_EQ(script.Count(), 3u);
  EXPECT_EQ(script.Item(0)->ParamID, "layoutcreate");
  EXPECT_EQ(script.Item(0)->CommandType, ScriptInfo::Type::Prepare);
  // Inserting at 0 moves the loaded steps up by one, so Cmd.Save goes from index 1 to 2.
  EXPECT_EQ(script.Item(2)->ParamID, "Cmd.Save");
  EXPECT_EQ(script.Item(3), nullptr);
  // An index may run from 0 to Count: with three steps, 3 appends and 5 is refused. A null step is
  // refused at a valid index too.
  EXPECT_FALSE(script.Insert(5, first));
  EXPECT_FALSE(script.Insert(0, nullptr));
  EXPECT_TRUE(script.Insert(3, std::make_shared<ScriptInfo>()));  // at the end
  EXPECT_EQ(script.Count(), 4u);
  script.Clear();
  EXPECT_EQ(script.Count(), 0u);
}

TEST(LayerDefaults, NamesComeFromTheDefaultLayerNames) {
  TempDir dir;
  const std::string path = dir.Write("LayerInitialInfo_EN.xml", R"(<LayersInitialInfo format="1">
      <Layer key="Pipe" color="3" width="2"/><Layer key="Duct" visible="false"/><Layer key="Empty"/></LayersInitialInfo>)");
  // The layer key is looked up here for its display name. Duct has no entry and Empty has a blank
  // one, and both fall back to the key itself, so no layer ends up without a name.
  auto names = std::make_shared<SettingsProvider>();
  names->SetValue("Pipe", "Piping");
  names->SetValue("Empty", "");
  const LayersInitialInfo info(path, names);
  ASSERT_TRUE(info.IsLoaded());
  ASSERT_EQ(info.Count(), 3u);
  EXPECT_EQ(info.Item("Pipe")->Name, "Piping");
  EXPECT_EQ(info.Item("Pipe")->Color, 3);
  EXPECT_EQ(info.Item("Duct")->Name, "Duct");
  EXPECT_FALSE(info.Item("Duct")->Visible);
  EXPECT_EQ(info.Item("Empty")->Name, "Empty");
  // A null name store is allowed and gives the keys as names.
  const LayersInitialInfo withoutNames(path, nullptr);
  EXPECT_EQ(withoutNames.Item("Pipe")->Name, "Pipe");
  // A colour that is not a number rejects the file. The constructor reports this through IsLoaded,
  // with no layers kept.
  const LayersInitialInfo broken(dir.Write("bad.xml", R"(<LayersInitialInfo format="1"><Layer key="A" color="red"/></LayersInitialInfo>)"), names);
  EXPECT_FALSE(broken.IsLoaded());
  EXPECT_EQ(broken.Count(), 0u);
}

TEST(InternetInformation, KeyValueFile) {
  TempDir dir;
  // The first equals sign splits a line, so the address keeps its own "a=b". The comment, the
  // empty line and the line without an equals sign are passed over without failing the load.
  const std::string path = dir.Write("InternetInfos.txt", "# support\nSupportUrl = https://example.jp/support?a=b\n\nbroken line\nNews=\n");
  InternetInfos infos(path);
  EXPECT_TRUE(infos.IsLoaded());
  EXPECT_EQ(infos.Item("SupportUrl"), "https://example.jp/support?a=b");
  EXPECT_EQ(infos.Item("News"), "");
  EXPECT_EQ(infos.Item("broken line"), std::nullopt);
  // With one key and value to a line, an equals sign in a key or a line break in a value would
  // read back as something else, so both are refused before they can reach the file.
  EXPECT_FALSE(infos.SetItem("a=b", "x"));
  EXPECT_FALSE(infos.SetItem("Key", "two\nlines"));
  EXPECT_TRUE(infos.SetItem("UpdateUrl", "https://example.jp/update"));
  ASSERT_TRUE(infos.Save());
  const InternetInfos reloaded(path);
  EXPECT_EQ(reloaded.Items(), infos.Items());
  const InternetInfos missing(dir.Path() + "none.txt");
  EXPECT_FALSE(missing.IsLoaded());
  EXPECT_TRUE(missing.Items().empty());
}

TEST(InternetInformation, BlanksAroundKeysAndValuesAreTheLibrarysBlanks) {
  TempDir dir;
  const std::string path = dir.Write("InternetInfos.txt", "\r Key = value \r\n\tOther\t=\t2\t\r\nFeed=\fx\n");
  const InternetInfos infos(path);
  EXPECT_EQ(infos.Item("Key"), "value");
  EXPECT_EQ(infos.Item("Other"), "2");
  EXPECT_EQ(infos.Item("Feed"), "\fx");  // a form feed is text, not a blank
}

TEST(UpdateNotification, SettingFileInItsFolder) {
  TempDir dir;
  NotifyUpdateInfo info(dir.Path() + "UpdateInfo");
  // No file exists yet, so loading fails and the defaults stay: enabled, with an interval of 7
  // days.
  EXPECT_FALSE(info.LoadSetting());
  EXPECT_TRUE(info.Enabled);
  EXPECT_EQ(info.IntervalDays, 7);
  info.Enabled = false;
  info.LatestVersion = "7.1.3.120";
  ASSERT_TRUE(info.SaveSetting());  // creates the folder
  NotifyUpdateInfo reloaded(dir.Path() + "UpdateInfo");
  ASSERT_TRUE(reloaded.LoadSetting());
  EXPECT_FALSE(reloaded.Enabled);
  EXPECT_EQ(reloaded.LatestVersion, "7.1.3.120");
  EXPECT_EQ(reloaded.SettingFilePath(), dir.Path() + "UpdateInfo" + std::string(Halvex::OS::PathSeparatorText) + "NotifyUpdateSetting.xml");
}

TEST(SmallFileSaves, AFailedSaveSaysWhyAndNamesThePath) {
  TempDir dir;
  const std::string file = dir.Write("plain.txt", "not a folder");
  InternetInfos infos(dir.Path() + "missing/InternetInfos.txt");
  // The old text makes sure that a failed save replaces the message and that a successful one,
  // further down, empties it.
  std::string error = "stale";
  EXPECT_FALSE(infos.Save(error));
  EXPECT_NE(error.find(dir.Path() + "missing"), std::string::npos) << error;
  // The folder cannot be made under a plain file, so the file cannot be written either.
  const NotifyUpdateInfo update(file + "/UpdateInfo");
  error = "stale";
  EXPECT_FALSE(update.SaveSetting(error));
  EXPECT_NE(error.find(file), std::string::npos) << error;
  const NotifyUpdateInfo writable(dir.Path() + "UpdateInfo");
  EXPECT_TRUE(writable.SaveSetting(error));
  EXPECT_EQ(error, "");
}

TEST(AggregationFiles, KindsTheProgramNoLongerOffersAreDropped) {
  TempDir dir;
  const std::string path = dir.Write("AggregateFiles.dat", R"(<AggregateFiles format="1">
      <File name="Floor 1" kind="PipeLength" path="/out/f1.csv"/><File name="Old" kind="Retired" path="/out/old.csv"/></AggregateFiles>)");
  // One kind is registered, so the entry of kind Retired is dropped while the load still succeeds.
  auto kinds = std::make_shared<AggregateInfos>();
  kinds->Add({"PipeLength", "Pipe length", ".csv"});
  AggregateFiles files;
  ASSERT_TRUE(files.Load(path, kinds));
  ASSERT_EQ(files.Count(), 1u);
  EXPECT_EQ(files.Items()[0].Name, "Floor 1");
  AggregateFiles all;
  // Null kinds mean no filter, so both entries are kept.
  ASSERT_TRUE(all.Load(path, nullptr));
  EXPECT_EQ(all.Count(), 2u);
  // A later plain load is not filtered by the earlier kinds.
  ASSERT_TRUE(files.Load(path));
  EXPECT_EQ(files.Count(), 2u);
}

}  // namespace
