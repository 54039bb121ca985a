#pragma once
// The facts about the operating system and the running process that the machine report is
// made of, as plain values: version numbers, product and processor codes, language ids and
// memory figures. Codes use the Windows numbering on every platform (GetProductInfo product
// types, PROCESSOR_ARCHITECTURE_ values, LANGID and LCID), so the report reads them the same
// way everywhere. One implementation per OS is chosen at build time (CreateNativeMachineFacts);
// tests and headless hosts may install their own. Any thread may use them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvex::OS {

enum class PlatformFamily {
  WindowsNT,     // Windows of the NT line (every supported Windows)
  OtherWindows,  // any other Windows line
  Unix,          // Linux and the other POSIX systems
};

// The operating system's line and version, as the machine report names it.
struct OsVersionFacts {
  PlatformFamily Family = PlatformFamily::WindowsNT;
  // Windows: the version numbers; Unix: the kernel release (6.1.12 is 6, 1, 12).
  uint32_t Major = 0;
  uint32_t Minor = 0;
  uint32_t Build = 0;
  uint16_t ServicePackMajor = 0;
  uint16_t ServicePackMinor = 0;
  // Unix: the distribution's name as it presents itself (os-release); empty elsewhere.
  std::string DistributionName;
};

// The version of the runtime the program runs on (Windows: the C++ runtime the library was
// built with; Linux: the C library); all zero when it is not known.
struct RuntimeVersionFacts {
  uint32_t Major = 0;
  uint32_t Minor = 0;
  uint32_t Build = 0;
  // The runtime's own name where it is not the one the report names by default ("GNU C
  // Library" on Linux); the report then gives its version as major.minor[.build].
  std::string Name;
};

// The regions of one heap: the bytes committed to them and those only reserved.
struct HeapRegionFacts {
  uint64_t Committed = 0;
  uint64_t Uncommitted = 0;
};

// The process's heaps: how many there are, the sizes of each and what is allocated from them.
struct HeapFacts {
  // How many heaps the process has; the regions are listed only when it is 1 to 250.
  uint32_t HeapCount = 0;
  std::vector<HeapRegionFacts> Regions;
  // Bytes the program's allocator has handed out and not yet taken back.
  uint64_t AllocatedBytes = 0;
};

// The memory the process uses, in bytes; 0 for a figure that cannot be read.
// PrivateBytes is the memory committed to the process alone (its commit charge), VirtualBytes
// the address space it has in use.
struct ProcessMemoryFacts {
  uint64_t PrivateBytes = 0;
  uint64_t VirtualBytes = 0;
};

class MachineFacts {
 public:
  virtual ~MachineFacts() = default;

  // The system's family and version (on Unix the kernel release and the distribution's name).
  virtual OsVersionFacts OsVersion() const = 0;
  // The system is a workstation (client) edition rather than a server; false when the
  // test cannot be made.
  virtual bool IsWorkstation() const = 0;
  // Whether the edition can be asked for at all (GetProductInfo exists), and the edition's
  // product type for a version; 0 when it is not known.
  virtual bool HasProductType() const = 0;
  // The edition's product type (a GetProductInfo value) for the given system and service pack
  // version; 0 when it is not known or HasProductType is false (always so outside Windows).
  virtual uint32_t ProductType(uint32_t major, uint32_t minor, uint16_t servicePackMajor,
                               uint16_t servicePackMinor) const = 0;
  // Whether the processor's own architecture can be asked for (GetNativeSystemInfo exists),
  // and that architecture as a PROCESSOR_ARCHITECTURE_ value (9 x64, 12 ARM64, 0 x86, ...).
  virtual bool HasProcessorArchitecture() const = 0;
  // The processor's own architecture as a PROCESSOR_ARCHITECTURE_ value, whatever the
  // program was built for; 0xFFFF (unknown) when it cannot be told.
  virtual uint16_t ProcessorArchitecture() const = 0;
  // The runtime environment the program runs on (the C library's version on Linux).
  virtual RuntimeVersionFacts RuntimeVersion() const = 0;
  // The user's interface language (a LANGID, 0 when it has none) and the system's default
  // locale (an LCID, 0 when it has none).
  virtual uint16_t UserInterfaceLanguage() const = 0;
  // The system's default locale as an LCID (outside Windows: the language id of the system's
  // locale setting); 0 when it has none.
  virtual uint32_t SystemDefaultLocale() const = 0;
  // What the user's locale puts between groups of thousands, in UTF-8 ("," when it has none).
  virtual std::string NumberGroupSeparator() const = 0;
  // The process's private and virtual bytes, as they are now.
  virtual ProcessMemoryFacts ProcessMemory() const = 0;
  // The process's heaps as they are now (outside Windows the C library's allocator, one heap).
  virtual HeapFacts Heaps() const = 0;
};

// The OS implementation for this build.
std::shared_ptr<MachineFacts> CreateNativeMachineFacts();

// The facts in use: the native ones unless a replacement was installed.
MachineFacts& CurrentMachineFacts();
// Installs a replacement; null goes back to the native implementation.
void InstallMachineFacts(std::shared_ptr<MachineFacts> facts);

}  // namespace Halvex::OS
