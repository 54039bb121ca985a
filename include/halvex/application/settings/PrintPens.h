#pragma once
// The user's print pen sets: line widths and colours per named set.

#include <memory>

#include "halvex/tools/reference/PrintPenColor.h"
#include "halvex/tools/reference/PrintPenColors.h"
#include "halvex/tools/reference/PrintPenWidth.h"
#include "halvex/tools/reference/PrintPenWidths.h"

namespace Halvex::Application {

// New objects read on every call: the widths from LocalDataFiles + "PrintPenWidths.dat",
// else DefaultLocalDataFiles + "PrintPenWidths.dat", else derived from Widths(); the colours
// from LocalDataFiles + "PrintPenColors.dat", else empty.
void CreatePrintPenSetings(std::shared_ptr<Tools::PrintPenWidths>& printPenWidths,
                           std::shared_ptr<Tools::PrintPenColors>& printPenColors);
// The current width set (the standard one when the current name has no set) and the colour
// set of the same name (null when there is none).
void CreatePrintPenSeting(std::shared_ptr<Tools::PrintPenWidth>& printPenWidth,
                          std::shared_ptr<Tools::PrintPenColor>& printPenColor);
// Writes both files to LocalDataFiles; failures are not reported. A null argument is skipped.
void SavePrintPenSetings(const std::shared_ptr<Tools::PrintPenWidths>& printPenWidths,
                         const std::shared_ptr<Tools::PrintPenColors>& printPenColors);

}  // namespace Halvex::Application
