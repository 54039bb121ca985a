/*
 * Prints identity and platform facts as aligned rows, then the operating-system and memory texts
 * under their own headings. The values are fetched as they are printed, so the library has to be
 * set up and MachineSpec::Initialize called beforehand, as the machine command does.
 */
#include "commands/MachineReport.h"

#include "commands/Report.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/application/platform/MachineReport.h"

namespace Halvex::Cli {

void PrintMachineReport() {
  using Application::MachineInfo;
  using Application::MachineSpec;
  Rows({{"MachineName", MachineInfo::MachineName()},
        {"UserName", MachineInfo::UserName()},
        {"AccountName", MachineInfo::AccountName()},
        {"Culture", MachineInfo::Culture()},
        {"DeviceDpi", std::to_string(Application::DpiHelper::DeviceDpi())},
        {"Is64", MachineSpec::Is64() ? "yes" : "no"},
        {"IsSupportOS", MachineSpec::IsSupportOS() ? "yes" : "no"},
        {"IsJapaneseLocale", MachineSpec::IsJapaneseLocale() ? "yes" : "no"}},
       Terminal::Tone::Plain);
  Heading("Operating system");
  // Paragraph indents the text line by line and drops its blank lines.
  Paragraph(MachineSpec::GetOS());
  Heading("Memory");
  Paragraph(MachineSpec::GetProcessMemoryInfo());
}

}  // namespace Halvex::Cli
