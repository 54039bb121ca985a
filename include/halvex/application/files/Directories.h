#pragma once
// Where the program's files live. The host hands over four root directories once; every
// other path is built from them on each call. Directory paths end in the platform
// separator (Halvex::OS::PathSeparator) so that file names can be appended directly;
// relative parts are appended as they are, ".." included, without normalising.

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

  static std::string Startup();
  static std::string Files();
  static std::string Debug();
  static std::string SmallImages();
  static std::string LargeImages();
  static std::string OtherImages();
  static std::string Cursors();
  static std::string Helps();
  static std::string DefaultLocalDataFiles();
  static std::string Templates();
  static std::string LocalData();
  static std::string LocalDataFiles();
  static std::string Temporary();
  static std::string CommonData();
  // The configured backup root as stored, or the Documents folder (no trailing separator).
  static std::string AutoBackupDirectory();
  static std::string AutoBackup();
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
  static void DirectoryCopy(const std::string& sourceDirName, const std::string& searchPattern,
                            const std::string& destDirName, bool copySubDirs);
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

  class Images {
   public:
    Images() = delete;
    static std::string Splashs();
    static std::string Icons();
    static std::string Others();
  };

  class RerararaVivuruz {
   public:
    RerararaVivuruz() = delete;
    static std::string LPBatch();
    // A file path, not a folder.
    static std::string LPLicenseAgreement();
  };

  // The parts catalogue folders. Overloads without a language are the English ones.
  class Parts {
   public:
    Parts() = delete;
    static std::string Develop();
    static std::string Program();
    // The installed language pack's basics folder for a language other than English, when
    // it names an existing folder; otherwise the English program parts.
    static std::string Program(Tools::SpotPartsTreeLanguage language);
    static std::string ProgramFiles();
    static std::string ProgramSheets();
    static std::string ProgramSheets(Tools::SpotPartsTreeLanguage language);
    static std::string ProgramImages();
    static std::string ProgramSystem();
    static std::string ProgramSystemSheets();
    static std::string ProgramSearchSheets();
    static std::string ProgramDefault();
    static std::string ProgramDefault(Tools::SpotPartsTreeLanguage language);
    static std::string ProgramRerararaVivuruzStandard();
    static std::string ProgramRerararaVivuruzStandard(Tools::SpotPartsTreeLanguage language);
    static std::string Common();
    // English and Chinese have their own folder; every other value gives the Japanese one.
    static std::string Common(Tools::SpotPartsTreeLanguage language);
    static std::string CommonMakerParts();
    static std::string CommonMakerPartsIcon();
    static std::string CommonMakerSearchSheets();
    static std::string CommonMakerSearchImages();
    static std::string CommonUserParts();
    static std::string CommonUserPartsIcon();
    static std::string CommonUserSearchSheets();
    static std::string CommonUserSearchImages();
    static std::string CommonUserDesignSymbol();
    static std::string CommonUserDesignSymbolIcon();
    static std::string CommonRerararaVivuruz();
    static std::string CommonLpLuminousUserParts();
    static std::string CommonLpLuminousUserParts(Tools::SpotPartsTreeLanguage language);
    static std::string CommonLpMachineUserParts();
    static std::string Local();
    static std::string LocalPrevious();
  };
};

}  // namespace Halvex::Application
