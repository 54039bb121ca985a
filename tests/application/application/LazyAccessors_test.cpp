// The objects loaded on first use: each reads its file once, keeps what it got (also when the
// file was missing) and is left alone by a later Load.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "FacadeInstallation.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

using Testing::Document;
using Testing::FacadeInstallation;

// One first-use object: where its file lives, a file it can read, how to tell it read that
// file, and the accessor itself (type-erased to compare identities).
struct LazyCase {
  // Also becomes the suffix of the generated test name, so it has to be unique in the table and
  // may hold only letters, digits and underscores.
  std::string name;
  // A function instead of a string, because the table is built before a fixture has created the
  // installation whose folders go into the path.
  std::function<std::string(const FacadeInstallation&)> path;
  std::string contents;
  // Asks through the accessor itself, so calling it can be the first use that triggers the read.
  std::function<bool()> holdsIt;
  std::function<std::shared_ptr<void>()> get;
};

std::ostream& operator<<(std::ostream& out, const LazyCase& c) { return out << c.name; }

// Looks for the marker in the document's XML text. A null pointer gives false instead of being
// dereferenced.
template <class T>
bool HoldsMarker(const std::shared_ptr<T>& document, const std::string& marker) {
  return document && document->ContentXml().find(marker) != std::string::npos;
}

std::string Opaque(const std::string& root, const std::string& marker) {
  return Document(root, "<Entry marker=\"" + marker + "\"/>");
}

std::function<std::string(const FacadeInstallation&)> InFiles(const std::string& name) {
  // The name is captured by value because the returned function outlives this call and its
  // argument.
  return [name](const FacadeInstallation& i) { return i.Files() + name; };
}

std::string UpdateFolder(const FacadeInstallation& i) {
  return i.LocalApplicationData() + "/Ortelia/Vandu UpdateData/";
}

// The contents of a row must differ from what a missing file leaves behind, because the same
// holdsIt has to be false in that case. For NotifyUpdateInfo this means that 30 must not be the
// value IntervalDays starts with.
const LazyCase lazyCases[] = {
    {"CEQPurposeList", InFiles("DiDoduri_EN.xml"), Opaque("CEQPurposeList", "ceq"),
     [] { return HoldsMarker(CEQPurposeList(), "ceq"); }, [] { return CEQPurposeList(); }},
    {"RouteConnectInfos", InFiles("RouteConnectInfos_EN.xml"), Opaque("RouteConnectInfos", "rc"),
     [] { return HoldsMarker(RouteConnectInfos(), "rc"); }, [] { return RouteConnectInfos(); }},
    {"AggregateInfos", InFiles("AggregateInfos_EN.xml"),
     Document("AggregateInfos", "<Aggregate name=\"PipeLength\" displayName=\"Pipe length\" extension=\".csv\"/>"),
     [] { return AggregateInfos()->Contains("PipeLength"); }, [] { return AggregateInfos(); }},
    {"DesignSymbolConvertTable",
     [](const FacadeInstallation& i) { return i.ProgramFiles() + "SystemDesignSymbolConvertTable.xml"; },
     Opaque("DesignSymbolConvertTable", "ds"), [] { return HoldsMarker(DesignSymbolConvertTable(), "ds"); },
     [] { return DesignSymbolConvertTable(); }},
    {"SpotPartsComboBoxValue", InFiles("SpotPartsComboBoxValue.xml"), Opaque("SpotPartsComboBoxValue", "cb"),
     [] { return HoldsMarker(SpotPartsComboBoxValue(), "cb"); }, [] { return SpotPartsComboBoxValue(); }},
    {"LayersInitialInfo", InFiles("LayerInitialInfo_EN.xml"),
     Document("LayersInitialInfo", "<Layer key=\"Pipe\" color=\"3\" width=\"1\" pattern=\"1\"/>"),
     [] { return LayersInitialInfo()->Item("Pipe") != nullptr; }, [] { return LayersInitialInfo(); }},
    {"LayersInitialInfoForSpotParts", InFiles("SpotPartsInitialtLayerNames_EN.xml"),
     FacadeInstallation::SettingsXml({{"Valve", "Valves"}}),
     [] { return LayersInitialInfoForSpotParts()->Item("Valve") == "Valves"; },
     [] { return LayersInitialInfoForSpotParts(); }},
    {"InternetInfos", [](const FacadeInstallation& i) { return UpdateFolder(i) + "InternetInfos.txt"; },
     "Url=https://example.invalid/\n", [] { return InternetInfos()->Item("Url") == "https://example.invalid/"; },
     [] { return InternetInfos(); }},
    {"NotifyUpdateInfo",
     [](const FacadeInstallation&) { return Directories::VanduCommonData() + "UpdateInfo/NotifyUpdateSetting.xml"; },
     FacadeInstallation::SettingsXml({{"NotifyUpdateInfo.IntervalDays", "30"}}),
     [] { return NotifyUpdateInfo()->IntervalDays == 30; }, [] { return NotifyUpdateInfo(); }},
};

class FirstUse : public ::testing::TestWithParam<LazyCase> {
 protected:
  // The constructor body runs after install has been built, so Load already works on the test's
  // folders. The tests write the object's file only after this Load.
  FirstUse() { Load(); }
  FacadeInstallation install;
};

TEST_P(FirstUse, ReadsItsFile) {
  FacadeInstallation::Write(GetParam().path(install), GetParam().contents);
  EXPECT_TRUE(GetParam().holdsIt());
}

// The first access happens while the file is still missing. The same pointer afterwards shows that
// no new object was made, and the failing holdsIt shows that the old object was not refilled in
// place; either check alone would miss the other case.
TEST_P(FirstUse, ReadsOnlyOnceAlsoAfterAMissingFile) {
  const auto first = GetParam().get();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(GetParam().holdsIt());
  FacadeInstallation::Write(GetParam().path(install), GetParam().contents);
  EXPECT_EQ(GetParam().get(), first);
  EXPECT_FALSE(GetParam().holdsIt()) << "the file is not looked for again";
}

TEST_P(FirstUse, SurvivesALaterLoad) {
  FacadeInstallation::Write(GetParam().path(install), GetParam().contents);
  // Holding this pointer keeps the first object alive, so a newly created one could not get the
  // same address and pass for it.
  const auto first = GetParam().get();
  Load();
  EXPECT_EQ(GetParam().get(), first);
}

INSTANTIATE_TEST_SUITE_P(Objects, FirstUse, ::testing::ValuesIn(lazyCases),
                         [](const auto& info) { return info.param.name; });

// Unlike FirstUse, this fixture does not call Load. Its tests place their files first and decide
// themselves when Load runs, or leave it out.
class FirstUseTest : public ::testing::Test {
 protected:
  FacadeInstallation install;
};

// Floor 2 has a kind that the infos file does not list and is dropped, so one of the two entries
// remains. Both files have to be in place before AggregateFiles is first called.
TEST_F(FirstUseTest, AggregateFilesKeepTheKindsTheInfosKnow) {
  FacadeInstallation::Write(install.Files() + "AggregateInfos_EN.xml",
                            Document("AggregateInfos", "<Aggregate name=\"PipeLength\" extension=\".csv\"/>"));
  FacadeInstallation::Write(install.LocalDataFiles() + "AggregateFiles.dat",
                            Document("AggregateFiles", "<File name=\"Floor 1\" kind=\"PipeLength\" path=\"/a.csv\"/>"
                                                       "<File name=\"Floor 2\" kind=\"Unknown\" path=\"/b.csv\"/>"));
  Load();
  ASSERT_EQ(AggregateFiles()->Count(), 1u);
  EXPECT_EQ(AggregateFiles()->Items()[0].Name, "Floor 1");
}

// Comparing pointers shows that the accessor hands out the very object that was set and not a
// copy. The file check then shows that the setter wrote nothing to disk.
TEST_F(FirstUseTest, AggregateFilesSetterReplacesWithoutSaving) {
  Load();
  auto replacement = std::make_shared<Tools::AggregateFiles>();
  replacement->Add({"Mine", "PipeLength", "/m.csv"});
  SetAggregateFiles(replacement);
  EXPECT_EQ(AggregateFiles(), replacement);
  EXPECT_FALSE(Halvex::Testing::FileExists(install.LocalDataFiles() + "AggregateFiles.dat"));
}

// The per-user application data inside the test's folder, or inside one named beyond ASCII.
class UpdateFolderTest : public ::testing::TestWithParam<const char*> {
 protected:
  FacadeInstallation install{RunModeFlags::Normal, GetParam()};
};

TEST_P(UpdateFolderTest, InternetInfosCreateTheUpdateFolder) {
  const std::string sep(OS::PathSeparatorText);
  const std::string folder = install.LocalApplicationData() + sep + "Ortelia" + sep + "Vandu UpdateData";
  // The folder name is UTF-8, while a path built straight from a narrow string uses the platform's
  // own encoding. The conversion is what lets the disk checks find the folder with the name beyond
  // ASCII.
  const std::filesystem::path onDisk = OS::PathFromUtf8(folder);
  // Without this check the folder could have been there from the start, and finding it at the end
  // would prove nothing about InternetInfos.
  ASSERT_FALSE(std::filesystem::exists(onDisk));
  EXPECT_EQ(InternetInfos()->Path(), folder + sep + "InternetInfos.txt");
  EXPECT_TRUE(std::filesystem::is_directory(onDisk));
}

INSTANTIATE_TEST_SUITE_P(Folders, UpdateFolderTest, ::testing::Values("", Testing::BeyondAsciiFolder),
                         [](const auto& info) { return std::string(*info.param ? "BeyondAscii" : "Ascii"); });

// The layer entry carries a key but no name. The name is looked up by the key Pipe in the default
// layer names, which Load has to have stored before LayersInitialInfo is first used.
TEST_F(FirstUseTest, LayerNamesComeFromTheDefaultLayerNamesOfLoad) {
  FacadeInstallation::Write(install.Files() + "DefaultLayerNames_EN.xml",
                            FacadeInstallation::SettingsXml({{"Pipe", "Piping layer"}}));
  FacadeInstallation::Write(install.Files() + "LayerInitialInfo_EN.xml",
                            Document("LayersInitialInfo", "<Layer key=\"Pipe\" color=\"3\" width=\"1\" pattern=\"1\"/>"));
  Load();
  ASSERT_NE(LayersInitialInfo()->Item("Pipe"), nullptr);
  EXPECT_EQ(LayersInitialInfo()->Item("Pipe")->Name, "Piping layer");
}

TEST_F(FirstUseTest, TheStemTableOfLoadIsKept) {
  FacadeInstallation::Write(install.Files() + "StemTable.csv", "Type,Size,Length,HandleDiameter\nGateValve,20A,120,80\n");
  Load();
  const auto table = StemTable();
  // Two equal pointers mean that the accessor returns a stored table and does not read the file
  // again for each call.
  EXPECT_EQ(table, StemTable());
  EXPECT_TRUE(table->Item("GateValve", "20A").has_value());
}

// No Load runs here, so the first call of StemTable has to read the file and store the table. The
// last check shows that the second call returns that stored table.
TEST_F(FirstUseTest, TheStemTableLoadsItselfWithoutLoad) {
  FacadeInstallation::Write(install.Files() + "StemTable.csv", "Type,Size,Length,HandleDiameter\nBallValve,50A,90,60\n");
  const auto table = StemTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->Item("BallValve", "50A").has_value());
  EXPECT_EQ(StemTable(), table);
}

}  // namespace
}  // namespace Halvex::Application
