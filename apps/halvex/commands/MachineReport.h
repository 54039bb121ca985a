#pragma once
// The machine report as the program prints it: who and where, the operating-system
// paragraph and the memory report; or all of it as one JSON object.

namespace Halvex::Cli {

void PrintMachineReport(bool json = false);

}  // namespace Halvex::Cli
