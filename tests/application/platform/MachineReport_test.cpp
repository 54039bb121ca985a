// The machine report as the host sees it: over installed facts, and the memory report over
// this process's own allocations. (The paragraph over this machine's own facts is tested per
// OS, in MachineReportPosix_test.cpp and MachineReportWindows_test.cpp.)

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "halvex/application/platform/MachineReport.h"
#include "halvex/os/MachineFacts.h"
#include "halvex/testing/ResetRegistry.h"
#include "support/ScopedEnvironment.h"

namespace {

using Halvex::Application::MachineSpec;
using namespace Halvex::OS;

// Answers from public fields, which a test may change through its shared pointer even after the
// facts are installed. The defaults describe a 64-bit Windows 10 Professional workstation with a
// Japanese interface.
class FakeMachineFacts : public MachineFacts {
 public:
  OsVersionFacts version{PlatformFamily::WindowsNT, 10, 0, 22631, 0, 0, ""};
  bool workstation = true;
  bool hasProductType = true;
  uint32_t productType = 0x30;
  bool hasArchitecture = true;
  uint16_t architecture = 9;
  uint16_t uiLanguage = 0x0411;
  uint32_t systemLocale = 0x0411;
  std::string separator = ",";
  ProcessMemoryFacts memory{123456789, 4294967296ull};
  // Heap count, regions as committed and uncommitted bytes, then allocated bytes. The count has to
  // agree with the number of regions. Both sums come to 2,097,152, and the allocated bytes are
  // exactly 3 MiB.
  HeapFacts heaps{2, {{1048576, 2097152}, {1048576, 0}}, 3145728};
  // Arguments of the latest ProductType call; empty means it was not called. Mutable because the
  // overridden method is const.
  mutable std::vector<uint32_t> productTypeQuery;

  OsVersionFacts OsVersion() const override { return version; }
  bool IsWorkstation() const override { return workstation; }
  bool HasProductType() const override { return hasProductType; }
  uint32_t ProductType(uint32_t major, uint32_t minor, uint16_t spMajor, uint16_t spMinor) const override {
    productTypeQuery = {major, minor, spMajor, spMinor};
    return productType;
  }
  bool HasProcessorArchitecture() const override { return hasArchitecture; }
  uint16_t ProcessorArchitecture() const override { return architecture; }
  RuntimeVersionFacts RuntimeVersion() const override { return {4, 8, 4645}; }
  uint16_t UserInterfaceLanguage() const override { return uiLanguage; }
  uint32_t SystemDefaultLocale() const override { return systemLocale; }
  std::string NumberGroupSeparator() const override { return separator; }
  ProcessMemoryFacts ProcessMemory() const override { return memory; }
  HeapFacts Heaps() const override { return heaps; }
};

// GoogleTest builds a new fixture for each test, so changes to the fake do not carry over to the
// next one.
class MachineReportOverFacts : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears what an earlier test left before the fake goes in, so that each test starts out not
    // initialized.
    Halvex::Testing::ResetAllForTesting();
    InstallMachineFacts(facts);
  }
  void TearDown() override { Halvex::Testing::ResetAllForTesting(); }

  std::shared_ptr<FakeMachineFacts> facts = std::make_shared<FakeMachineFacts>();
};

// The version already reads as Windows 10 without Initialize, but the edition is taken as 0 and
// the bitness as 32, although the fake could answer both.
TEST_F(MachineReportOverFacts, BeforeInitializeTheOptionalFunctionsCountAsAbsent) {
  EXPECT_FALSE(MachineSpec::IsWindows10Later());
  EXPECT_EQ(MachineSpec::GetOS(),
            "Windows 10 Unknown Product (0x00000000) 32bit [Japanese] \r\n"
            "(Platform Win32NT Version 10.0 Build 22631) \r\nMicrosoft .NET Framework 4.8.4645\r\n");
  // Shows that the product type was not asked for at all, and not merely that its answer was
  // ignored.
  EXPECT_TRUE(facts->productTypeQuery.empty());
}

TEST_F(MachineReportOverFacts, AfterInitializeTheEditionAndBitnessAreAskedFor) {
  // Set after the facts were installed and before Initialize, and both the name and the product
  // type query have to show it.
  facts->version.ServicePackMajor = 2;
  facts->version.ServicePackMinor = 1;
  MachineSpec::Initialize();
  EXPECT_TRUE(MachineSpec::IsWindows10Later());
  EXPECT_EQ(MachineSpec::GetOS(),
            "Windows 10 Professional 64bit Service Pack 2.1 [Japanese] \r\n"
            "(Platform Win32NT Version 10.0 Build 22631) \r\nMicrosoft .NET Framework 4.8.4645\r\n");
  // The query gets major, minor and both service pack numbers, in that order.
  EXPECT_EQ(facts->productTypeQuery, (std::vector<uint32_t>{10, 0, 2, 1}));
}

// The fake still holds product type 0x30 and architecture 9. The report must not use them once the
// two Has functions say no, and so it looks the same as before Initialize.
TEST_F(MachineReportOverFacts, MissingFunctionsDegradeToUnknownProductAnd32bit) {
  facts->hasProductType = false;
  facts->hasArchitecture = false;
  MachineSpec::Initialize();
  // The first 57 characters are the first line up to and including the space before its line
  // break.
  EXPECT_EQ(MachineSpec::GetOS().substr(0, 57), "Windows 10 Unknown Product (0x00000000) 32bit [Japanese] ");
}

// The edition is still named, so just the bitness depends on the architecture.
TEST_F(MachineReportOverFacts, ArmProcessorIsReportedAs32bit) {
  facts->architecture = 12;
  MachineSpec::Initialize();
  EXPECT_EQ(MachineSpec::GetOS().rfind("Windows 10 Professional 32bit [Japanese] \r\n", 0), 0u);
}

TEST_F(MachineReportOverFacts, FailedWorkstationTestCountsAsServer) {
  // Version 10.0 reads as "Windows Server 2016" once the machine is no workstation. Type 0x07 is
  // not in the edition table and comes out as a number.
  facts->workstation = false;
  facts->productType = 0x07;
  MachineSpec::Initialize();
  EXPECT_EQ(MachineSpec::GetOS().rfind("Windows Server 2016 Unknown Product (0x00000007) 64bit [Japanese] \r\n", 0),
            0u);
}

TEST_F(MachineReportOverFacts, SupportedOsIsWindowsNtTenOrLater) {
  struct Case {
    PlatformFamily family;
    uint32_t major;
    uint32_t minor;
    bool supported;
  };
  // The minor number does not matter from 10 up, and 6.3 is too old. The family has to match as
  // well: a Unix kernel numbered 10.0 is not supported.
  const Case cases[] = {{PlatformFamily::WindowsNT, 10, 0, true},    {PlatformFamily::WindowsNT, 10, 3, true},
                        {PlatformFamily::WindowsNT, 11, 0, true},    {PlatformFamily::WindowsNT, 6, 3, false},
                        {PlatformFamily::OtherWindows, 10, 0, false}, {PlatformFamily::Unix, 10, 0, false},
                        {PlatformFamily::Unix, 6, 1, false}};
  for (const Case& c : cases) {
    facts->version.Family = c.family;
    facts->version.Major = c.major;
    facts->version.Minor = c.minor;
    // Called again on each pass without a reset between, so a repeated Initialize has to take over
    // the new version instead of keeping the first.
    MachineSpec::Initialize();
    EXPECT_EQ(MachineSpec::IsSupportOS(), c.supported) << c.major << "." << c.minor;
    EXPECT_EQ(MachineSpec::IsWindows10Later(), c.supported) << c.major << "." << c.minor;
  }
}

// Only the low 16 bits are compared, and as a whole: 0x00010411 counts as 0x0411, while the bare
// primary language 0x0011 does not.
TEST_F(MachineReportOverFacts, JapaneseLocaleLooksAtTheSystemLocaleOnly) {
  struct Case {
    uint32_t lcid;
    uint16_t uiLanguage;
    bool japanese;
  };
  // The sort id in the high bits does not matter; the interface language does not count.
  const Case cases[] = {{0x0411, 0x0409, true}, {0x00010411, 0x0409, true}, {0x0409, 0x0411, false},
                        {0x0011, 0x0411, false}, {0, 0x0411, false}};
  // Initialize is not called here, and the answer has to follow the field from pass to pass.
  for (const Case& c : cases) {
    facts->systemLocale = c.lcid;
    facts->uiLanguage = c.uiLanguage;
    EXPECT_EQ(MachineSpec::IsJapaneseLocale(), c.japanese) << std::hex << c.lcid;
  }
}

// Works without Initialize. The two regions add up to 1048576 + 1048576 = 2097152 committed bytes,
// shown as 2Mb.
TEST_F(MachineReportOverFacts, MemoryReportUsesTheLocaleSeparator) {
  facts->separator = ".";
  EXPECT_EQ(MachineSpec::GetProcessMemoryInfo(),
            "GC memory                \t= 3Mb (3.145.728) \r\n"
            "Heap commitment size     \t= 2Mb (2.097.152) \r\n"
            "Heap non-commitment size \t= 2Mb (2.097.152) \r\n"
            "Private memory           \t= 117Mb (123.456.789) \r\n"
            "Virtual memory           \t= 4.096Mb (4.294.967.296) \r\n");
}

// Holds just for 64-bit builds, as the expectation has no condition.
TEST(MachineReportIs64, ThisBuildIs64bit) { EXPECT_TRUE(MachineSpec::Is64()); }

// --- this process

using Halvex::Testing::ScopedEnvironment;

// Reads the byte count in parentheses after a label: "117Mb (123,456,789)" gives 123456789. A
// missing label gives 0.
uint64_t LineBytes(const std::string& report, const std::string& label) {
  const auto at = report.find(label);
  if (at == std::string::npos) return 0;
  const auto open = report.find('(', at);
  std::string digits;
  // Keeps the digits and drops all else, so the separator may be any text, even several bytes of
  // UTF-8.
  for (size_t i = open + 1; i < report.size() && report[i] != ')'; ++i)
    if (report[i] >= '0' && report[i] <= '9') digits += report[i];
  return std::stoull(digits);
}

// Under AddressSanitizer or ThreadSanitizer the allocator is the sanitizer's, and glibc's
// figures (mallinfo2) no longer see the process's allocations.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizerAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The __has_feature check has an #if of its own, because a preprocessor without it could not parse
// the call even behind a defined() test.
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif
#else
constexpr bool kSanitizerAllocator = false;
#endif

TEST(NativeMachineFacts, MemoryReportFollowsTheProcessAllocations) {
  if (kSanitizerAllocator) GTEST_SKIP() << "the sanitizer's allocator is not the one the report reads";
  const ScopedEnvironment all("LC_ALL", "C");
  // The digits are grouped with the locale's separator (Linux: "," in the C locale; Windows:
  // the user's setting, which may be more than one byte of UTF-8).
  const std::string separator = CreateNativeMachineFacts()->NumberGroupSeparator();
  std::string before = MachineSpec::GetProcessMemoryInfo();
  // An empty separator has to be ruled out, since find would match it at each position and the
  // loop would insert commas without end. Searching on from at + 1 steps past the comma just
  // written, which matters when the separator is itself a comma.
  for (size_t at = before.find(separator); !separator.empty() && at != std::string::npos;
       at = before.find(separator, at + 1))
    before.replace(at, separator.size(), ",");
  ASSERT_TRUE(std::regex_match(before, std::regex("([A-Za-z -]{25}\t= [0-9,]+Mb \\([0-9,]+\\) \r\n){5}"))) << before;
  const uint64_t allocatedBefore = LineBytes(before, "GC memory");
  EXPECT_GT(LineBytes(before, "Private memory"), 0u);
  EXPECT_GE(LineBytes(before, "Virtual memory"), LineBytes(before, "Private memory"));
  EXPECT_GE(LineBytes(before, "Heap commitment size"), allocatedBefore);

  constexpr size_t kBlock = 64 << 20;
  // make_unique fills the array with zeros, so all 64 MiB are written to and count as memory in
  // use, not just as reserved addresses.
  auto block = std::make_unique<char[]>(kBlock);
  block[0] = block[kBlock - 1] = 1;
  const std::string during = MachineSpec::GetProcessMemoryInfo();
  // The allocated bytes must grow by the whole block. The private bytes are just required to be at
  // least its size, with no comparison to the earlier report.
  EXPECT_GE(LineBytes(during, "GC memory"), allocatedBefore + kBlock) << during;
  EXPECT_GE(LineBytes(during, "Private memory"), kBlock) << during;
  // Released after the second report, which needs the block to be still allocated.
  block.reset();
}

}  // namespace
