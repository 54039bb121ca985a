/*
 * Loads the print pen widths and colours from two files in the local data folder and writes them
 * back there. CreatePrintPenSetings builds both collections, CreatePrintPenSeting uses it to pick
 * the current pair, and SavePrintPenSetings stores what the caller hands in.
 */
#include "halvex/application/application/PrintPens.h"

#include "halvex/application/application/ReferenceData.h"
#include "halvex/application/files/Directories.h"

namespace Halvex::Application {

void CreatePrintPenSetings(std::shared_ptr<Tools::PrintPenWidths>& printPenWidths,
                           std::shared_ptr<Tools::PrintPenColors>& printPenColors) {
  auto widths = std::make_shared<Tools::PrintPenWidths>();
  // The default folder is tried only after the local file failed to load, and the reset below runs
  // only when both failed.
  if (!widths->Load(Directories::LocalDataFiles() + "PrintPenWidths.dat") &&
      !widths->Load(Directories::DefaultLocalDataFiles() + "PrintPenWidths.dat")) {
    // Before Load there are no line widths: the standard set then starts empty.
    const auto lineWidths = Widths();
    widths->Reset(lineWidths ? *lineWidths : Tools::Widths());
  }
  auto colors = std::make_shared<Tools::PrintPenColors>();
  // Colours have no default file to turn to, so a failed load ends in a cleared collection.
  if (!colors->Load(Directories::LocalDataFiles() + "PrintPenColors.dat")) colors->Clear();
  // Assigned last, so an exception further up leaves the caller's pointers as they were.
  printPenWidths = std::move(widths);
  printPenColors = std::move(colors);
}

void CreatePrintPenSeting(std::shared_ptr<Tools::PrintPenWidth>& printPenWidth,
                          std::shared_ptr<Tools::PrintPenColor>& printPenColor) {
  std::shared_ptr<Tools::PrintPenWidths> widths;
  std::shared_ptr<Tools::PrintPenColors> colors;
  CreatePrintPenSetings(widths, colors);
  std::string name = widths->CurrentSetName;
  // A current name without a set behind it gives way to the standard name. Widths and colours are
  // then both looked up under that one name.
  if (!widths->ContainsSetName(name)) name = Tools::PrintPenWidths::StandardSetName();
  printPenWidth = widths->Item(name);
  printPenColor = colors->Item(name);
}

void SavePrintPenSetings(const std::shared_ptr<Tools::PrintPenWidths>& printPenWidths,
                         const std::shared_ptr<Tools::PrintPenColors>& printPenColors) {
  // A null argument skips its file, so either collection can be saved alone.
  if (printPenWidths) printPenWidths->Save(Directories::LocalDataFiles() + "PrintPenWidths.dat");
  if (printPenColors) printPenColors->Save(Directories::LocalDataFiles() + "PrintPenColors.dat");
}

}  // namespace Halvex::Application
