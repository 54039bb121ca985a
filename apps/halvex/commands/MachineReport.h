#pragma once
// The machine report as the program prints it: who and where, the operating-system
// paragraph and the memory report.

namespace Halvex::Cli {

void PrintMachineReport();

}  // namespace Halvex::Cli
