// The machine report over this Windows machine's own facts, checked against what other
// Windows calls say about the same machine (under Wine: the version its prefix is set to).

#include <gtest/gtest.h>

#include "os/windows/Win32.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "halvex/application/platform/MachineReport.h"
#include "halvex/os/MachineFacts.h"
#include "halvex/testing/ResetRegistry.h"

namespace {

using Halvex::Application::MachineSpec;
using namespace Halvex::OS;

// VerifyVersionInfoW's answer for one comparison of the major and minor version. (For a
// program without a compatibility manifest it compares with 6.2 at most on later systems.)
bool VersionIs(DWORD major, DWORD minor, BYTE comparison) {
  OSVERSIONINFOEXW wanted{};
  wanted.dwOSVersionInfoSize = sizeof(wanted);
  wanted.dwMajorVersion = major;
  wanted.dwMinorVersion = minor;
  DWORDLONG condition = ::VerSetConditionMask(0, VER_MAJORVERSION, comparison);
  condition = ::VerSetConditionMask(condition, VER_MINORVERSION, comparison);
  return ::VerifyVersionInfoW(&wanted, VER_MAJORVERSION | VER_MINORVERSION, condition) != FALSE;
}

// The version the system records in the registry, which no manifest changes: Windows 10 and
// later keep the numbers in CurrentMajorVersionNumber and CurrentMinorVersionNumber, earlier
// ones "major.minor" in CurrentVersion.
struct RecordedVersion {
  DWORD major = 0;
  DWORD minor = 0;
  std::wstring build;
};
RecordedVersion VersionInRegistry() {
  constexpr const wchar_t* key = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
  RecordedVersion recorded;
  DWORD size = sizeof(DWORD);
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentMajorVersionNumber", RRF_RT_REG_DWORD, nullptr,
                     &recorded.major, &size) == ERROR_SUCCESS) {
    size = sizeof(DWORD);
    ::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentMinorVersionNumber", RRF_RT_REG_DWORD, nullptr, &recorded.minor,
                   &size);
  } else {
    wchar_t text[32] = {};
    size = sizeof(text);
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentVersion", RRF_RT_REG_SZ, nullptr, text, &size) ==
        ERROR_SUCCESS)
      std::swscanf(text, L"%lu.%lu", &recorded.major, &recorded.minor);
  }
  wchar_t build[32] = {};
  size = sizeof(build);
  if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"CurrentBuildNumber", RRF_RT_REG_SZ, nullptr, build, &size) ==
      ERROR_SUCCESS)
    recorded.build = build;
  return recorded;
}

class NativeWindowsReport : public ::testing::Test {
 protected:
  void SetUp() override { Halvex::Testing::ResetAllForTesting(); }
  void TearDown() override { Halvex::Testing::ResetAllForTesting(); }
  std::shared_ptr<MachineFacts> facts = CreateNativeMachineFacts();
};

// The real version, as the registry records it, not the one a program without a manifest is
// told (VerifyVersionInfoW and GetVersionExW stop at 6.2 for it).
TEST_F(NativeWindowsReport, TheVersionIsTheRecordedOneNotTheOneOfferedToOldPrograms) {
  const OsVersionFacts version = facts->OsVersion();
  EXPECT_EQ(version.Family, PlatformFamily::WindowsNT);
  const RecordedVersion recorded = VersionInRegistry();
  ASSERT_GT(recorded.major, 0u);
  EXPECT_EQ(version.Major, recorded.major);
  EXPECT_EQ(version.Minor, recorded.minor);
  EXPECT_EQ(std::to_wstring(version.Build), recorded.build);
  EXPECT_TRUE(VersionIs(version.Major, version.Minor, VER_LESS_EQUAL)) << "the system confirms no later version";

  MachineSpec::Initialize();
  EXPECT_EQ(MachineSpec::IsSupportOS(), recorded.major >= 10);
  EXPECT_EQ(MachineSpec::IsWindows10Later(), recorded.major >= 10);
}

TEST_F(NativeWindowsReport, TheParagraphNamesWindowsItsEditionBitnessAndVersion) {
  MachineSpec::Initialize();
  const OsVersionFacts version = facts->OsVersion();
  const std::string os = MachineSpec::GetOS();
  std::smatch match;
  ASSERT_TRUE(std::regex_match(os, match,
                               std::regex("Windows (.+) (64|32)bit( Service Pack \\d+(\\.\\d+)?)? \\[(.*)\\] \r\n"
                                          "\\(Platform Win32NT Version (\\d+)\\.(\\d+) Build (\\d+)\\) \r\n"
                                          "Microsoft \\.NET Framework \\d+\\.\\d+\\.\\d+\r\n")))
      << os;
  EXPECT_EQ(match[6].str(), std::to_string(version.Major));
  EXPECT_EQ(match[7].str(), std::to_string(version.Minor));
  EXPECT_EQ(match[8].str(), std::to_string(version.Build));
  // Bound from Kernel32.dll at run time: the edition is named and an x64 system is 64-bit.
  EXPECT_EQ(match[1].str().find("Unknown Product"), std::string::npos) << os;
#if defined(_M_X64) || defined(__x86_64__)
  EXPECT_EQ(match[2].str(), "64");
#endif
}

TEST_F(NativeWindowsReport, TheOptionalKernel32FunctionsAreBound) {
  ASSERT_TRUE(facts->HasProductType());
  ASSERT_TRUE(facts->HasProcessorArchitecture());
  const OsVersionFacts version = facts->OsVersion();
  EXPECT_NE(facts->ProductType(version.Major, version.Minor, version.ServicePackMajor, version.ServicePackMinor),
            static_cast<uint32_t>(PRODUCT_UNDEFINED));
#if defined(_M_X64) || defined(__x86_64__)
  EXPECT_EQ(facts->ProcessorArchitecture(), PROCESSOR_ARCHITECTURE_AMD64);
#endif
  // The product type of GetVersionExW says the same as VerifyVersionInfoW.
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  ASSERT_TRUE(::GetVersionExW(reinterpret_cast<LPOSVERSIONINFOW>(&info)));
  EXPECT_EQ(facts->IsWorkstation(), info.wProductType == VER_NT_WORKSTATION);
}

TEST_F(NativeWindowsReport, LanguageAndLocaleAreOnesTheSystemKnows) {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const uint16_t language = facts->UserInterfaceLanguage();
  EXPECT_GT(::LCIDToLocaleName(MAKELCID(language, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0), 0) << language;
  const uint32_t locale = facts->SystemDefaultLocale();
  EXPECT_TRUE(::IsValidLocale(locale, LCID_SUPPORTED)) << locale;
  EXPECT_EQ(MachineSpec::IsJapaneseLocale(), PRIMARYLANGID(LANGIDFROMLCID(locale)) == LANG_JAPANESE);
  EXPECT_FALSE(facts->NumberGroupSeparator().empty());
}

// The heap walk sees what the process heap hands out; the counters see committed memory.
TEST_F(NativeWindowsReport, HeapWalkAndMemoryCountersFollowAllocations) {
  const HeapFacts before = facts->Heaps();
  ASSERT_GE(before.HeapCount, 1u);
  EXPECT_EQ(before.Regions.size(), before.HeapCount);
  const ProcessMemoryFacts memoryBefore = facts->ProcessMemory();
  EXPECT_GT(memoryBefore.PrivateBytes, 0u);
  EXPECT_GE(memoryBefore.VirtualBytes, memoryBefore.PrivateBytes);

  constexpr SIZE_T kBlock = 256 << 10;
  void* block = ::HeapAlloc(::GetProcessHeap(), 0, kBlock);
  ASSERT_NE(block, nullptr);
  constexpr SIZE_T kCommitted = 64 << 20;
  void* pages = ::VirtualAlloc(nullptr, kCommitted, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(pages, nullptr);
  // Touched, as Wine charges pages only once they are used.
  std::memset(pages, 1, kCommitted);
  const HeapFacts during = facts->Heaps();
  const ProcessMemoryFacts memoryDuring = facts->ProcessMemory();
  ::VirtualFree(pages, 0, MEM_RELEASE);
  ::HeapFree(::GetProcessHeap(), 0, block);

  EXPECT_GE(during.AllocatedBytes, before.AllocatedBytes + kBlock);
  uint64_t committed = 0;
  for (const HeapRegionFacts& region : during.Regions) committed += region.Committed;
  EXPECT_GE(committed, kBlock);
  EXPECT_GE(memoryDuring.PrivateBytes, memoryBefore.PrivateBytes + kCommitted);
  // (Not the virtual bytes: Wine's GlobalMemoryStatusEx answers from a cache for a second.)
  EXPECT_GE(memoryDuring.VirtualBytes, memoryBefore.VirtualBytes);
}

}  // namespace
