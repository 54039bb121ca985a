/*
 * Builds a table of labels and folder paths by calling the getters of Directories and of its
 * nested Parts, Images and RerararaVivuruz. The result is a plain copy of what the getters return
 * at that moment, so the library must already be set up for the wanted folders, and a table taken
 * earlier does not follow a later change. Nothing is sorted or filtered on the way to the output.
 */
#include "commands/PathList.h"

#include "halvex/application/files/Directories.h"

namespace Halvex::Cli {

// Getters of Directories itself are labelled with their bare name, those of a nested type with the
// type in front, as in "Images::Icons". The aliases only keep the rows short.
std::vector<std::pair<std::string, std::string>> DirectoryTable() {
  using D = Application::Directories;
  using P = Application::Directories::Parts;
  using I = Application::Directories::Images;
  using R = Application::Directories::RerararaVivuruz;
  // Label and call are written out by hand, so a new getter shows up only once it gets a row here,
  // and a renamed one needs both halves changed. Rows sizes its name column by the longest label:
  // "Parts::ProgramRerararaVivuruzStandard" has 37 characters, so the paths start after 2 + 37 + 1
  // = 40 columns.
  return {
      {"Startup", D::Startup()},
      {"Files", D::Files()},
      {"Debug", D::Debug()},
      {"SmallImages", D::SmallImages()},
      {"LargeImages", D::LargeImages()},
      {"OtherImages", D::OtherImages()},
      {"Cursors", D::Cursors()},
      {"Helps", D::Helps()},
      {"DefaultLocalDataFiles", D::DefaultLocalDataFiles()},
      {"Templates", D::Templates()},
      {"LocalData", D::LocalData()},
      {"LocalDataFiles", D::LocalDataFiles()},
      {"Temporary", D::Temporary()},
      {"CommonData", D::CommonData()},
      {"AutoBackupDirectory", D::AutoBackupDirectory()},
      {"AutoBackup", D::AutoBackup()},
      {"VanduDocuments", D::VanduDocuments()},
      {"VanduCommonData", D::VanduCommonData()},
      {"VanduLocalData", D::VanduLocalData()},
      {"Images::Splashs", I::Splashs()},
      {"Images::Icons", I::Icons()},
      {"Images::Others", I::Others()},
      {"RerararaVivuruz::LPBatch", R::LPBatch()},
      {"RerararaVivuruz::LPLicenseAgreement", R::LPLicenseAgreement()},
      {"Parts::Develop", P::Develop()},
      {"Parts::Program", P::Program()},
      {"Parts::ProgramFiles", P::ProgramFiles()},
      {"Parts::ProgramSheets", P::ProgramSheets()},
      {"Parts::ProgramImages", P::ProgramImages()},
      {"Parts::ProgramSystem", P::ProgramSystem()},
      {"Parts::ProgramSystemSheets", P::ProgramSystemSheets()},
      {"Parts::ProgramSearchSheets", P::ProgramSearchSheets()},
      {"Parts::ProgramDefault", P::ProgramDefault()},
      {"Parts::ProgramRerararaVivuruzStandard", P::ProgramRerararaVivuruzStandard()},
      {"Parts::Common", P::Common()},
      {"Parts::CommonMakerParts", P::CommonMakerParts()},
      {"Parts::CommonMakerPartsIcon", P::CommonMakerPartsIcon()},
      {"Parts::CommonMakerSearchSheets", P::CommonMakerSearchSheets()},
      {"Parts::CommonMakerSearchImages", P::CommonMakerSearchImages()},
      {"Parts::CommonUserParts", P::CommonUserParts()},
      {"Parts::CommonUserPartsIcon", P::CommonUserPartsIcon()},
      {"Parts::CommonUserSearchSheets", P::CommonUserSearchSheets()},
      {"Parts::CommonUserSearchImages", P::CommonUserSearchImages()},
      {"Parts::CommonUserDesignSymbol", P::CommonUserDesignSymbol()},
      {"Parts::CommonUserDesignSymbolIcon", P::CommonUserDesignSymbolIcon()},
      {"Parts::CommonRerararaVivuruz", P::CommonRerararaVivuruz()},
      {"Parts::CommonLpLuminousUserParts", P::CommonLpLuminousUserParts()},
      {"Parts::CommonLpMachineUserParts", P::CommonLpMachineUserParts()},
      {"Parts::Local", P::Local()},
      {"Parts::LocalPrevious", P::LocalPrevious()},
  };
}

}  // namespace Halvex::Cli
