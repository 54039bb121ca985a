// The Windows machine facts. GetProductInfo, GetNativeSystemInfo and the process memory
// counters are bound from Kernel32.dll at run time, so that a system without them only loses
// the part of the report that needs them; the version comes from ntdll's RtlGetVersion,
// which, unlike GetVersionEx, does not depend on the program's manifest.

#include "os/windows/Win32.h"

#include <psapi.h>

#include <array>
#include <memory>
#include <string>

#include "halvex/os/MachineFacts.h"
#include "os/windows/Utf16.h"

namespace Halvex::OS {
namespace {

using GetProductInfoFunction = BOOL(WINAPI*)(DWORD, DWORD, DWORD, DWORD, PDWORD);
using GetNativeSystemInfoFunction = void(WINAPI*)(LPSYSTEM_INFO);
using GetProcessMemoryInfoFunction = BOOL(WINAPI*)(HANDLE, PPROCESS_MEMORY_COUNTERS, DWORD);
using RtlGetVersionFunction = LONG(WINAPI*)(PRTL_OSVERSIONINFOW);

constexpr DWORD kHeapTableSize = 250;

template <typename Function>
Function Bind(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

// The optional entry points, bound once; the library stays loaded for the run.
struct Kernel32Functions {
  GetProductInfoFunction getProductInfo = nullptr;
  GetNativeSystemInfoFunction getNativeSystemInfo = nullptr;
  GetProcessMemoryInfoFunction getProcessMemoryInfo = nullptr;

  Kernel32Functions() {
    const HMODULE kernel32 = ::LoadLibraryW(L"Kernel32.dll");
    getProductInfo = Bind<GetProductInfoFunction>(kernel32, "GetProductInfo");
    getNativeSystemInfo = Bind<GetNativeSystemInfoFunction>(kernel32, "GetNativeSystemInfo");
    getProcessMemoryInfo = Bind<GetProcessMemoryInfoFunction>(kernel32, "K32GetProcessMemoryInfo");
  }
};

const Kernel32Functions& Kernel32() {
  static const Kernel32Functions functions;
  return functions;
}

OSVERSIONINFOEXW VersionInfo() {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  const auto rtlGetVersion = Bind<RtlGetVersionFunction>(::GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
  if (rtlGetVersion != nullptr && rtlGetVersion(reinterpret_cast<PRTL_OSVERSIONINFOW>(&info)) == 0) return info;
  info = {};
  info.dwOSVersionInfoSize = sizeof(info);
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)
#endif
  ::GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&info));
  return info;
}

class WindowsMachineFacts final : public MachineFacts {
 public:
  OsVersionFacts OsVersion() const override {
    const OSVERSIONINFOEXW info = VersionInfo();
    OsVersionFacts facts;
    facts.Family =
        info.dwPlatformId == VER_PLATFORM_WIN32_NT ? PlatformFamily::WindowsNT : PlatformFamily::OtherWindows;
    facts.Major = info.dwMajorVersion;
    facts.Minor = info.dwMinorVersion;
    facts.Build = info.dwBuildNumber;
    facts.ServicePackMajor = info.wServicePackMajor;
    facts.ServicePackMinor = info.wServicePackMinor;
    return facts;
  }

  bool IsWorkstation() const override {
    OSVERSIONINFOEXW wanted{};
    wanted.dwOSVersionInfoSize = sizeof(wanted);
    wanted.wProductType = VER_NT_WORKSTATION;
    const DWORDLONG condition = ::VerSetConditionMask(0, VER_PRODUCT_TYPE, VER_EQUAL);
    return ::VerifyVersionInfoW(&wanted, VER_PRODUCT_TYPE, condition) != FALSE;
  }

  bool HasProductType() const override { return Kernel32().getProductInfo != nullptr; }
  // The answer of GetProductInfo is not looked at: a failed call leaves the type 0.
  uint32_t ProductType(uint32_t major, uint32_t minor, uint16_t servicePackMajor,
                       uint16_t servicePackMinor) const override {
    DWORD type = 0;
    if (Kernel32().getProductInfo != nullptr)
      Kernel32().getProductInfo(major, minor, servicePackMajor, servicePackMinor, &type);
    return type;
  }

  bool HasProcessorArchitecture() const override { return Kernel32().getNativeSystemInfo != nullptr; }
  uint16_t ProcessorArchitecture() const override {
    if (Kernel32().getNativeSystemInfo == nullptr) return PROCESSOR_ARCHITECTURE_UNKNOWN;
    SYSTEM_INFO info{};
    Kernel32().getNativeSystemInfo(&info);
    return info.wProcessorArchitecture;
  }

  // The C++ runtime the library was built against.
  RuntimeVersionFacts RuntimeVersion() const override {
#if defined(_MSC_FULL_VER)
    return {static_cast<uint32_t>(_MSC_VER / 100), static_cast<uint32_t>(_MSC_VER % 100),
            static_cast<uint32_t>(_MSC_FULL_VER % 100000)};
#elif defined(__GNUC__)
    return {__GNUC__, __GNUC_MINOR__, __GNUC_PATCHLEVEL__};
#else
    return {};
#endif
  }

  uint16_t UserInterfaceLanguage() const override { return ::GetUserDefaultUILanguage(); }
  uint32_t SystemDefaultLocale() const override { return ::GetSystemDefaultLCID(); }

  std::string NumberGroupSeparator() const override {
    std::array<wchar_t, 8> buffer{};
    const int length =
        ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, buffer.data(), static_cast<int>(buffer.size()));
    if (length <= 1) return ",";
    return Windows::ToUtf8(std::wstring_view(buffer.data(), static_cast<size_t>(length - 1)));
  }

  // Virtual: the address space in use, as the process sees it.
  ProcessMemoryFacts ProcessMemory() const override {
    ProcessMemoryFacts facts;
    if (Kernel32().getProcessMemoryInfo != nullptr) {
      PROCESS_MEMORY_COUNTERS_EX counters{};
      counters.cb = sizeof(counters);
      if (Kernel32().getProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PPROCESS_MEMORY_COUNTERS>(&counters),
                                          sizeof(counters)))
        // Both are the process's commit charge; Wine leaves PrivateUsage at 0.
        facts.PrivateBytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
    }
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof(status);
    if (::GlobalMemoryStatusEx(&status)) facts.VirtualBytes = status.ullTotalVirtual - status.ullAvailVirtual;
    return facts;
  }

  // Each heap is walked under its own lock, one at a time; nothing is allocated meanwhile,
  // as the walked heap may be the one the allocation would come from.
  HeapFacts Heaps() const override {
    std::array<HANDLE, kHeapTableSize> heaps{};
    HeapFacts facts;
    facts.HeapCount = ::GetProcessHeaps(kHeapTableSize, heaps.data());
    if (facts.HeapCount == 0 || facts.HeapCount > kHeapTableSize) return facts;
    facts.Regions.reserve(facts.HeapCount);
    for (DWORD i = 0; i < facts.HeapCount; ++i) {
      HeapRegionFacts sums;
      uint64_t allocated = 0;
      if (!::HeapLock(heaps[i])) continue;
      PROCESS_HEAP_ENTRY entry{};
      while (::HeapWalk(heaps[i], &entry)) {
        if (entry.wFlags & PROCESS_HEAP_REGION) {
          sums.Committed += entry.Region.dwCommittedSize;
          sums.Uncommitted += entry.Region.dwUnCommittedSize;
        } else if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
          allocated += entry.cbData;
        }
      }
      ::HeapUnlock(heaps[i]);
      facts.Regions.push_back(sums);
      facts.AllocatedBytes += allocated;
    }
    return facts;
  }
};

}  // namespace

std::shared_ptr<MachineFacts> CreateNativeMachineFacts() { return std::make_shared<WindowsMachineFacts>(); }

}  // namespace Halvex::OS
