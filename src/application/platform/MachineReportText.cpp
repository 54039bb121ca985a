/*
 * Builds the operating-system and memory texts of the report from facts passed in, without asking
 * the system itself. OsParagraph puts the platform and runtime lines under the name from OsName,
 * which joins a base name, optional suffixes and the language. For memory, CollectMemoryFigures
 * first reduces the heap and process facts to five totals, and MemoryReport then formats them.
 * Nothing is kept between calls. Edition, bitness and service-pack pieces bring their own leading
 * space, so an empty piece leaves no gap.
 */
#include "application/platform/MachineReportText.h"

#include <array>
#include <cstdio>
#include <utility>

namespace Halvex::Application::Detail {
namespace {

constexpr uint16_t kArchitectureIa64 = 6;
constexpr uint16_t kArchitectureAmd64 = 9;
constexpr uint32_t kMaxWalkedHeaps = 250;
constexpr uint64_t kMebibyte = 1048576;
// The longest label in MemoryReport, "Heap non-commitment size", has 24 characters. A label longer
// than this width is not cut, but its equals sign may fall out of line.
constexpr size_t kLabelWidth = 25;

// The stated size must match the number of rows. A larger one would add rows of 0 and a null
// pointer, and looking up product type 0 would then build a string from null.
constexpr std::array<std::pair<uint32_t, const char*>, 18> kProductTypes{{
    {0x01, " Ultimate"},
    {0x02, " Home Basic"},
    {0x03, " Home Premium"},
    {0x04, " Enterprise"},
    {0x05, " Home Basic N"},
    {0x06, " Business"},
    {0x0B, " Starter"},
    {0x10, " Business N"},
    {0x1A, " Home Premium N"},
    {0x1B, " Enterprise N"},
    {0x1C, " Ultimate N"},
    {0x2F, " Starter N"},
    {0x30, " Professional"},
    {0x31, " Professional N"},
    {0x54, " Enterprise N (evaluation installation)"},
    {0x62, " N"},
    {0x63, " China"},
    {0x65, ""},
}};

// Here too the size must match the rows, or id 0 would find a null name.
constexpr std::array<std::pair<uint16_t, const char*>, 15> kLanguages{{
    {0x0411, "Japanese"},
    {0x0409, "English (U.S.)"},
    {0x0404, "Chinese (Taiwan)"},
    {0x0804, "Chinese (People's Republic of China)"},
    {0x0809, "English (U.K.)"},
    {0x0C04, "Chinese (Hong Kong)"},
    {0x0C09, "English (Australia)"},
    {0x1004, "Chinese (Singapore)"},
    {0x1009, "English (Canada)"},
    {0x1409, "English (New Zealand)"},
    {0x1809, "English (Ireland)"},
    {0x1C09, "English (South Africa)"},
    {0x2009, "English (Jamaica)"},
    {0x2809, "English (Belize)"},
    {0x2C09, "English (Trinidadian)"},
}};

std::string Bitness(bool is64bitProcessor) { return is64bitProcessor ? " 64bit" : " 32bit"; }

// The base name of a Windows NT version, and whether the edition, bitness and service
// pack follow it (majors 6 and 10) or the service pack alone (5.0 to 5.2).
enum class Suffixes { None, ServicePackOnly, Full };

// Client and server systems share version numbers, so the workstation flag picks the name: 6.1 is
// Windows 7 or Windows Server 2008 R2. An unlisted minor of major 6 or 10 still gets its edition,
// bitness and service pack, while an unlisted 5.x or another major gets no suffix.
std::pair<std::string, Suffixes> WindowsNtName(const OsReportFacts& facts) {
  const uint32_t minor = facts.Version.Minor;
  const bool workstation = facts.Workstation;
  switch (facts.Version.Major) {
    case 5:
      switch (minor) {
        case 0: return {"Windows 2000 Server", Suffixes::ServicePackOnly};
        case 1: return {"Windows XP 32bit", Suffixes::ServicePackOnly};
        // Both flags are needed for the XP name; any other 5.2 system is named as the server.
        case 2:
          return {workstation && facts.Is64bitProcessor ? "Windows XP Professional 64bit" : "Windows Server 2003",
                  Suffixes::ServicePackOnly};
        default: return {"Unknown Windows", Suffixes::None};
      }
    case 6:
      switch (minor) {
        case 0: return {workstation ? "Windows Vista" : "Windows Server 2008", Suffixes::Full};
        case 1: return {workstation ? "Windows 7" : "Windows Server 2008 R2", Suffixes::Full};
        case 2: return {workstation ? "Windows 8" : "Windows Server 2012", Suffixes::Full};
        case 3: return {workstation ? "Windows 8.1" : "Windows Server 2012 R2", Suffixes::Full};
        default: return {"Unknown Windows", Suffixes::Full};
      }
    case 10:
      if (minor == 0) return {workstation ? "Windows 10" : "Windows Server 2016", Suffixes::Full};
      return {"Unknown Windows", Suffixes::Full};
    default:
      return {"Unknown Windows", Suffixes::None};
  }
}

std::string PlatformText(OS::PlatformFamily family) {
  switch (family) {
    case OS::PlatformFamily::WindowsNT: return "Win32NT";
    case OS::PlatformFamily::Unix: return "Unix";
    // Leaves the switch for the final return, which also catches a value outside the enumeration.
    case OS::PlatformFamily::OtherWindows: break;
  }
  return "Unknown Windows";
}

// The megabyte figure is cut, not rounded: 1572864 bytes with a comma as separator read "1Mb
// (1,572,864)".
std::string MemoryLine(std::string label, uint64_t bytes, std::string_view separator) {
  // Without the test, the unsigned subtraction would wrap for a longer label and ask for an
  // enormous padding.
  if (label.size() < kLabelWidth) label.append(kLabelWidth - label.size(), ' ');
  return label + "\t= " + GroupThousands(bytes / kMebibyte, separator) + "Mb (" + GroupThousands(bytes, separator) +
         ") \r\n";
}

}  // namespace

std::string ProductTypeName(uint32_t productType) {
  for (const auto& [type, name] : kProductTypes)
    if (type == productType) return name;
  // Eight digits and the terminating zero fill the buffer exactly; a 32-bit value never needs
  // more. 0xAB is written as 000000AB.
  char hex[9];
  std::snprintf(hex, sizeof(hex), "%08X", static_cast<unsigned>(productType));
  return std::string(" Unknown Product (0x") + hex + ")";
}

std::string ServicePackName(uint16_t majorVersion, uint16_t minorVersion) {
  std::string name;
  if (majorVersion != 0) name += " Service Pack " + std::to_string(majorVersion);
  // An empty name here means that the major number was 0, so the 0 has to be written out before
  // the minor number.
  if (minorVersion != 0) name += (name.empty() ? " Service Pack 0." : ".") + std::to_string(minorVersion);
  return name;
}

// The whole id must match; sharing only the primary language with a listed row is not enough.
std::string LocaleName(uint16_t languageId) {
  for (const auto& [id, name] : kLanguages)
    if (id == languageId) return name;
  return "Unknown language";
}

bool Is64bitArchitecture(uint16_t processorArchitecture) {
  return processorArchitecture == kArchitectureAmd64 || processorArchitecture == kArchitectureIa64;
}

// The full order is base name, edition, bitness, service pack, language. Version 6.1 on a 64-bit
// workstation with product type 0x30, service pack 1 and language 0x0409 gives "Windows 7
// Professional 64bit Service Pack 1 [English (U.S.)]".
std::string OsName(const OsReportFacts& facts) {
  std::string name;
  switch (facts.Version.Family) {
    case OS::PlatformFamily::WindowsNT: {
      auto [base, suffixes] = WindowsNtName(facts);
      name = std::move(base);
      const std::string servicePack = ServicePackName(facts.Version.ServicePackMajor, facts.Version.ServicePackMinor);
      if (suffixes == Suffixes::ServicePackOnly) name += servicePack;
      if (suffixes == Suffixes::Full)
        name += ProductTypeName(facts.ProductType) + Bitness(facts.Is64bitProcessor) + servicePack;
      break;
    }
    // A system of its own: its name as it gives it, and the processor's width.
    case OS::PlatformFamily::Unix:
      name = (facts.Version.DistributionName.empty() ? std::string("Unix") : facts.Version.DistributionName) +
             Bitness(facts.Is64bitProcessor);
      break;
    case OS::PlatformFamily::OtherWindows:
      name = "Unknown Windows";
      break;
  }
  return name + " [" + LocaleName(facts.UserInterfaceLanguage) + "]";
}

// The runtime line: the default one names the framework with all three numbers; a runtime
// of its own name gives the build only when it has one ("GNU C Library 2.36").
std::string RuntimeLine(const OS::RuntimeVersionFacts& r) {
  if (r.Name.empty()) {
    return "Microsoft .NET Framework " + std::to_string(r.Major) + "." + std::to_string(r.Minor) + "." +
           std::to_string(r.Build);
  }
  std::string line = r.Name + " " + std::to_string(r.Major) + "." + std::to_string(r.Minor);
  if (r.Build != 0) line += "." + std::to_string(r.Build);
  return line;
}

// The first two lines end in a space before the line break, the runtime line does not. A second
// line reads, for example, "(Platform Win32NT Version 6.1 Build 7601) ".
std::string OsParagraph(const OsReportFacts& facts) {
  const auto& v = facts.Version;
  return OsName(facts) + " \r\n(Platform " + PlatformText(v.Family) + " Version " + std::to_string(v.Major) + "." +
         std::to_string(v.Minor) + " Build " + std::to_string(v.Build) + ") \r\n" + RuntimeLine(facts.Runtime) +
         "\r\n";
}

std::string GroupThousands(uint64_t value, std::string_view separator) {
  const std::string digits = std::to_string(value);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits still to come make whole groups of three: in 1234567
    // before the 2 (six left) and the 5 (three left). Testing i keeps 123456 from starting with
    // one.
    if (i != 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

MemoryFigures CollectMemoryFigures(const OS::HeapFacts& heaps, const OS::ProcessMemoryFacts& process) {
  MemoryFigures figures;
  figures.Allocated = heaps.AllocatedBytes;
  // The reported heap count decides, not the number of regions. Outside the range, both heap
  // totals stay 0 while the other three figures are still filled in.
  if (heaps.HeapCount >= 1 && heaps.HeapCount <= kMaxWalkedHeaps) {
    for (const OS::HeapRegionFacts& region : heaps.Regions) {
      figures.HeapCommitted += region.Committed;
      figures.HeapUncommitted += region.Uncommitted;
    }
  }
  figures.PrivateBytes = process.PrivateBytes;
  figures.VirtualBytes = process.VirtualBytes;
  return figures;
}

// The lines keep this fixed order, and each brings its own line break, so the text ends with one.
std::string MemoryReport(const MemoryFigures& figures, std::string_view groupSeparator) {
  return MemoryLine("GC memory", figures.Allocated, groupSeparator) +
         MemoryLine("Heap commitment size", figures.HeapCommitted, groupSeparator) +
         MemoryLine("Heap non-commitment size", figures.HeapUncommitted, groupSeparator) +
         MemoryLine("Private memory", figures.PrivateBytes, groupSeparator) +
         MemoryLine("Virtual memory", figures.VirtualBytes, groupSeparator);
}

}  // namespace Halvex::Application::Detail
