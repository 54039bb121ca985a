/*
 * Answers where the program's folders and a few of its files are, as path strings built mostly
 * from four root folders. Initialize stores the roots in one shared record, derives the parts
 * folders from them and then reads the backup root from a settings file under the local data root,
 * so it has to run before the accessors that use the record. The accessors append a fixed relative
 * part and neither check nor create the folder. The Documents and company folders are asked of the
 * system on each call instead.
 */
#include "application/core/CoreFolders.h"
#include "application/core/UserFiles.h"
#include "halvex/application/files/Directories.h"

#include "application/files/PathJoin.h"
#include "halvex/application/core/Info.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "halvex/testing/ResetRegistry.h"
#include "halvex/tools/settings/SettingsProvider.h"

namespace Halvex::Application {
namespace {

using Tools::SpotPartsTreeLanguage;

// Relative parts are written with "/" and turned into the platform separator once.
std::string Rel(std::string part) {
  // Changes its own copy of the text; where the platform separator is already "/", the text comes
  // back as it was.
  for (char& c : part)
    if (c == '/') c = OS::PathSeparator;
  return part;
}

const std::string kInformationFile = "Infomation.xml";
const std::string kAutoBackupKey = "AutoBackupDirectory";

// The roots and parts folders end in a separator or are empty, so the accessors can append to them
// directly. autoBackup is kept as it was given, without that guarantee, which is why AutoBackup
// goes through JoinPath.
struct DirectoryData {
  std::string warking;
  std::string localData;
  std::string commonData;
  std::string tempData;
  std::string partsProgramDir;
  std::string partsCommonDir_JP;
  std::string partsCommonDir_CN;
  std::string partsCommonDir_EN;
  std::string partsLocalDir;
  std::string autoBackup;
};

// Built on the first call, so code that runs during static initialisation in another source file
// can use it whatever the order. The fields have no lock: a change must not overlap reads on other
// threads.
DirectoryData& State() {
  static DirectoryData data;
  return data;
}

// Clears the roots as well as the parts folders; until Initialize runs again Files() is just the
// relative "Files/" and LocalData() is empty.
const bool registered = Testing::RegisterReset([] { State() = DirectoryData{}; });

// Core reads the user's data folder and the default user files through these.
const bool foldersInstalled =
    (Detail::InstallCoreFolders({&Directories::LocalData, &Directories::DefaultLocalDataFiles}), true);

std::string DocumentsFolder() {
  return OS::CurrentSystem().KnownFolderPath(OS::KnownFolder::Documents);
}

std::string InformationFilePath() { return Directories::LocalDataFiles() + kInformationFile; }

// <known folder>/<company>/VanduCommonData/
std::string CompanyFolder(OS::KnownFolder folder) {
  const std::string separator(OS::PathSeparatorText);
  return OS::CurrentSystem().KnownFolderPath(folder) + separator +
         Info::CompanyName().value_or(std::string()) + separator + "VanduCommonData" + separator;
}

// A root handed over without its trailing separator is taken as the folder it names: every
// path is built by appending to it. An empty root stays empty (it would otherwise name the
// file-system root).
std::string AsDirectory(const std::string& directory) {
  // The empty test comes first because back() on an empty string is undefined. "D:/data" gains a
  // separator, "D:/data/" is returned unchanged.
  if (directory.empty() || OS::IsPathSeparator(directory.back())) return directory;
  return directory + OS::PathSeparator;
}

}  // namespace

void Directories::Initialize(const std::string& warkingDirectory,
                             const std::string& localDataDirectory,
                             const std::string& commonDataDirectory,
                             const std::string& tempDataDirectory) {
  // A reference to the shared record, not a copy: InformationFilePath() below reads localData
  // through State() and must see the value stored here.
  DirectoryData& s = State();
  s.warking = AsDirectory(warkingDirectory);
  s.localData = AsDirectory(localDataDirectory);
  s.commonData = AsDirectory(commonDataDirectory);
  s.tempData = AsDirectory(tempDataDirectory);
  // The parts folders are fixed here, from the roots just stored. With warking "C:/App/"
  // partsProgramDir becomes "C:/App/PartsProgram_EN/".
  s.partsProgramDir = s.warking + Rel("PartsProgram_EN/");
  s.partsCommonDir_JP = s.commonData + Rel("PartsCommon_JP/");
  s.partsCommonDir_CN = s.commonData + Rel("PartsCommon_CN/");
  s.partsCommonDir_EN = s.commonData + Rel("PartsCommon_EN/");
  s.partsLocalDir = s.localData + Rel("PartsLocal/");

  // A missing file leaves the store empty: the first start has none. The file is written
  // back later, so a damaged one is set aside rather than replaced.
  Tools::SettingsProvider information;
  const std::string informationPath = InformationFilePath();
  Detail::LoadGuarded(informationPath, [&] { return information.Load(informationPath); });
  // A missing key and a stored empty value both end as an empty string and so fall back to the
  // Documents folder.
  s.autoBackup = information.Item(kAutoBackupKey).value_or(std::string());
  if (s.autoBackup.empty()) s.autoBackup = DocumentsFolder();
}

// Takes effect in memory first, then is merged into the same file that Initialize reads. An empty
// argument means the Documents folder.
void Directories::SetAutoBackupDirectory(const std::string& autoBackupDirectory) {
  State().autoBackup = autoBackupDirectory;

  // Loaded first so that the file's other keys survive the save.
  Tools::SettingsProvider information;
  const std::string path = InformationFilePath();
  Detail::LoadGuarded(path, [&] { return information.Load(path); });
  information.SetString(kAutoBackupKey, autoBackupDirectory);
  // The new root holds for this run even when it cannot be kept (the failure is recorded).
  Detail::SaveUserFile(information, path);

  // Done after the save, so the file keeps the empty value and a later start asks for the
  // Documents folder again instead of holding on to today's path.
  if (autoBackupDirectory.empty()) State().autoBackup = DocumentsFolder();
}

std::string Directories::Startup() { return State().warking; }
std::string Directories::Files() { return State().warking + Rel("Files/"); }
std::string Directories::Debug() { return State().warking + Rel("Debug/"); }
std::string Directories::SmallImages() { return State().warking + Rel("Images/Icons/16X16/"); }
std::string Directories::LargeImages() { return State().warking + Rel("Images/Icons/32X32/"); }
std::string Directories::OtherImages() { return State().warking + Rel("Images/Others/96/"); }
std::string Directories::Cursors() { return State().warking + Rel("Cursors/"); }
std::string Directories::Helps() { return State().warking + Rel("Helps_EN/"); }
std::string Directories::DefaultLocalDataFiles() {
  return State().warking + Rel("LocalDataFiles_EN/");
}
std::string Directories::Templates() { return State().warking + Rel("Templates_EN/"); }
std::string Directories::LocalData() { return State().localData; }
// InformationFilePath builds on this, so a change here also moves the file that holds the backup
// root.
std::string Directories::LocalDataFiles() { return State().localData + Rel("Files/"); }
std::string Directories::Temporary() { return State().tempData; }
std::string Directories::CommonData() { return State().commonData; }
std::string Directories::AutoBackupDirectory() { return State().autoBackup; }
// A fixed subfolder of the backup root; AutoBackupDirectory gives the root itself.
std::string Directories::AutoBackup() {
  return Detail::JoinPath(State().autoBackup, Rel("Vandu drawing backup/"));
}
std::string Directories::VanduDocuments() {
  return Detail::JoinPath(DocumentsFolder(), Rel("Vandu Documents/"));
}
// Comes from the system's common application data folder, not from the root given to Initialize,
// which CommonData returns.
std::string Directories::VanduCommonData() {
  return CompanyFolder(OS::KnownFolder::CommonApplicationData);
}
std::string Directories::VanduLocalData() {
  return CompanyFolder(OS::KnownFolder::LocalApplicationData);
}

std::string Directories::Images::Splashs() { return State().warking + Rel("Images/Splashs/"); }
std::string Directories::Images::Icons() { return State().warking + Rel("Images/Icons/"); }
std::string Directories::Images::Others() { return State().warking + Rel("Images/Others/"); }

std::string Directories::RerararaVivuruz::LPBatch() {
  return State().warking + Rel("RerararaVivuruz/");
}
std::string Directories::RerararaVivuruz::LPLicenseAgreement() {
  return LPBatch() + "LicenseAgreement_EN.pdf";
}

// The ".." stays in the text: "C:/App/PartsProgram_EN/../PartsDevelop/" names a sibling of the
// program parts folder, but does not equal "C:/App/PartsDevelop/" when compared as a string.
std::string Directories::Parts::Develop() { return State().partsProgramDir + Rel("../PartsDevelop/"); }
std::string Directories::Parts::Program() { return State().partsProgramDir; }

std::string Directories::Parts::ProgramFiles() { return State().partsProgramDir + Rel("Files/"); }
std::string Directories::Parts::ProgramSheets() { return State().partsProgramDir + Rel("Sheets/"); }
std::string Directories::Parts::ProgramImages() { return State().partsProgramDir + Rel("Images/"); }
std::string Directories::Parts::ProgramSystem() {
  return State().partsProgramDir + Rel("../PartsProgram_System/");
}
std::string Directories::Parts::ProgramSystemSheets() { return ProgramSystem() + Rel("Sheets/"); }
std::string Directories::Parts::ProgramSearchSheets() {
  return State().partsProgramDir + Rel("SearchSheets/");
}
std::string Directories::Parts::ProgramDefault() {
  return State().partsProgramDir + Rel("CommonDefault/");
}
std::string Directories::Parts::ProgramRerararaVivuruzStandard() {
  return State().partsProgramDir + Rel("RerararaVivuruzStandard/");
}

std::string Directories::Parts::Common() { return State().partsCommonDir_EN; }
std::string Directories::Parts::Common(SpotPartsTreeLanguage language) {
  switch (language) {
    case SpotPartsTreeLanguage::English:
      return State().partsCommonDir_EN;
    case SpotPartsTreeLanguage::Chinese:
      return State().partsCommonDir_CN;
    // Takes each value not named above, so a language added to the enum gets the JP folder until
    // it has a case of its own.
    default:
      return State().partsCommonDir_JP;
  }
}
// Tied to the EN folder, as are the icon and search folders built on it; there is no overload by
// language.
std::string Directories::Parts::CommonMakerParts() {
  return State().partsCommonDir_EN + Rel("SheetsMakerParts/");
}
std::string Directories::Parts::CommonMakerPartsIcon() { return CommonMakerParts() + Rel("Icon/"); }
std::string Directories::Parts::CommonMakerSearchSheets() {
  return CommonMakerParts() + Rel("SearchSheets/");
}
std::string Directories::Parts::CommonMakerSearchImages() {
  return CommonMakerParts() + Rel("SearchImages/");
}
std::string Directories::Parts::CommonUserParts() {
  return State().partsCommonDir_EN + Rel("SheetsUserParts/");
}
std::string Directories::Parts::CommonUserPartsIcon() { return CommonUserParts() + Rel("Icon/"); }
std::string Directories::Parts::CommonUserSearchSheets() {
  return CommonUserParts() + Rel("SearchSheets/");
}
std::string Directories::Parts::CommonUserSearchImages() {
  return CommonUserParts() + Rel("SearchImages/");
}
std::string Directories::Parts::CommonUserDesignSymbol() {
  return State().partsCommonDir_EN + Rel("SheetsUserDesignSymbol/");
}
std::string Directories::Parts::CommonUserDesignSymbolIcon() {
  return CommonUserDesignSymbol() + Rel("Icon/");
}
std::string Directories::Parts::CommonRerararaVivuruz() {
  return State().partsCommonDir_EN + Rel("RerararaVivuruz/");
}
std::string Directories::Parts::CommonLpLuminousUserParts() {
  return CommonRerararaVivuruz() + Rel("SheetsElectricUserParts/");
}
// Spells out the "RerararaVivuruz/" part because CommonRerararaVivuruz is tied to the EN folder.
// For English the result equals that of the overload without a parameter, so the two have to be
// changed together.
std::string Directories::Parts::CommonLpLuminousUserParts(SpotPartsTreeLanguage language) {
  return Common(language) + Rel("RerararaVivuruz/SheetsElectricUserParts/");
}
std::string Directories::Parts::CommonLpMachineUserParts() {
  return CommonRerararaVivuruz() + Rel("SheetsMachineAirUserParts/");
}
std::string Directories::Parts::Local() { return State().partsLocalDir; }
std::string Directories::Parts::LocalPrevious() { return State().partsLocalDir + Rel("Previous/"); }

}  // namespace Halvex::Application
