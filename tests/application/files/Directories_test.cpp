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
#include "halvex/os/System.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Application::Directories;
using Halvex::Tools::SettingsProvider;
using Halvex::Tools::SpotPartsTreeLanguage;
namespace Detail = Halvex::Application::Detail;

const std::string kStartup = "/opt/App/";
const std::string kCommon = "/srv/common/";
const std::string kTemp = "/tmp/app-temp/";
const std::string kDocuments = "/home/tester/Documents";

class DirectoriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_ = std::make_shared<Halvex::Fakes::FakeSystem>();
    system_->folders[Halvex::OS::KnownFolder::Documents] = kDocuments;
    Halvex::OS::InstallSystem(system_);
    local_ = temp_.Folder("local");
  }

  void Initialize() { Directories::Initialize(kStartup, local_, kCommon, kTemp); }

  std::string InformationFile() const { return local_ + "Files/Infomation.xml"; }

  void WriteInformation(const std::string& key, const std::string& value,
                        const std::string& otherKey = "AccountName",
                        const std::string& otherValue = "someone") {
    SettingsProvider store;
    store.SetString(otherKey, otherValue);
    store.SetString(key, value);
    std::filesystem::create_directories(local_ + "Files");
    ASSERT_TRUE(store.Save(InformationFile()));
  }

  SettingsProvider ReadInformation() const {
    SettingsProvider store;
    EXPECT_TRUE(store.Load(InformationFile()));
    return store;
  }

  Halvex::Testing::TempDir temp_;
  std::shared_ptr<Halvex::Fakes::FakeSystem> system_;
  std::string local_;
};

struct GetterCase {
  const char* name;
  std::function<std::string()> getter;
  std::string expected;  // the local data folder is prefixed where the case says so
  bool underLocal = false;
};

TEST_F(DirectoriesTest, EveryGetterAppendsItsRelativePartToItsRoot) {
  Initialize();
  const std::string P = kStartup + "PartsProgram_EN/";
  const std::string C = kCommon + "PartsCommon_EN/";
  const GetterCase cases[] = {
      {"Startup", Directories::Startup, kStartup},
      {"Files", Directories::Files, "/opt/App/Files/"},
      {"Debug", Directories::Debug, "/opt/App/Debug/"},
      {"SmallImages", Directories::SmallImages, "/opt/App/Images/Icons/16X16/"},
      {"LargeImages", Directories::LargeImages, "/opt/App/Images/Icons/32X32/"},
      {"OtherImages", Directories::OtherImages, "/opt/App/Images/Others/96/"},
      {"Cursors", Directories::Cursors, "/opt/App/Cursors/"},
      {"Helps", Directories::Helps, "/opt/App/Helps_EN/"},
      {"DefaultLocalDataFiles", Directories::DefaultLocalDataFiles, "/opt/App/LocalDataFiles_EN/"},
      {"Templates", Directories::Templates, "/opt/App/Templates_EN/"},
      {"LocalData", Directories::LocalData, "", true},
      {"LocalDataFiles", Directories::LocalDataFiles, "Files/", true},
      {"Temporary", Directories::Temporary, kTemp},
      {"CommonData", Directories::CommonData, kCommon},
      {"Images::Splashs", Directories::Images::Splashs, "/opt/App/Images/Splashs/"},
      {"Images::Icons", Directories::Images::Icons, "/opt/App/Images/Icons/"},
      {"Images::Others", Directories::Images::Others, "/opt/App/Images/Others/"},
      {"RerararaVivuruz::LPBatch", Directories::RerararaVivuruz::LPBatch, "/opt/App/RerararaVivuruz/"},
      {"RerararaVivuruz::LPLicenseAgreement", Directories::RerararaVivuruz::LPLicenseAgreement,
       "/opt/App/RerararaVivuruz/LicenseAgreement_EN.pdf"},
      {"Parts::Develop", Directories::Parts::Develop, P + "../PartsDevelop/"},
      {"Parts::Program", [] { return Directories::Parts::Program(); }, P},
      {"Parts::ProgramFiles", Directories::Parts::ProgramFiles, P + "Files/"},
      {"Parts::ProgramSheets", [] { return Directories::Parts::ProgramSheets(); }, P + "Sheets/"},
      {"Parts::ProgramImages", Directories::Parts::ProgramImages, P + "Images/"},
      {"Parts::ProgramSystem", Directories::Parts::ProgramSystem, P + "../PartsProgram_System/"},
      {"Parts::ProgramSystemSheets", Directories::Parts::ProgramSystemSheets,
       P + "../PartsProgram_System/Sheets/"},
      {"Parts::ProgramSearchSheets", Directories::Parts::ProgramSearchSheets, P + "SearchSheets/"},
      {"Parts::ProgramDefault", [] { return Directories::Parts::ProgramDefault(); },
       P + "CommonDefault/"},
      {"Parts::ProgramRerararaVivuruzStandard",
       [] { return Directories::Parts::ProgramRerararaVivuruzStandard(); },
       P + "RerararaVivuruzStandard/"},
      {"Parts::Common", [] { return Directories::Parts::Common(); }, C},
      {"Parts::CommonMakerParts", Directories::Parts::CommonMakerParts, C + "SheetsMakerParts/"},
      {"Parts::CommonMakerPartsIcon", Directories::Parts::CommonMakerPartsIcon,
       C + "SheetsMakerParts/Icon/"},
      {"Parts::CommonMakerSearchSheets", Directories::Parts::CommonMakerSearchSheets,
       C + "SheetsMakerParts/SearchSheets/"},
      {"Parts::CommonMakerSearchImages", Directories::Parts::CommonMakerSearchImages,
       C + "SheetsMakerParts/SearchImages/"},
      {"Parts::CommonUserParts", Directories::Parts::CommonUserParts, C + "SheetsUserParts/"},
      {"Parts::CommonUserPartsIcon", Directories::Parts::CommonUserPartsIcon,
       C + "SheetsUserParts/Icon/"},
      {"Parts::CommonUserSearchSheets", Directories::Parts::CommonUserSearchSheets,
       C + "SheetsUserParts/SearchSheets/"},
      {"Parts::CommonUserSearchImages", Directories::Parts::CommonUserSearchImages,
       C + "SheetsUserParts/SearchImages/"},
      {"Parts::CommonUserDesignSymbol", Directories::Parts::CommonUserDesignSymbol,
       C + "SheetsUserDesignSymbol/"},
      {"Parts::CommonUserDesignSymbolIcon", Directories::Parts::CommonUserDesignSymbolIcon,
       C + "SheetsUserDesignSymbol/Icon/"},
      {"Parts::CommonRerararaVivuruz", Directories::Parts::CommonRerararaVivuruz,
       C + "RerararaVivuruz/"},
      {"Parts::CommonLpLuminousUserParts", [] { return Directories::Parts::CommonLpLuminousUserParts(); },
       C + "RerararaVivuruz/SheetsElectricUserParts/"},
      {"Parts::CommonLpMachineUserParts", Directories::Parts::CommonLpMachineUserParts,
       C + "RerararaVivuruz/SheetsMachineAirUserParts/"},
      {"Parts::Local", Directories::Parts::Local, "PartsLocal/", true},
      {"Parts::LocalPrevious", Directories::Parts::LocalPrevious, "PartsLocal/Previous/", true},
  };
  for (const GetterCase& c : cases) {
    const std::string expected = c.underLocal ? local_ + c.expected : c.expected;
    EXPECT_EQ(c.getter(), expected) << c.name;
  }
}

TEST_F(DirectoriesTest, RootsAreUsedAsPassedWithoutNormalising) {
  // No separator is added and nothing is collapsed: the host's strings are taken verbatim.
  Directories::Initialize("/a/./b/../", local_, "rel/common/", "/t//");
  EXPECT_EQ(Directories::Files(), "/a/./b/../Files/");
  EXPECT_EQ(Directories::Parts::Develop(), "/a/./b/../PartsProgram_EN/../PartsDevelop/");
  EXPECT_EQ(Directories::Parts::Common(), "rel/common/PartsCommon_EN/");
  EXPECT_EQ(Directories::Temporary(), "/t//");
}

TEST_F(DirectoriesTest, InitializeAgainReplacesEveryRootAndRereadsTheBackupRoot) {
  Initialize();
  ASSERT_EQ(Directories::AutoBackupDirectory(), kDocuments);

  Halvex::Testing::TempDir otherTemp;
  const std::string otherLocal = otherTemp.Folder("other");
  SettingsProvider store;
  store.SetString("AutoBackupDirectory", "/mnt/backups");
  std::filesystem::create_directories(otherLocal + "Files");
  ASSERT_TRUE(store.Save(otherLocal + "Files/Infomation.xml"));

  Directories::Initialize("/second/", otherLocal, "/second-common/", "/second-temp/");
  EXPECT_EQ(Directories::Startup(), "/second/");
  EXPECT_EQ(Directories::LocalData(), otherLocal);
  EXPECT_EQ(Directories::Parts::Program(), "/second/PartsProgram_EN/");
  EXPECT_EQ(Directories::Parts::Common(SpotPartsTreeLanguage::Japanese),
            "/second-common/PartsCommon_JP/");
  EXPECT_EQ(Directories::Parts::Local(), otherLocal + "PartsLocal/");
  EXPECT_EQ(Directories::Temporary(), "/second-temp/");
  EXPECT_EQ(Directories::AutoBackupDirectory(), "/mnt/backups");
}

struct BackupRootCase {
  const char* name;
  bool writeKey;
  std::string stored;
  std::string expectedDirectory;
  std::string expectedBackup;
};

TEST_F(DirectoriesTest, AutoBackupRootComesFromTheInformationFileOrTheDocumentsFolder) {
  const BackupRootCase cases[] = {
      {"no file", false, "", kDocuments, kDocuments + "/Vandu drawing backup/"},
      {"empty value", true, "", kDocuments, kDocuments + "/Vandu drawing backup/"},
      {"root with separator", true, "/data/Backup/", "/data/Backup/",
       "/data/Backup/Vandu drawing backup/"},
      {"root without separator", true, "/data/Backup", "/data/Backup",
       "/data/Backup/Vandu drawing backup/"},
  };
  for (const BackupRootCase& c : cases) {
    std::filesystem::remove(InformationFile());
    if (c.writeKey) WriteInformation("AutoBackupDirectory", c.stored);
    Initialize();
    EXPECT_EQ(Directories::AutoBackupDirectory(), c.expectedDirectory) << c.name;
    EXPECT_EQ(Directories::AutoBackup(), c.expectedBackup) << c.name;
  }
}

TEST_F(DirectoriesTest, UnreadableInformationFileFallsBackToDocuments) {
  std::filesystem::create_directories(local_ + "Files");
  temp_.Write("local/Files/Infomation.xml", "<not a settings file");
  Initialize();
  EXPECT_EQ(Directories::AutoBackupDirectory(), kDocuments);
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryStoresTheRootAndKeepsOtherKeys) {
  WriteInformation("AutoBackupDirectory", "/old/root/", "AccountName", "jdoe");
  Initialize();

  Directories::SetAutoBackupDirectory("/new/root/");
  EXPECT_EQ(Directories::AutoBackupDirectory(), "/new/root/");
  EXPECT_EQ(Directories::AutoBackup(), "/new/root/Vandu drawing backup/");

  const SettingsProvider stored = ReadInformation();
  EXPECT_EQ(stored.Item("AutoBackupDirectory"), std::optional<std::string>("/new/root/"));
  EXPECT_EQ(stored.Item("AccountName"), std::optional<std::string>("jdoe"));

  // The next start reads the stored root back.
  Initialize();
  EXPECT_EQ(Directories::AutoBackupDirectory(), "/new/root/");
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryEmptyStoresEmptyAndUsesDocumentsAtOnce) {
  WriteInformation("AutoBackupDirectory", "/old/root/", "AccountName", "jdoe");
  Initialize();

  Directories::SetAutoBackupDirectory("");
  EXPECT_EQ(Directories::AutoBackupDirectory(), kDocuments);
  EXPECT_EQ(Directories::AutoBackup(), kDocuments + "/Vandu drawing backup/");

  const SettingsProvider stored = ReadInformation();
  EXPECT_EQ(stored.Item("AutoBackupDirectory"), std::optional<std::string>(""));
  EXPECT_EQ(stored.Item("AccountName"), std::optional<std::string>("jdoe"));

  Initialize();
  EXPECT_EQ(Directories::AutoBackupDirectory(), kDocuments);
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryCreatesTheFileOnFirstUse) {
  std::filesystem::create_directories(local_ + "Files");
  Initialize();
  Directories::SetAutoBackupDirectory("/first/");
  EXPECT_EQ(ReadInformation().Item("AutoBackupDirectory"), std::optional<std::string>("/first/"));
}

TEST_F(DirectoriesTest, SetAutoBackupDirectoryHoldsWhenTheFileCannotBeWritten) {
  // No "Files" folder under the local data folder: the save fails quietly.
  Initialize();
  EXPECT_NO_THROW(Directories::SetAutoBackupDirectory("/kept/"));
  EXPECT_EQ(Directories::AutoBackupDirectory(), "/kept/");
  EXPECT_FALSE(Halvex::Testing::FileExists(InformationFile()));
}

struct DocumentsCase {
  const char* name;
  std::string documents;
  std::string expected;
};

TEST_F(DirectoriesTest, VanduDocumentsJoinsTheDocumentsFolderWithOneSeparator) {
  Initialize();
  const DocumentsCase cases[] = {
      {"plain", "/home/u/Documents", "/home/u/Documents/Vandu Documents/"},
      {"trailing separator", "/home/u/Documents/", "/home/u/Documents/Vandu Documents/"},
      {"no documents folder", "", "Vandu Documents/"},
  };
  for (const DocumentsCase& c : cases) {
    system_->folders[Halvex::OS::KnownFolder::Documents] = c.documents;
    EXPECT_EQ(Directories::VanduDocuments(), c.expected) << c.name;
  }
}

TEST_F(DirectoriesTest, VanduDataFoldersUseTheCompanyNameAndBothEndInVanduCommonData) {
  system_->folders[Halvex::OS::KnownFolder::CommonApplicationData] = "/var/lib";
  system_->folders[Halvex::OS::KnownFolder::LocalApplicationData] = "/home/u/.local/share";
  Halvex::Application::Info::Initialize(Halvex::Application::RunModeFlags::Normal, "Acme", "", "",
                                        "", "", 0, "", "", "", "", 0);
  Initialize();
  EXPECT_EQ(Directories::VanduCommonData(), "/var/lib/Acme/VanduCommonData/");
  EXPECT_EQ(Directories::VanduLocalData(), "/home/u/.local/share/Acme/VanduCommonData/");
}

struct LanguageCase {
  int language;
  std::string commonFolder;
};

TEST_F(DirectoriesTest, CommonFolderPerLanguageWithJapaneseForUnknownValues) {
  Initialize();
  const LanguageCase cases[] = {
      {0, "PartsCommon_JP/"},
      {1, "PartsCommon_CN/"},
      {2, "PartsCommon_EN/"},
      {7, "PartsCommon_JP/"},
      {-1, "PartsCommon_JP/"},
  };
  for (const LanguageCase& c : cases) {
    const auto language = static_cast<SpotPartsTreeLanguage>(c.language);
    EXPECT_EQ(Directories::Parts::Common(language), kCommon + c.commonFolder) << c.language;
    EXPECT_EQ(Directories::Parts::CommonLpLuminousUserParts(language),
              kCommon + c.commonFolder + "RerararaVivuruz/SheetsElectricUserParts/")
        << c.language;
  }
}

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
    Detail::FacadeState().spotPartsTreeLanguagePack = pack;
  }

  std::string EnglishProgram() const { return kStartup + "PartsProgram_EN/"; }
};

TEST_F(PartsProgramLanguageTest, ExistingPackFolderIsUsedAndLanguageVariantsAppendToIt) {
  Initialize();
  const std::string chinese = temp_.Folder("PartsProgram_CN");
  InstallPack(chinese);
  ASSERT_EQ(Detail::FacadeState().spotPartsTreeLanguagePack->GetBasicsPath(
                SpotPartsTreeLanguage::Chinese),
            chinese);

  EXPECT_EQ(Directories::Parts::Program(SpotPartsTreeLanguage::Chinese), chinese);
  EXPECT_EQ(Directories::Parts::ProgramSheets(SpotPartsTreeLanguage::Chinese), chinese + "Sheets/");
  EXPECT_EQ(Directories::Parts::ProgramDefault(SpotPartsTreeLanguage::Chinese),
            chinese + "CommonDefault/");
  EXPECT_EQ(Directories::Parts::ProgramRerararaVivuruzStandard(SpotPartsTreeLanguage::Chinese),
            chinese + "RerararaVivuruzStandard/");
  // The language-free overloads stay English.
  EXPECT_EQ(Directories::Parts::ProgramSheets(), EnglishProgram() + "Sheets/");
}

TEST_F(PartsProgramLanguageTest, EnglishNeverAsksThePack) {
  Initialize();
  auto pack = std::make_shared<Halvex::Tools::SpotPartsTreeLanguagePack>();
  pack->Enabled = true;
  Halvex::Tools::SpotPartsTreeLanguagePackItem item;
  item.Language = SpotPartsTreeLanguage::English;
  item.Destination = temp_.Folder("EnglishElsewhere");
  pack->SetItem(item);
  Detail::FacadeState().spotPartsTreeLanguagePack = pack;
  EXPECT_EQ(Directories::Parts::Program(SpotPartsTreeLanguage::English), EnglishProgram());
}

TEST_F(PartsProgramLanguageTest, FallsBackToEnglishWithoutAUsablePackFolder) {
  Initialize();
  const std::string file = temp_.Write("not-a-folder", "x");

  struct Case {
    const char* name;
    SpotPartsTreeLanguage language;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"no pack loaded", SpotPartsTreeLanguage::Chinese,
       [] { Detail::FacadeState().spotPartsTreeLanguagePack.reset(); }},
      {"pack folder missing", SpotPartsTreeLanguage::Chinese,
       [&] { InstallPack(temp_.Path() + "missing/"); }},
      {"pack names a file", SpotPartsTreeLanguage::Chinese, [&] { InstallPack(file); }},
      {"pack names nothing", SpotPartsTreeLanguage::Chinese, [&] { InstallPack(""); }},
      {"language not in the pack", SpotPartsTreeLanguage::Japanese,
       [&] { InstallPack(temp_.Folder("cn")); }},
  };
  for (const Case& c : cases) {
    c.arrange();
    EXPECT_EQ(Directories::Parts::Program(c.language), EnglishProgram()) << c.name;
    EXPECT_EQ(Directories::Parts::ProgramSheets(c.language), EnglishProgram() + "Sheets/") << c.name;
  }
}

}  // namespace
