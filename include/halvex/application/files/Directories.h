#pragma once
// Where the program's files live. The host hands over four root directories once; every
// other path is built from them on each call. Directory paths end in the platform
// separator (Halvex::OS::PathSeparator) so that file names can be appended directly;
// relative parts are appended as they are, ".." included, without normalising. Paths below
// are written with "/" for that separator.

#include <stop_token>
#include <string>
#include <vector>

#include "halvex/tools/common/LowerStringCollection.h"
#include "halvex/tools/reference/SpotPartsTreeLanguage.h"

namespace Halvex::Application {

class Directories {
 public:
  Directories() = delete;

  // The four roots. A root that lacks its trailing separator gets one ("\\" or "/" count
  // on Windows), so "/opt/vandu" and "/opt/vandu/" name the same tree; an empty root stays
  // empty. Also reads the automatic-backup root ("AutoBackupDirectory" in LocalDataFiles +
  // "Infomation.xml"); without one the user's Documents folder is used.
  static void Initialize(const std::string& warkingDirectory, const std::string& localDataDirectory,
                         const std::string& commonDataDirectory,
                         const std::string& tempDataDirectory);
  // Changes the automatic-backup root and stores it in "Infomation.xml", keeping the
  // file's other keys; an empty value goes back to the Documents folder.
  static void SetAutoBackupDirectory(const std::string& autoBackupDirectory);

  // The program's root as handed to Initialize, ending in the separator (empty before
  // Initialize or when handed empty); the program folders below are built on it.
  static std::string Startup();
  // Startup() + "Files/".
  static std::string Files();
  // Startup() + "Debug/".
  static std::string Debug();
  // The 16-pixel icons: Startup() + "Images/Icons/16X16/".
  static std::string SmallImages();
  // The 32-pixel icons: Startup() + "Images/Icons/32X32/".
  static std::string LargeImages();
  // Startup() + "Images/Others/96/".
  static std::string OtherImages();
  // Startup() + "Cursors/".
  static std::string Cursors();
  // The English help files: Startup() + "Helps_EN/".
  static std::string Helps();
  // The program's defaults for the user's data files (English): Startup() +
  // "LocalDataFiles_EN/".
  static std::string DefaultLocalDataFiles();
  // The English templates: Startup() + "Templates_EN/".
  static std::string Templates();
  // The user's data root as handed to Initialize, ending in the separator.
  static std::string LocalData();
  // The user's data folder: LocalData() + "Files/".
  static std::string LocalDataFiles();
  // The temporary root as handed to Initialize, ending in the separator.
  static std::string Temporary();
  // The shared data root as handed to Initialize, ending in the separator.
  static std::string CommonData();
  // The configured backup root as stored, or the Documents folder (no trailing separator).
  static std::string AutoBackupDirectory();
  // AutoBackupDirectory() joined with "Vandu drawing backup/" (one separator between them).
  static std::string AutoBackup();
  // The user's Documents folder joined with "Vandu Documents/" (one separator between them).
  static std::string VanduDocuments();
  // <machine-wide application data>/<company>/VanduCommonData/
  static std::string VanduCommonData();
  // <user's local application data>/<company>/VanduCommonData/
  static std::string VanduLocalData();

  // Copies the files directly in the source, then (with copySubDirs) each subdirectory
  // recursively. Files come before subdirectories; searchPattern (null or empty: all) filters
  // files only, so every subdirectory not excluded is created. excludeNames (may be null)
  // skips entries by name without regard to letter case; with excludeTopOnly only at the top
  // level. Existing files are overwritten and copies lose the read-only attribute. A missing
  // source does nothing; other errors reach the caller with what was copied so far left.
  // Symbolic links are never followed: a link (to a file or a folder) is copied as a link
  // with the same target text, a link standing in the destination is replaced rather than
  // written through, and a link whose target is missing is copied as a link too (matched
  // against searchPattern like a file), since its text is all there is of it.
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                            const Tools::LowerStringCollection* excludeNames, bool excludeTopOnly,
                            const std::string& destDirName, bool copySubDirs);
  // The same, stopped through `stop` between two files with OperationCancelledError
  // (FileErrors.h); every file copied so far is whole, as after any other error.
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                            const Tools::LowerStringCollection* excludeNames, bool excludeTopOnly,
                            const std::string& destDirName, bool copySubDirs, std::stop_token stop);
  // The same with nothing excluded by name, not stopped.
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                            const std::string& destDirName, bool copySubDirs);
  // The same with every file copied (no pattern) and nothing excluded, not stopped.
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName, bool copySubDirs);
  // Copies the named files of sourceDirName to destDirName (both ending in the separator),
  // overwriting; copies get normal attributes. Missing files are skipped. Throws
  // DirectoryNotFoundError ("Source directory does not exist or could not be found: " +
  // sourceDirName) when the source directory is missing.
  static void FileCopy(const std::string& sourceDirName, const std::string& destDirName,
                       const std::vector<std::string>& names);
  // The same, stopped through `stop` between two files with OperationCancelledError.
  static void FileCopy(const std::string& sourceDirName, const std::string& destDirName,
                       const std::vector<std::string>& names, std::stop_token stop);
  // True when the child directory is the parent or lies anywhere below it, both taken
  // absolute against the current directory and compared without regard to letter case (on
  // every platform). Neither has to exist; a path that cannot be made absolute gives false.
  static bool IsSubDirectory(const std::string& parentDirPath, const std::string& childDirPath);

  // Replaces LocalData() + "Files_Backup" with a copy of the user's data folder, less the
  // top-level "LibraryFiles", "LibraryImages" and "LibraryPanel.dat" and the leftovers of
  // killed saves. The copy is built beside the backup, flushed to disk and only then swapped
  // in, so a failure at any point keeps the last good backup; the old backup is removed in
  // the background afterwards. Symbolic links are kept as links, dangling ones too; pipes,
  // sockets and devices are left out. A file the old backup holds while the data folder has
  // it only as a copy set aside unreadable ("<name>.unreadable-<time>") stays in the backup.
  // No backup is made while a restore of the data folder is pending (an earlier start set a
  // damaged file aside and could not finish putting the backup back). Never throws: a backup
  // that could not be made is listed by FailedBackups() (UserFileReports.h) and shown to the
  // user as a warning naming when the backup that is kept was made.
  static void BackupLocalDataFiles();
  // Puts the backup back over the user's data folder, merging: entries only the data folder
  // has stay, pipes, sockets and devices among them. The first time, the data folder as it was
  // is kept in "Files_ErrorBackup". The new folder is built beside the data folder and swapped
  // in, so the user's folder is never left half replaced. True when a backup existed and was
  // put back; false on any error, which FailedBackups() then lists and the user is told of.
  // A complete restore ends a pending one.
  static bool RestoreLocalDataFiles();

  // What the overloads that can be stopped answer.
  enum class LocalDataResult {
    Done,         // backed up, or restored
    NothingToDo,  // no data folder to back up, no backup to restore
    Failed,       // listed by FailedBackups(); the previous folders are as they were
    Cancelled,    // stopped through the token; nothing half written is left, nothing reported
  };
  // BackupLocalDataFiles and RestoreLocalDataFiles that a host can stop through `stop`
  // (checked between files). Never throw.
  static LocalDataResult BackupLocalDataFiles(std::stop_token stop);
  // RestoreLocalDataFiles, stopped through `stop` (checked between files). Never throws.
  static LocalDataResult RestoreLocalDataFiles(std::stop_token stop);
  // The old folders that the backup and restore swapped out are removed on a background thread
  // after the swap, so that nobody waits for them. A program that ends right after a backup
  // (a command-line tool) waits here; one that ends without waiting leaves the rest of them to
  // the next backup or restore, which removes them in the background again.
  static void WaitForBackgroundRemovals();

  // The image folders of the program, below Startup().
  class Images {
   public:
    Images() = delete;
    // Startup() + "Images/Splashs/".
    static std::string Splashs();
    // Startup() + "Images/Icons/" (SmallImages() and LargeImages() lie below it).
    static std::string Icons();
    // Startup() + "Images/Others/".
    static std::string Others();
  };

  // The RerararaVivuruz files of the program, below Startup().
  class RerararaVivuruz {
   public:
    RerararaVivuruz() = delete;
    // Startup() + "RerararaVivuruz/".
    static std::string LPBatch();
    // A file path, not a folder.
    static std::string LPLicenseAgreement();
  };

  // The parts catalogue folders. Overloads without a language are the English ones.
  class Parts {
   public:
    Parts() = delete;
    // The development parts beside Program(): Program() + "../PartsDevelop/".
    static std::string Develop();
    // The English program parts: Startup() + "PartsProgram_EN/".
    static std::string Program();
    // The installed language pack's basics folder for a language other than English, when
    // it names an existing folder; otherwise the English program parts.
    static std::string Program(Tools::SpotPartsTreeLanguage language);
    // Program() + "Files/".
    static std::string ProgramFiles();
    // Program() + "Sheets/".
    static std::string ProgramSheets();
    // Program(language) + "Sheets/".
    static std::string ProgramSheets(Tools::SpotPartsTreeLanguage language);
    // Program() + "Images/".
    static std::string ProgramImages();
    // The system parts beside Program(): Program() + "../PartsProgram_System/".
    static std::string ProgramSystem();
    // ProgramSystem() + "Sheets/".
    static std::string ProgramSystemSheets();
    // Program() + "SearchSheets/".
    static std::string ProgramSearchSheets();
    // Program() + "CommonDefault/".
    static std::string ProgramDefault();
    // Program(language) + "CommonDefault/".
    static std::string ProgramDefault(Tools::SpotPartsTreeLanguage language);
    // Program() + "RerararaVivuruzStandard/".
    static std::string ProgramRerararaVivuruzStandard();
    // Program(language) + "RerararaVivuruzStandard/".
    static std::string ProgramRerararaVivuruzStandard(Tools::SpotPartsTreeLanguage language);
    // The English common parts: CommonData() + "PartsCommon_EN/".
    static std::string Common();
    // English and Chinese have their own folder; every other value gives the Japanese one.
    static std::string Common(Tools::SpotPartsTreeLanguage language);
    // Common() + "SheetsMakerParts/".
    static std::string CommonMakerParts();
    // CommonMakerParts() + "Icon/".
    static std::string CommonMakerPartsIcon();
    // CommonMakerParts() + "SearchSheets/".
    static std::string CommonMakerSearchSheets();
    // CommonMakerParts() + "SearchImages/".
    static std::string CommonMakerSearchImages();
    // Common() + "SheetsUserParts/".
    static std::string CommonUserParts();
    // CommonUserParts() + "Icon/".
    static std::string CommonUserPartsIcon();
    // CommonUserParts() + "SearchSheets/".
    static std::string CommonUserSearchSheets();
    // CommonUserParts() + "SearchImages/".
    static std::string CommonUserSearchImages();
    // Common() + "SheetsUserDesignSymbol/".
    static std::string CommonUserDesignSymbol();
    // CommonUserDesignSymbol() + "Icon/".
    static std::string CommonUserDesignSymbolIcon();
    // Common() + "RerararaVivuruz/".
    static std::string CommonRerararaVivuruz();
    // CommonRerararaVivuruz() + "SheetsElectricUserParts/".
    static std::string CommonLpLuminousUserParts();
    // Common(language) + "RerararaVivuruz/SheetsElectricUserParts/".
    static std::string CommonLpLuminousUserParts(Tools::SpotPartsTreeLanguage language);
    // CommonRerararaVivuruz() + "SheetsMachineAirUserParts/".
    static std::string CommonLpMachineUserParts();
    // The user's parts: LocalData() + "PartsLocal/".
    static std::string Local();
    // Local() + "Previous/".
    static std::string LocalPrevious();
  };
};

}  // namespace Halvex::Application
