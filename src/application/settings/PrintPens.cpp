/*
 * Builds the print pen widths and colours from the user's files with fallbacks, picks the current
 * pair out of them, and writes the sets back. The single-pair function goes through the function
 * for the whole sets, so both follow the same fallback rules.
 */
#include "halvex/application/settings/PrintPens.h"

#include "application/core/UserFiles.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/files/Directories.h"

namespace Halvex::Application {

void CreatePrintPenSetings(std::shared_ptr<Tools::PrintPenWidths>& printPenWidths,
                           std::shared_ptr<Tools::PrintPenColors>& printPenColors) {
  // The user's files are written back by SavePrintPenSetings: damaged ones are set aside.
  const std::string userWidths = Directories::LocalDataFiles() + "PrintPenWidths.dat";
  const std::string userColors = Directories::LocalDataFiles() + "PrintPenColors.dat";
  // Three stages, each tried only when the one before failed: the user's file, the default
  // directory's file, then a reset from the line widths.
  auto widths = std::make_shared<Tools::PrintPenWidths>();
  if (!Detail::LoadGuarded(userWidths, [&] { return widths->Load(userWidths); }) &&
      !widths->Load(Directories::DefaultLocalDataFiles() + "PrintPenWidths.dat")) {
    // Before Load there are no line widths: the standard set then starts empty.
    const auto lineWidths = Widths();
    widths->Reset(lineWidths ? *lineWidths : Tools::Widths());
  }
  // Colours have no default file here; when the user's file cannot be read the set is cleared.
  auto colors = std::make_shared<Tools::PrintPenColors>();
  if (!Detail::LoadGuarded(userColors, [&] { return colors->Load(userColors); })) colors->Clear();
  printPenWidths = std::move(widths);
  printPenColors = std::move(colors);
}

void CreatePrintPenSeting(std::shared_ptr<Tools::PrintPenWidth>& printPenWidth,
                          std::shared_ptr<Tools::PrintPenColor>& printPenColor) {
  std::shared_ptr<Tools::PrintPenWidths> widths;
  std::shared_ptr<Tools::PrintPenColors> colors;
  CreatePrintPenSetings(widths, colors);
  std::string name = widths->CurrentSetName;
  // The widths alone decide the name: if the current set is not among them, the standard name is
  // used for the colours too, so that both come from the same set name.
  if (!widths->ContainsSetName(name)) name = Tools::PrintPenWidths::StandardSetName();
  printPenWidth = widths->Item(name);
  printPenColor = colors->Item(name);
}

void SavePrintPenSetings(const std::shared_ptr<Tools::PrintPenWidths>& printPenWidths,
                         const std::shared_ptr<Tools::PrintPenColors>& printPenColors) {
  // A null set is skipped and its file left as it is.
  if (printPenWidths) Detail::SaveUserFile(*printPenWidths, Directories::LocalDataFiles() + "PrintPenWidths.dat");
  if (printPenColors) Detail::SaveUserFile(*printPenColors, Directories::LocalDataFiles() + "PrintPenColors.dat");
}

}  // namespace Halvex::Application
