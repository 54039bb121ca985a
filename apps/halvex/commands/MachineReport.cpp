/*
 * Prints facts about the machine, the user and the process, either as one JSON object or as
 * aligned rows followed by two paragraphs. Both forms ask MachineInfo, MachineSpec and DpiHelper
 * for the same values at the moment of printing and keep nothing. The library and MachineSpec have
 * to be initialised by the caller beforehand.
 */
#include "commands/MachineReport.h"

#include "commands/Json.h"
#include "commands/Report.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/application/platform/MachineInfo.h"
#include "halvex/application/platform/MachineReport.h"

namespace Halvex::Cli {

void PrintMachineReport(bool json) {
  using Application::MachineInfo;
  using Application::MachineSpec;
  // Goes out as a single line. Members appear in the order they are added, and the two multi-line
  // reports become strings with their line breaks escaped.
  if (json) {
    Terminal::Console::Line(Json::Object()
                                .Add("MachineName", Json::String(MachineInfo::MachineName()))
                                .Add("UserName", Json::String(MachineInfo::UserName()))
                                .Add("AccountName", Json::String(MachineInfo::AccountName()))
                                .Add("Culture", Json::String(MachineInfo::Culture()))
                                .Add("DeviceDpi", Json::Number(Application::DpiHelper::DeviceDpi()))
                                .Add("Is64", Json::Bool(MachineSpec::Is64()))
                                .Add("IsSupportOS", Json::Bool(MachineSpec::IsSupportOS()))
                                .Add("IsJapaneseLocale", Json::Bool(MachineSpec::IsJapaneseLocale()))
                                .Add("OperatingSystem", Json::String(MachineSpec::GetOS()))
                                .Add("Memory", Json::String(MachineSpec::GetProcessMemoryInfo()))
                                .Done()
                                .Text);
    return;
  }
  // The same values and names as in the JSON form, with yes and no for the booleans; a value added
  // to one form has to be added to the other by hand.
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
  Paragraph(MachineSpec::GetOS());
  Heading("Memory");
  Paragraph(MachineSpec::GetProcessMemoryInfo());
}

}  // namespace Halvex::Cli
