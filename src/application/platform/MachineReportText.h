#pragma once
// The texts of the machine report, made from the operating system's facts given as plain
// values, so that every rule holds the same whatever system the facts come from.

#include <cstdint>
#include <string>
#include <string_view>

#include "halvex/os/MachineFacts.h"

namespace Halvex::Application::Detail {

// " Ultimate", " Professional", ...; "" for the core edition (0x65); the unknown-product
// text with the value in eight hexadecimal digits for any other.
std::string ProductTypeName(uint32_t productType);
// " Service Pack 2", " Service Pack 2.1", " Service Pack 0.1" or "".
std::string ServicePackName(uint16_t majorVersion, uint16_t minorVersion);
// The name of an interface language id (LANGID); "Unknown language" for those not listed.
std::string LocaleName(uint16_t languageId);
// Only x64 (9) and Itanium (6) processors count as 64-bit.
bool Is64bitArchitecture(uint16_t processorArchitecture);

struct OsReportFacts {
  OS::OsVersionFacts Version;
  bool Workstation = false;
  uint32_t ProductType = 0;
  bool Is64bitProcessor = false;
  uint16_t UserInterfaceLanguage = 0;
  OS::RuntimeVersionFacts Runtime;
};

// "Windows 10 Professional 64bit [Japanese]" and the like.
std::string OsName(const OsReportFacts& facts);
// The three lines: the name, the platform with its version, the runtime version.
std::string OsParagraph(const OsReportFacts& facts);

// value in decimal with separator between groups of three digits.
std::string GroupThousands(uint64_t value, std::string_view separator);

struct MemoryFigures {
  uint64_t Allocated = 0;
  uint64_t HeapCommitted = 0;
  uint64_t HeapUncommitted = 0;
  uint64_t PrivateBytes = 0;
  uint64_t VirtualBytes = 0;
};

// The figures of the process; the heaps count only when there are 1 to 250 of them.
MemoryFigures CollectMemoryFigures(const OS::HeapFacts& heaps, const OS::ProcessMemoryFacts& process);
// The five lines of the memory report.
std::string MemoryReport(const MemoryFigures& figures, std::string_view groupSeparator);

}  // namespace Halvex::Application::Detail
