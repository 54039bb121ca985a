/*
 * Gathers facts about the system and the process and hands them to the Detail functions that word
 * the report. Initialize records which facts can be asked for, and GetOS relies on those flags:
 * before it has run, the product type is left out and the processor is not reported as 64-bit. The
 * support and locale checks ask the system directly and need no such order.
 */
#include "halvex/application/platform/MachineReport.h"

#include <atomic>
#include <cstdint>

#include "application/platform/MachineReportText.h"
#include "halvex/os/MachineFacts.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

constexpr uint32_t kJapaneseJapan = 0x0411;

std::atomic<bool> isWindows10Later{false};
std::atomic<bool> productInfoBound{false};
std::atomic<bool> nativeSystemInfoBound{false};

const bool registered = Testing::RegisterReset([] {
  isWindows10Later = false;
  productInfoBound = false;
  nativeSystemInfoBound = false;
});

// The family is tested as well, because another kernel can also have a major version of 10 or
// more. Windows 11 still reports major version 10 and so passes.
bool IsWindowsNt10OrLater(const OS::OsVersionFacts& version) {
  return version.Family == OS::PlatformFamily::WindowsNT && version.Major >= 10;
}

// False also when the architecture cannot be asked for, so false does not prove a 32-bit
// processor.
bool Is64bitProcessor(const OS::MachineFacts& facts) {
  return nativeSystemInfoBound && Detail::Is64bitArchitecture(facts.ProcessorArchitecture());
}

}  // namespace

void MachineSpec::Initialize() {
  OS::MachineFacts& facts = OS::CurrentMachineFacts();
  productInfoBound = facts.HasProductType();
  nativeSystemInfoBound = facts.HasProcessorArchitecture();
  // A kernel's version number is no Windows version.
  isWindows10Later = IsWindowsNt10OrLater(facts.OsVersion());
}

bool MachineSpec::IsWindows10Later() { return isWindows10Later; }

// Reads the version live, whereas IsWindows10Later answers false until Initialize has stored its
// result.
bool MachineSpec::IsSupportOS() { return IsWindowsNt10OrLater(OS::CurrentMachineFacts().OsVersion()); }

std::string MachineSpec::GetOS() {
  const OS::MachineFacts& facts = OS::CurrentMachineFacts();
  Detail::OsReportFacts report;
  report.Version = facts.OsVersion();
  // On other families, Workstation and ProductType keep the defaults of OsReportFacts.
  if (report.Version.Family == OS::PlatformFamily::WindowsNT) {
    report.Workstation = facts.IsWorkstation();
    if (productInfoBound)
      report.ProductType = facts.ProductType(report.Version.Major, report.Version.Minor,
                                             report.Version.ServicePackMajor, report.Version.ServicePackMinor);
  }
  report.Is64bitProcessor = Is64bitProcessor(facts);
  report.UserInterfaceLanguage = facts.UserInterfaceLanguage();
  report.Runtime = facts.RuntimeVersion();
  return Detail::OsParagraph(report);
}

// Tells the pointer size of this process, not of the machine: a 32-bit build on 64-bit Windows
// gives false.
bool MachineSpec::Is64() { return sizeof(void*) == 8; }

std::string MachineSpec::GetProcessMemoryInfo() {
  const OS::MachineFacts& facts = OS::CurrentMachineFacts();
  const auto figures = Detail::CollectMemoryFigures(facts.Heaps(), facts.ProcessMemory());
  return Detail::MemoryReport(figures, facts.NumberGroupSeparator());
}

bool MachineSpec::IsJapaneseLocale() {
  // The low 16 bits of a Windows locale identifier hold the language and the bits above them the
  // sort order, so 0x00010411 also counts as Japanese.
  return (OS::CurrentMachineFacts().SystemDefaultLocale() & 0xFFFFu) == kJapaneseJapan;
}

}  // namespace Halvex::Application
