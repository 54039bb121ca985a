/*
 * Checks the folder paths that Directories builds from four roots, the language and the user's
 * settings file. Every test gets a fake system for the known folders and a real temporary folder
 * for the local data; the other roots are mostly just strings, since the getters only join text.
 * The roots, the company name and the language pack are state outside the fixture, so a test sets
 * what it needs through Initialize, Info or FacadeState before it reads a path. Tests that start
 * from a stored backup root write the settings file first and call Initialize afterwards.
 */
#include "halvex/application/files/Directories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "application/core/FacadeState.h"
#include "fakes/FakeSystem.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/core/RunModeFlags.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Application::Directories;
using Halvex::Tools::SettingsProvider;
using Halvex::Tools::SpotPartsTreeLanguage;
namespace Detail = Halvex::Application::Detail;

// The path with each '/' made the platform separator: the folders join their parts with it.
std::string N(std::string path) {
  // Where the platform separator is already '/', this leaves the text unchanged, so the same
  // expectations serve every platform.
  for (char& c : path) {
    if (c == '/') c = Halvex::OS::PathSeparator;
  }
  return path;
}

const std::string kStartup = N("/opt/App/");
const std::string kCommon = N("/srv/common/");
const std::string kTemp = N("/tmp/app-temp/");
// This one has no trailing separator, unlike the three roots above, so the tests can see where
// Directories adds one and where it returns the folder as it is.
const std::string kDocuments = N("/home/tester/Documents");

// SetUp prepares the surroundings but does not call Initialize, which leaves each test free to
// write the settings file first or to pass roots of its own.
class DirectoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture keeps its own pointer to the installed fake, so a test can change a known folder
    // after SetUp and Directories sees the change.
    system_ = std::make_shared<Halvex::Fakes::FakeSystem>();
    system_->folders[Halvex::OS::KnownFolder::Documents] = kDocuments;
    Halvex::OS::InstallSystem(system_);
    // The returned path ends in a separator, and the helpers below rely on it when they append
    // "Files" directly.
    local_ = temp_.Folder("local");
  }

  void Initialize() { Directories::Initialize(kStartup, local_, kCommon, kTemp); }

  // The name has to match the one Directories reads letter for letter; otherwise the stored root
  // is never found and the tests see the documents folder instead.
  std::string InformationFile() const { return local_ + N("Files/Infomation.xml"); }

  // Writes a new settings file with two keys. The store starts empty, so nothing from an earlier
  // file is merged in; the second key lets a test check that a later change keeps entries it does
  // not own.
  void WriteInformation(const std::string& key, const std::string& value,
                        const std::string& otherKey = "AccountName",
                        const std::string& otherValue = "someone") {
    SettingsProvider store;
    store.SetString(otherKey, otherValue);
    store.SetString(key, value);
    // The folder has to exist before the save, which does not create it.
    std::filesystem::create_directories(local_ + "Files");
    // An ASSERT leaves only this helper, not the calling test, and needs a function that returns
    // void.
    ASSERT_TRUE(store.Save(InformationFile()));
  }

  // Reads the file from disk into a store of its own, so the checks see what was really saved and
  // not what Directories remembers. It returns a value, so it can only use EXPECT here.
  SettingsProvider ReadInformation() const {
    SettingsProvider store;
    EXPECT_TRUE(store.Load(InformationFile()));
    return store;
  }

  Halvex::Testing::TempDir temp_;
  std::shared_ptr<Halvex::Fakes::FakeSystem> system_;
  std::string local_;
};

// The getter is held as a std::function so that plain functions and lambdas fit the same table.
struct GetterCase {
  const char* name;
  std::function<std::string()> getter;
  std::string expected;  // the local data folder is prefixed where the case says so
  // The local data folder is known only at run time, so these rows give just the part after it.
  // LocalData itself has an empty part and must equal the folder exactly.
  bool underLocal = false;
};

TEST_F(DirectoriesTest, EveryGetterAppendsItsRelativePartToItsRoot) {
  Initialize();
  // The expected paths keep "../" as written: Parts::Develop is
  // "/opt/App/PartsProgram_EN/../PartsDevelop/", not the folded "/opt/App/PartsDevelop/".
  const std::string P = kStartup + N("PartsProgram_EN/");
  const std::string C = kCommon + N("PartsCommon_EN/");
  // Functions that also take a language are wrapped in lambdas, because a bare overloaded name
  // cannot be converted to std::function. Called without a language, they give the _EN folders.
  const GetterCase cases[] = {
      {"Startup", Directories::Startup, kStartup},
      {"Files", Directories::Files, N("/opt/App/Files/")},
      {"Debug", Directories::Debug, N("/opt/App/Debug/")},
      {"SmallImages", Directories::SmallImages, N("/opt/App/Images/Icons/16X16/")},
      {"LargeImages", Directories::LargeImages, N("/opt/App/Images/Icons/32X32/")},
      {"OtherImages", Directories::OtherImages, N("/opt/App/Images/Others/96/")},
      {"Cursors", Directories::Cursors, N("/opt/App/Cursors/")},
      {"Helps", Directories::Helps, N("/opt/App/Helps_EN/")},
      {"DefaultLocalDataFiles", Directories::DefaultLocalDataFiles, N("/opt/App/LocalDataFiles_EN/")},
      {"Templates", Directories::Templates, N("/opt/App/Templates_EN/")},
      {"LocalData", Directories::LocalData, "", true},
      {"LocalDataFiles", Directories::LocalDataFiles, N("Files/"), true},
      {"Temporary", Directories::Temporary, kTemp},
      {"CommonData", Directories::CommonData, kCommon},
      {"Images::Splashs", Directories::Images::Splashs, N("/opt/App/Images/Splashs/")},
      {"Images::Icons", Directories::Images::Icons, N("/opt/App/Images/Icons/")},
      {"Images::Others", Directories::Images::Others, N("/opt/App/Images/Others/")},
      {"RerararaVivuruz::LPBatch", Directories::RerararaVivuruz::LPBatch, N("/opt/App/RerararaVivuruz/")},
      {"RerararaVivuruz::LPLicenseAgreement", Directories::RerararaVivuruz::LPLicenseAgreement,
       N("/opt/App/RerararaVivuruz/LicenseAgreement_EN.pdf")},
      {"Parts::Develop", Directories::Parts::Develop, P + N("../PartsDevelop/")},
      {"Parts::Program", [] { return Directories::Parts::Program(); }, P},
      {"Parts::ProgramFiles", Directories::Parts::ProgramFiles, P + N("Files/")},
      {"Parts::ProgramSheets", [] { return Directories::Parts::ProgramSheets(); }, P + N("Sheets/")},
      {"Parts::ProgramImages", Directories::Parts::ProgramImages, P + N("Images/")},
      {"Parts::ProgramSystem", Directories::Parts::ProgramSystem, P + N("../PartsProgram_System/")},
      {"Parts::ProgramSystemSheets", Directories::Parts::ProgramSystemSheets,
       P + N("../PartsProgram_System/Sheets/")},
      {"Parts::ProgramSearchSheets", Directories::Parts::ProgramSearchSheets, P + N("SearchSheets/")},
      {"Parts::ProgramDefault", [] { return Directories::Parts::ProgramDefault(); },
       P + N("CommonDefault/")},
      {"Parts::ProgramRerararaVivuruzStandard",
       [] { return Directories::Parts::ProgramRerararaVivuruzStandard(); },
       P + N("RerararaVivuruzStandard/")},
      {"Parts::Common", [] { return Directories::Parts::Common(); }, C},
      {"Parts::CommonMakerParts", Directories::Parts::CommonMakerParts, C + N("SheetsMakerParts/")},
      {"Parts::CommonMakerPartsIcon", Directories::Parts::CommonMakerPartsIcon,
       C + N("SheetsMakerParts/Icon/")},
      {"Parts::CommonMakerSearchSheets", Directories::Parts::CommonMakerSearchSheets,
       C + N("SheetsMakerParts/SearchSheets/")},
      {"Parts::CommonMakerSearchImages", Directories::Parts::CommonMakerSearchImages,
       C + N("SheetsMakerParts/SearchImages/")},
      {"Parts::CommonUserParts", Directories::Parts::CommonUserParts, C + N("SheetsUserParts/")},
      {"Parts::CommonUserPartsIcon", Directories::Parts::CommonUserPartsIcon,
       C + N("SheetsUserParts/Icon/")},
      {"Parts::CommonUserSearchSheets", Directories::Parts::CommonUserSearchSheets,
       C + N("SheetsUserParts/SearchSheets/")},
      {"Parts::CommonUserSearchImages", Directories::Parts::CommonUserSearchImages,
       C + N("SheetsUserParts/SearchImages/")},
      {"Parts::CommonUserDesignSymbol", Directories::Parts::CommonUserDesignSymbol,
       C + N("SheetsUserDesignSymbol/")},
      {"Parts::CommonUserDesignSymbolIcon", Directories::Parts::CommonUserDesignSymbolIcon,
       C + N("SheetsUserDesignSymbol/Icon/")},
      {"Parts::CommonRerararaVivuruz", Directories::Parts::CommonRerararaVivuruz,
       C + N("RerararaVivuruz/")},
      {"Parts::CommonLpLuminousUserParts", [] { return Directories::Parts::CommonLpLuminousUserParts(); },
       C + N("RerararaVivuruz/SheetsElectricUserParts/")},
      {"Parts::CommonLpMachineUserParts", Directories::Parts::CommonLpMachineUserParts,
       C + N("RerararaVivuruz/SheetsMachineAirUserParts/")},
      {"Parts::Local", Directories::Parts::Local, N("PartsLocal/"), true},
      {"Parts::LocalPrevious", Directories::Parts::LocalPrevious, N("PartsLocal/Previous/"), true},
  };
  for (const GetterCase& c : cases) {
    const std::string expected = c.underLocal ? local_ + c.expected : c.expected;
    EXPECT_EQ(c.getter(), expected) << c.name;
  }
}

// Covers ".", "..", a relative root and a doubled separator. Code that passes the roots through a
// path normaliser would change these strings and fail here.
TEST_F(DirectoriesTest, RootsAreUsedAsPassedWithoutNormalising) {
  // Nothing is collapsed: the host's strings are taken verbatim.
  Directories::Initialize(N("/a/./b/../"), local_, N("rel/common/"), N("/t//"));
  EXPECT_EQ(Directories::Files(), N("/a/./b/../Files/"));
  EXPECT_EQ(Directories::Parts::Develop(), N("/a/./b/../PartsProgram_EN/../PartsDevelop/"));
  EXPECT_EQ(Directories::Parts::Common(), N("rel/common/PartsCommon_EN/"));
  EXPECT_EQ(Directories::Temporary(), N("/t//"));
}

TEST_F(DirectoriesTest, ARootWithoutItsTrailingSeparatorGetsOne) {
  // The file lies in "Files" below the local folder, and Initialize then gets that folder without
  // its separator. The stored root is found only if the separator is added before the file name is
  // joined on.
  WriteInformation("AutoBackupDirectory", N("/mnt/backups"));
  std::string local = local_;
  // Drops the trailing separator, so "…/local/" becomes "…/local".
  local.pop_back();
  Directories::Initialize(N("/opt/App"), local, N("/srv/common"), N("/tmp/app-temp"));
  EXPECT_EQ(Directories::Startup(), kStartup);
  EXPECT_EQ(Directories::Files(), kStartup + N("Files/"));
  EXPECT_EQ(Directories::LocalData(), local_);
  EXPECT_EQ(Directories::LocalDataFiles(), local_ + N("Files/"));
  EXPECT_EQ(Directories::Parts::Common(), kCommon + N("PartsCommon_EN/"));
  EXPECT_EQ(Directories::Temporary(), kTemp);
  // The user's files are read from the folder meant, not from a sibling named "local" + "Files".
  EXPECT_EQ(Directories::AutoBackupDirectory(), N("/mnt/backups"));
}

// Adding a separator to every root that lacks one would turn "" into "/", so the empty root has to
// be left out of that rule.
TEST_F(DirectoriesTest, AnEmptyRootStaysEmptyRatherThanNamingTheFileSystemRoot) {
  Directories::Initialize("", local_, kCommon, "");
  EXPECT_EQ(Directories::Startup(), "");
  EXPECT_EQ(Directories::Temporary(), "");
}

TEST_F(DirectoriesTest, InitializeAgainReplacesEveryRootAndRereadsTheBackupRoot) {
  Initialize();
  // Sets the starting point: with no settings file the backup root is the documents folder. The
  // different value at the end therefore has to come from the second local folder.
  ASSERT_EQ(Directories::AutoBackupDirectory(), kDocuments);

  Halvex::Testing::TempDir otherTemp;
  const std::string otherLocal = otherTemp.Folder("other");
  SettingsProvider store;
  store.SetString("AutoBackupDirectory", N("/mnt/backups"));
  std::filesystem::create_directories(otherLocal + "Files");
  ASSERT_TRUE(store.Save(otherLocal + N("Files/Infomation.xml")));

  Directories::Initialize(N("/second/"), otherLocal, N("/second-common/"), N("/second-temp/"));
  EXPECT_EQ(Directories::Startup(), N("/second/"));
  EXPECT_EQ(Directories::LocalData(), otherLocal);
  EXPECT_EQ(Directories::Parts::Program(), N("/second/PartsProgram_EN/"));
  // The language variants follow the new common root as well, not only the English default.
  EXPECT_EQ(Directories::Parts::Common(SpotPartsTreeLanguage::Japanese),
            N("/second-common/PartsCommon_JP/"));
  EXPECT_EQ(Directories::Parts::Local(), otherLocal + N("PartsLocal/"));
  EXPECT_EQ(Directories::Temporary(), N("/second-temp/"));
  EXPECT_EQ(Directories::AutoBackupDirectory(), N("/mnt/backups"));
}

// When writeKey is false no file is written and the stored value is ignored, which tells a missing
// file apart from an empty value.
struct BackupRootCase {
  const char* name;
  bool writeKey;
  std::string stored;
  std::string expectedDirectory;
  std::string expectedBackup;
};

TEST_F(DirectoriesTest, AutoBackupRootComesFromTheInformationFileOrTheDocumentsFolder) {
  const BackupRootCase cases[] = {
      {"no file", false, "", kDocuments, kDocuments + N("/Vandu drawing backup/")},
      {"empty value", true, "", kDocuments, kDocuments + N("/Vandu drawing backup/")},
      {"root with separator", true, N("/data/Backup/"), N("/data/Backup/"),
       N("/data/Backup/Vandu drawing backup/")},
      {"root without separator", true, N("/data/Backup"), N("/data/Backup"),
       N("/data/Backup/Vandu drawing backup/")},
  };
  for (const BackupRootCase& c : cases) {
    // Clears the file of the previous row. Removing a file that does not exist only returns false,
    // so the first pass is fine even before the folder exists.
    std::filesystem::remove(InformationFile());
    if (c.writeKey) WriteInformation("AutoBackupDirectory", c.stored);
    Initialize();
    // The directory comes back as stored, while the backup folder gets a separator only where one
    // is missing: "/data/Backup" and "/data/Backup/" both lead to "/data/Backup/Vandu drawing
    // backup/".
    EXPECT_EQ(Directories::AutoBackupDirectory(), c.expectedDirectory) << c.name;
    EXPECT_EQ(Directories::AutoBackup(), c.expectedBackup) << c.name;
  }
}

// A file that exists but cannot be parsed must neither stop Initialize nor leave the backup root
// empty.
TEST_F(DirectoriesTest, UnreadableInformationFileFallsBackToDocuments) {
  std::filesystem::create_directories(local_ + "Files");
  temp_.Write(N("local/Files/Infomation.xml"), "<not a settings file");
  Initialize();
  EXPECT_EQ(Directories::AutoBackupDirectory(), kDocuments);
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryStoresTheRootAndKeepsOtherKeys) {
  WriteInformation("AutoBackupDirectory", N("/old/root/"), "AccountName", "jdoe");
  Initialize();

  // The new root has to take effect at once, without another Initialize, and also reach the file.
  // The checks below look at the two separately.
  Directories::SetAutoBackupDirectory(N("/new/root/"));
  EXPECT_EQ(Directories::AutoBackupDirectory(), N("/new/root/"));
  EXPECT_EQ(Directories::AutoBackup(), N("/new/root/Vandu drawing backup/"));

  const SettingsProvider stored = ReadInformation();
  EXPECT_EQ(stored.Item("AutoBackupDirectory"), std::optional<std::string>(N("/new/root/")));
  // Saving only the backup key into a fresh store would lose this entry, so the existing settings
  // have to be carried over.
  EXPECT_EQ(stored.Item("AccountName"), std::optional<std::string>("jdoe"));

  // The next start reads the stored root back.
  Initialize();
  EXPECT_EQ(Directories::AutoBackupDirectory(), N("/new/root/"));
}

// An empty root means "use the documents folder", both right after the call and after the next
// Initialize.
TEST_F(DirectoriesTest, SetAutoBackupDirectoryEmptyStoresEmptyAndUsesDocumentsAtOnce) {
  WriteInformation("AutoBackupDirectory", N("/old/root/"), "AccountName", "jdoe");
  Initialize();

  Directories::SetAutoBackupDirectory("");
  EXPECT_EQ(Directories::AutoBackupDirectory(), kDocuments);
  EXPECT_EQ(Directories::AutoBackup(), kDocuments + N("/Vandu drawing backup/"));

  const SettingsProvider stored = ReadInformation();
  // The key stays in the file with an empty value; a removed key would give an empty optional and
  // fail here.
  EXPECT_EQ(stored.Item("AutoBackupDirectory"), std::optional<std::string>(""));
  EXPECT_EQ(stored.Item("AccountName"), std::optional<std::string>("jdoe"));

  Initialize();
  EXPECT_EQ(Directories::AutoBackupDirectory(), kDocuments);
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryCreatesTheFileOnFirstUse) {
  // Only the folder is created, so the setter has to cope with a settings file that is not there
  // yet.
  std::filesystem::create_directories(local_ + "Files");
  Initialize();
  Directories::SetAutoBackupDirectory(N("/first/"));
  EXPECT_EQ(ReadInformation().Item("AutoBackupDirectory"), std::optional<std::string>(N("/first/")));
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryHoldsWhenTheFileCannotBeWritten) {
  // No "Files" folder under the local data folder: the save fails quietly.
  Initialize();
  // The chosen root must survive in memory although it could not be saved, so the user's choice
  // holds until the next Initialize.
  EXPECT_NO_THROW(Directories::SetAutoBackupDirectory(N("/kept/")));
  EXPECT_EQ(Directories::AutoBackupDirectory(), N("/kept/"));
  // Also shows that the setter does not create the missing folder to make the save succeed.
  EXPECT_FALSE(Halvex::Testing::FileExists(InformationFile()));
}

struct DocumentsCase {
  const char* name;
  std::string documents;
  std::string expected;
};

// Without a documents folder the result is the relative "Vandu Documents/". A separator in front
// would move it to the root of the file system.
TEST_F(DirectoriesTest, VanduDocumentsJoinsTheDocumentsFolderWithOneSeparator) {
  Initialize();
  const DocumentsCase cases[] = {
      {"plain", N("/home/u/Documents"), N("/home/u/Documents/Vandu Documents/")},
      {"trailing separator", N("/home/u/Documents/"), N("/home/u/Documents/Vandu Documents/")},
      {"no documents folder", "", N("Vandu Documents/")},
  };
  for (const DocumentsCase& c : cases) {
    // The folder changes after Initialize and the next call must already show it, so the documents
    // folder may not be cached at start.
    system_->folders[Halvex::OS::KnownFolder::Documents] = c.documents;
    EXPECT_EQ(Directories::VanduDocuments(), c.expected) << c.name;
  }
}

TEST_F(DirectoriesTest, VanduDataFoldersUseTheCompanyNameAndBothEndInVanduCommonData) {
  system_->folders[Halvex::OS::KnownFolder::CommonApplicationData] = N("/var/lib");
  system_->folders[Halvex::OS::KnownFolder::LocalApplicationData] = N("/home/u/.local/share");
  // Only the company name matters to this test; it becomes the folder between the system's data
  // folder and "VanduCommonData".
  Halvex::Application::Info::Initialize(Halvex::Application::RunModeFlags::Normal, "Acme", "", "",
                                        "", "", 0, "", "", "", "", 0);
  Initialize();
  EXPECT_EQ(Directories::VanduCommonData(), N("/var/lib/Acme/VanduCommonData/"));
  // The local variant ends in the same folder name as the common one, so only the system folder in
  // front tells the two apart.
  EXPECT_EQ(Directories::VanduLocalData(), N("/home/u/.local/share/Acme/VanduCommonData/"));
}

// The language is a plain int so that the table can hold values that name no language, such as 7
// and -1.
struct LanguageCase {
  int language;
  std::string commonFolder;
};

// An unknown language selects the Japanese common folder. This differs from Parts::Program, which
// falls back to English, so the two cannot share one default.
TEST_F(DirectoriesTest, CommonFolderPerLanguageWithJapaneseForUnknownValues) {
  Initialize();
  const LanguageCase cases[] = {
      {0, N("PartsCommon_JP/")},
      {1, N("PartsCommon_CN/")},
      {2, N("PartsCommon_EN/")},
      {7, N("PartsCommon_JP/")},
      {-1, N("PartsCommon_JP/")},
  };
  for (const LanguageCase& c : cases) {
    const auto language = static_cast<SpotPartsTreeLanguage>(c.language);
    EXPECT_EQ(Directories::Parts::Common(language), kCommon + c.commonFolder) << c.language;
    // A folder below the common one has to follow the same choice, including the fallback for
    // unknown values.
    EXPECT_EQ(Directories::Parts::CommonLpLuminousUserParts(language),
              kCommon + c.commonFolder + N("RerararaVivuruz/SheetsElectricUserParts/"))
        << c.language;
  }
}

// Adds a language pack to the fixture. The pack is kept in FacadeState and not passed to
// Initialize, so a test can swap it while the roots stay the same.
class PartsProgramLanguageTest : public DirectoriesTest {
 protected:
  // A pack whose Chinese entry points at the given folder.
  void InstallPack(const std::string& chineseDestination) {
    auto pack = std::make_shared<Halvex::Tools::SpotPartsTreeLanguagePack>();
    pack->Enabled = true;
    Halvex::Tools::SpotPartsTreeLanguagePackItem item;
    item.Language = SpotPartsTreeLanguage::Chinese;
    item.Enabled = true;
    item.Destination = chineseDestination;
    pack->SetItem(item);
    // Replaces the whole pack, so a table row that installs its own keeps no entry from the row
    // before.
    Detail::FacadeState().spotPartsTreeLanguagePack = pack;
  }

  std::string EnglishProgram() const { return kStartup + N("PartsProgram_EN/"); }
};

TEST_F(PartsProgramLanguageTest, ExistingPackFolderIsUsedAndLanguageVariantsAppendToIt) {
  Initialize();
  // The folder is really created, because a pack entry is used only when its destination is an
  // existing folder.
  const std::string chinese = temp_.Folder("PartsProgram_CN");
  InstallPack(chinese);
  // Checks the pack on its own first, so that a failure further down points to Directories and not
  // to the setup.
  ASSERT_EQ(Detail::FacadeState().spotPartsTreeLanguagePack->GetBasicsPath(
                SpotPartsTreeLanguage::Chinese),
            chinese);

  EXPECT_EQ(Directories::Parts::Program(SpotPartsTreeLanguage::Chinese), chinese);
  EXPECT_EQ(Directories::Parts::ProgramSheets(SpotPartsTreeLanguage::Chinese), chinese + N("Sheets/"));
  EXPECT_EQ(Directories::Parts::ProgramDefault(SpotPartsTreeLanguage::Chinese),
            chinese + N("CommonDefault/"));
  EXPECT_EQ(Directories::Parts::ProgramRerararaVivuruzStandard(SpotPartsTreeLanguage::Chinese),
            chinese + N("RerararaVivuruzStandard/"));
  // The language-free overloads stay English.
  EXPECT_EQ(Directories::Parts::ProgramSheets(), EnglishProgram() + N("Sheets/"));
}

TEST_F(PartsProgramLanguageTest, EnglishNeverAsksThePack) {
  Initialize();
  auto pack = std::make_shared<Halvex::Tools::SpotPartsTreeLanguagePack>();
  pack->Enabled = true;
  Halvex::Tools::SpotPartsTreeLanguagePackItem item;
  item.Language = SpotPartsTreeLanguage::English;
  // The destination exists and differs from the startup folder, so a result taken from this entry
  // would be noticed. English must still resolve to PartsProgram_EN under the startup root.
  item.Destination = temp_.Folder("EnglishElsewhere");
  pack->SetItem(item);
  Detail::FacadeState().spotPartsTreeLanguagePack = pack;
  EXPECT_EQ(Directories::Parts::Program(SpotPartsTreeLanguage::English), EnglishProgram());
}

// Whatever makes the pack unusable, the result is the English folder and not an empty or missing
// path.
TEST_F(PartsProgramLanguageTest, FallsBackToEnglishWithoutAUsablePackFolder) {
  Initialize();
  const std::string file = temp_.Write("not-a-folder", "x");

  struct Case {
    const char* name;
    SpotPartsTreeLanguage language;
    // Runs inside the loop, just before the row is checked. Doing the work while the table is
    // built would leave only the last pack installed for all rows.
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no pack loaded", SpotPartsTreeLanguage::Chinese,
       [] { Detail::FacadeState().spotPartsTreeLanguagePack.reset(); }},
      {"pack folder missing", SpotPartsTreeLanguage::Chinese,
       [&] { InstallPack(temp_.Path() + N("missing/")); }},
      {"pack names a file", SpotPartsTreeLanguage::Chinese, [&] { InstallPack(file); }},
      {"pack names nothing", SpotPartsTreeLanguage::Chinese, [&] { InstallPack(""); }},
      {"language not in the pack", SpotPartsTreeLanguage::Japanese,
       [&] { InstallPack(temp_.Folder("cn")); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_EQ(Directories::Parts::Program(c.language), EnglishProgram()) << c.name;
    // The sheets folder is checked too, since it has to build on the folder after the fallback and
    // not on the pack's own destination.
    EXPECT_EQ(Directories::Parts::ProgramSheets(c.language), EnglishProgram() + N("Sheets/")) << c.name;
  }
}

}  // namespace
