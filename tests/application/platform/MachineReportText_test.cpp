// The rules of the machine report's texts, from facts given as plain values.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "application/platform/MachineReportText.h"

namespace {

using namespace Halvex::Application::Detail;
using Halvex::OS::PlatformFamily;

// A product type and the text expected for it. The text carries its own leading space, because it
// is appended directly to the Windows name.
struct ProductCase {
  uint32_t type;
  const char* name;
};

class ProductTypeNames : public ::testing::TestWithParam<ProductCase> {};

// Type 0x65 is known but adds nothing, whereas a type outside the table is spelled out as eight
// upper-case hex digits, zero-padded: 0x08 gives "0x00000008".
TEST_P(ProductTypeNames, MapEveryTypeOfTheTable) { EXPECT_EQ(ProductTypeName(GetParam().type), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(
    Table, ProductTypeNames,
    ::testing::Values(ProductCase{0x01, " Ultimate"}, ProductCase{0x02, " Home Basic"},
                      ProductCase{0x03, " Home Premium"}, ProductCase{0x04, " Enterprise"},
                      ProductCase{0x05, " Home Basic N"}, ProductCase{0x06, " Business"},
                      ProductCase{0x0B, " Starter"}, ProductCase{0x10, " Business N"},
                      ProductCase{0x1A, " Home Premium N"}, ProductCase{0x1B, " Enterprise N"},
                      ProductCase{0x1C, " Ultimate N"}, ProductCase{0x2F, " Starter N"},
                      ProductCase{0x30, " Professional"}, ProductCase{0x31, " Professional N"},
                      ProductCase{0x54, " Enterprise N (evaluation installation)"}, ProductCase{0x62, " N"},
                      ProductCase{0x63, " China"}, ProductCase{0x65, ""},
                      ProductCase{0x00, " Unknown Product (0x00000000)"},
                      // A server edition (Datacenter) and values beyond a byte keep every digit.
                      ProductCase{0x08, " Unknown Product (0x00000008)"},
                      ProductCase{0xABCDEF12, " Unknown Product (0xABCDEF12)"}));

// Both numbers are 16 bits wide, so 65535 in the table is the largest value either can take.
struct ServicePackCase {
  uint16_t major;
  uint16_t minor;
  const char* name;
};

class ServicePackNames : public ::testing::TestWithParam<ServicePackCase> {};

// 0 and 0 give an empty text, and a minor of 0 is left out, so 2 and 0 read " Service Pack 2". A
// major of 0 is kept when there is a minor: 0 and 1 read " Service Pack 0.1". The leading space
// lets the text be appended as it stands.
TEST_P(ServicePackNames, JoinMajorAndMinor) {
  EXPECT_EQ(ServicePackName(GetParam().major, GetParam().minor), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, ServicePackNames,
                         ::testing::Values(ServicePackCase{0, 0, ""}, ServicePackCase{2, 0, " Service Pack 2"},
                                           ServicePackCase{2, 1, " Service Pack 2.1"},
                                           ServicePackCase{0, 1, " Service Pack 0.1"},
                                           ServicePackCase{65535, 65535, " Service Pack 65535.65535"}));

// A language id and the name expected for it, compared without the brackets that OsName puts
// around it.
struct LanguageCase {
  uint16_t id;
  const char* name;
};

class LanguageNames : public ::testing::TestWithParam<LanguageCase> {};

// The whole id has to match. 0x0009 shares its low byte with 0x0409, "English (U.S.)", yet is
// unknown, so there is no fallback from a regional id to its base language.
TEST_P(LanguageNames, MapEveryIdOfTheTable) { EXPECT_EQ(LocaleName(GetParam().id), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageNames,
    ::testing::Values(LanguageCase{0x0411, "Japanese"}, LanguageCase{0x0409, "English (U.S.)"},
                      LanguageCase{0x0404, "Chinese (Taiwan)"},
                      LanguageCase{0x0804, "Chinese (People's Republic of China)"},
                      LanguageCase{0x0809, "English (U.K.)"}, LanguageCase{0x0C04, "Chinese (Hong Kong)"},
                      LanguageCase{0x0C09, "English (Australia)"}, LanguageCase{0x1004, "Chinese (Singapore)"},
                      LanguageCase{0x1009, "English (Canada)"}, LanguageCase{0x1409, "English (New Zealand)"},
                      LanguageCase{0x1809, "English (Ireland)"}, LanguageCase{0x1C09, "English (South Africa)"},
                      LanguageCase{0x2009, "English (Jamaica)"}, LanguageCase{0x2809, "English (Belize)"},
                      LanguageCase{0x2C09, "English (Trinidadian)"}, LanguageCase{0x0407, "Unknown language"},
                      LanguageCase{0x0009, "Unknown language"}, LanguageCase{0x0000, "Unknown language"}));

// The argument is the processor architecture code: 9 is x64 and 6 is Itanium. A code outside the
// list, such as 0xFFFF, counts as not 64-bit and raises no error.
TEST(ProcessorArchitecture, OnlyX64AndItaniumAre64bit) {
  EXPECT_TRUE(Is64bitArchitecture(9));
  EXPECT_TRUE(Is64bitArchitecture(6));
  EXPECT_FALSE(Is64bitArchitecture(12));  // ARM64
  EXPECT_FALSE(Is64bitArchitecture(0));   // x86
  EXPECT_FALSE(Is64bitArchitecture(5));   // ARM
  EXPECT_FALSE(Is64bitArchitecture(0xFFFF));
}

// The facts of one Windows version and the name expected from them. The label only names the test
// case, so it must be unique and made of letters, digits and underscores.
struct OsNameCase {
  const char* label;
  uint32_t major;
  uint32_t minor;
  bool workstation;
  bool is64;
  uint32_t productType;
  uint16_t spMajor;
  uint16_t spMinor;
  const char* name;  // before the language
};

// Version 5.x names carry no edition from the product type; the "Professional" of 5.2 is part of
// the name itself, and that name needs both a workstation and a 64-bit processor. From 6.0 on, and
// for 10.x, the workstation flag picks between two names, as with "Windows 7" and "Windows Server
// 2008 R2" for 6.1.
class WindowsNames : public ::testing::TestWithParam<OsNameCase> {};

// The parts come in a fixed order: name, edition, processor width, service pack, language. Version
// 6.1 as a workstation with type 0x01, 64 bits and service pack 1 gives "Windows 7 Ultimate 64bit
// Service Pack 1". An unknown minor of 6 or 10 loses only the name and keeps the suffixes, while
// 5.3 and the majors 4 and 11 give a bare "Unknown Windows".
TEST_P(WindowsNames, FollowTheVersionTableAndItsSuffixes) {
  const OsNameCase& c = GetParam();
  OsReportFacts facts;
  facts.Version.Family = PlatformFamily::WindowsNT;
  facts.Version.Major = c.major;
  facts.Version.Minor = c.minor;
  facts.Version.ServicePackMajor = c.spMajor;
  facts.Version.ServicePackMinor = c.spMinor;
  facts.Workstation = c.workstation;
  facts.Is64bitProcessor = c.is64;
  facts.ProductType = c.productType;
  // One language for all rows keeps the ending constant, so the table can leave it out.
  facts.UserInterfaceLanguage = 0x0409;
  EXPECT_EQ(OsName(facts), std::string(c.name) + " [English (U.S.)]");
}

// Product type 0x30 is " Professional"; 0x07 (Standard Server) is not in the table.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowsNames,
    ::testing::Values(
        OsNameCase{"W2000Ws", 5, 0, true, true, 0x30, 4, 0, "Windows 2000 Server Service Pack 4"},
        OsNameCase{"W2000Srv", 5, 0, false, false, 0x30, 0, 0, "Windows 2000 Server"},
        OsNameCase{"XpWs", 5, 1, true, false, 0x30, 3, 0, "Windows XP 32bit Service Pack 3"},
        OsNameCase{"XpSrv", 5, 1, false, true, 0x30, 0, 0, "Windows XP 32bit"},
        OsNameCase{"XpPro64", 5, 2, true, true, 0x30, 2, 0, "Windows XP Professional 64bit Service Pack 2"},
        OsNameCase{"Xp52Ws32", 5, 2, true, false, 0x30, 0, 0, "Windows Server 2003"},
        OsNameCase{"W2003Srv64", 5, 2, false, true, 0x30, 1, 0, "Windows Server 2003 Service Pack 1"},
        OsNameCase{"Five3Ws", 5, 3, true, true, 0x30, 1, 0, "Unknown Windows"},
        OsNameCase{"Five3Srv", 5, 3, false, true, 0x30, 1, 0, "Unknown Windows"},
        OsNameCase{"VistaWs", 6, 0, true, false, 0x06, 2, 0, "Windows Vista Business 32bit Service Pack 2"},
        OsNameCase{"W2008Srv", 6, 0, false, true, 0x07, 0, 0,
                   "Windows Server 2008 Unknown Product (0x00000007) 64bit"},
        OsNameCase{"W7Ws", 6, 1, true, true, 0x01, 1, 0, "Windows 7 Ultimate 64bit Service Pack 1"},
        OsNameCase{"W2008R2Srv", 6, 1, false, true, 0x07, 0, 0,
                   "Windows Server 2008 R2 Unknown Product (0x00000007) 64bit"},
        OsNameCase{"W8Ws", 6, 2, true, true, 0x65, 0, 0, "Windows 8 64bit"},
        OsNameCase{"W2012Srv", 6, 2, false, true, 0x07, 0, 0,
                   "Windows Server 2012 Unknown Product (0x00000007) 64bit"},
        OsNameCase{"W81Ws", 6, 3, true, false, 0x30, 0, 0, "Windows 8.1 Professional 32bit"},
        OsNameCase{"W2012R2Srv", 6, 3, false, true, 0x07, 0, 0,
                   "Windows Server 2012 R2 Unknown Product (0x00000007) 64bit"},
        OsNameCase{"Six4Ws", 6, 4, true, true, 0x30, 0, 1, "Unknown Windows Professional 64bit Service Pack 0.1"},
        OsNameCase{"Six4Srv", 6, 4, false, false, 0x07, 0, 0, "Unknown Windows Unknown Product (0x00000007) 32bit"},
        OsNameCase{"W10Ws", 10, 0, true, true, 0x30, 0, 0, "Windows 10 Professional 64bit"},
        OsNameCase{"W10Core", 10, 0, true, true, 0x65, 0, 0, "Windows 10 64bit"},
        OsNameCase{"W2016Srv", 10, 0, false, true, 0x08, 0, 0,
                   "Windows Server 2016 Unknown Product (0x00000008) 64bit"},
        OsNameCase{"Ten1Ws", 10, 1, true, true, 0x30, 0, 0, "Unknown Windows Professional 64bit"},
        OsNameCase{"Ten1Srv", 10, 1, false, true, 0x07, 0, 0, "Unknown Windows Unknown Product (0x00000007) 64bit"},
        OsNameCase{"Major4", 4, 0, true, true, 0x30, 6, 0, "Unknown Windows"},
        OsNameCase{"Major11", 11, 0, true, true, 0x30, 0, 0, "Unknown Windows"}),
    [](const auto& info) { return std::string(info.param.label); });

// Complete facts for the paragraph tests, which change single fields. The version lists family,
// major, minor, build, the two service pack numbers and the distribution name. The runtime is
// given without a name, and the report then calls it "Microsoft .NET Framework".
OsReportFacts Windows10Professional() {
  OsReportFacts facts;
  facts.Version = {PlatformFamily::WindowsNT, 10, 0, 19045, 0, 0, ""};
  facts.Workstation = true;
  facts.ProductType = 0x30;
  facts.Is64bitProcessor = true;
  facts.UserInterfaceLanguage = 0x0411;
  facts.Runtime = {4, 8, 9037};
  return facts;
}

// The text is compared exactly, line ends included: the first two lines have a space before the
// \r\n, the last has none.
TEST(OsParagraph, HasNamePlatformVersionAndRuntimeOnThreeLines) {
  EXPECT_EQ(OsParagraph(Windows10Professional()),
            "Windows 10 Professional 64bit [Japanese] \r\n"
            "(Platform Win32NT Version 10.0 Build 19045) \r\n"
            "Microsoft .NET Framework 4.8.9037\r\n");
}

// The helper's edition and 64-bit flag are still set, and the version now has service pack 1, yet
// none of them shows: this family gets only the unknown name and the language. The version line
// still prints the real numbers, 4.90 and 3000.
TEST(OsParagraph, OtherWindowsIsUnknownWithoutSuffixes) {
  OsReportFacts facts = Windows10Professional();
  facts.Version = {PlatformFamily::OtherWindows, 4, 90, 3000, 1, 0, ""};
  facts.UserInterfaceLanguage = 0x0407;
  EXPECT_EQ(OsParagraph(facts),
            "Unknown Windows [Unknown language] \r\n"
            "(Platform Unknown Windows Version 4.90 Build 3000) \r\n"
            "Microsoft .NET Framework 4.8.9037\r\n");
}

// The distribution name takes the place of the Windows name and is followed by the processor
// width. The product type is set on purpose, to show that it is ignored here.
TEST(OsParagraph, UnixNamesItsDistributionAndProcessorWidth) {
  OsReportFacts facts;
  facts.Version = {PlatformFamily::Unix, 6, 1, 76, 0, 0, "Debian GNU/Linux 12 (bookworm)"};
  facts.ProductType = 0x30;  // no edition on this platform
  facts.Is64bitProcessor = true;
  facts.UserInterfaceLanguage = 0x0809;
  // A third version number of 0 is left out, so this prints "2.36"; with 9, as further down, it
  // prints "2.36.9".
  facts.Runtime = {2, 36, 0, "GNU C Library"};
  EXPECT_EQ(OsParagraph(facts),
            "Debian GNU/Linux 12 (bookworm) 64bit [English (U.K.)] \r\n"
            "(Platform Unix Version 6.1 Build 76) \r\n"
            "GNU C Library 2.36\r\n");
  facts.Runtime = {2, 36, 9, "GNU C Library"};
  // The search text starts with the end of the line before, so the runtime has to stand at the
  // start of its own line.
  EXPECT_NE(OsParagraph(facts).find(") \r\nGNU C Library 2.36.9\r\n"), std::string::npos) << OsParagraph(facts);
  // Without a distribution name the family name "Unix" stands in, so the text never starts with an
  // empty name.
  facts.Version.DistributionName.clear();
  facts.Is64bitProcessor = false;
  EXPECT_EQ(OsName(facts), "Unix 32bit [English (U.K.)]");
}

// The separator is a string and not a single char, since one separator can take several bytes.
struct GroupCase {
  uint64_t value;
  const char* separator;
  const char* text;
};

class ThousandsGroups : public ::testing::TestWithParam<GroupCase> {};

// Groups are counted from the right, so the first one may be short: 1234567 splits into 1, 234 and
// 567. 999 and 100000 check that no separator lands in front of a full first group. UINT64_MAX has
// 20 digits and so starts with a group of two.
TEST_P(ThousandsGroups, SeparateEveryThreeDigitsFromTheRight) {
  EXPECT_EQ(GroupThousands(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Table, ThousandsGroups,
                         ::testing::Values(GroupCase{0, ",", "0"}, GroupCase{999, ",", "999"},
                                           GroupCase{1000, ",", "1,000"}, GroupCase{100000, ",", "100,000"},
                                           GroupCase{1000000, ",", "1,000,000"},
                                           GroupCase{123456789, ".", "123.456.789"},
                                           GroupCase{1234567, "'", "1'234'567"},
                                           // French: a narrow no-break space, three bytes in UTF-8.
                                           GroupCase{1234567, "\u202F", "1\u202F234\u202F567"},
                                           GroupCase{UINT64_MAX, ",", "18,446,744,073,709,551,615"}));

// The Mb figure is the byte count divided by 1,048,576 with the fraction dropped: 123,456,789
// bytes are about 117.7 and print as 117Mb. Labels are padded with spaces to 25 characters, one
// more than the longest, so that the tabs and equals signs line up.
TEST(MemoryReport, FiveLinesWithPaddedLabelsTabAndGroupedFigures) {
  MemoryFigures figures;
  figures.Allocated = 524288;           // under 1 MiB: 0Mb
  figures.HeapCommitted = 1048576;      // exactly 1 MiB
  figures.HeapUncommitted = 2097151;    // just under 2 MiB: truncated
  figures.PrivateBytes = 123456789;
  figures.VirtualBytes = 5368709120ull;  // 5 GiB
  EXPECT_EQ(MemoryReport(figures, ","),
            "GC memory                \t= 0Mb (524,288) \r\n"
            "Heap commitment size     \t= 1Mb (1,048,576) \r\n"
            "Heap non-commitment size \t= 1Mb (2,097,151) \r\n"
            "Private memory           \t= 117Mb (123,456,789) \r\n"
            "Virtual memory           \t= 5,120Mb (5,368,709,120) \r\n");
}

// 2,147,483,648 bytes are 2048 Mb, so "2.048Mb" is a grouped whole number and not a decimal
// fraction. A value this large is needed for the separator to appear in the Mb figure too.
TEST(MemoryReport, UsesTheLocaleSeparatorInBothFigures) {
  MemoryFigures figures;
  figures.PrivateBytes = 2147483648ull;
  const std::string report = MemoryReport(figures, ".");
  EXPECT_NE(report.find("Private memory           \t= 2.048Mb (2.147.483.648) \r\n"), std::string::npos) << report;
}

// Builds facts with one region per heap, so the expected sums are simply count times the size of
// one region. The fixed 777 allocated bytes are a mark that must come through whatever the heap
// count.
Halvex::OS::HeapFacts HeapsWith(uint32_t count, uint64_t committedEach, uint64_t uncommittedEach) {
  Halvex::OS::HeapFacts heaps;
  heaps.HeapCount = count;
  heaps.AllocatedBytes = 777;
  for (uint32_t i = 0; i < count; ++i) heaps.Regions.push_back({committedEach, uncommittedEach});
  return heaps;
}

// The count decides whether regions are summed at all: 250 heaps still are, 251 give 0 for both
// sums although their regions are there. The allocated, private and virtual bytes do not depend on
// the count and are passed on in each case.
TEST(MemoryFigures, SumTheHeapsOnlyForOneTo250Heaps) {
  const Halvex::OS::ProcessMemoryFacts process{1000, 2000};
  struct Case {
    uint32_t count;
    uint64_t committed;
    uint64_t uncommitted;
  };
  // 32-bit region sizes add up beyond 4 GiB.
  const Case cases[] = {{0, 0, 0}, {1, 0xFFFFFFFFull, 16}, {2, 2 * 0xFFFFFFFFull, 32},
                        {250, 250 * 0xFFFFFFFFull, 250 * 16}, {251, 0, 0}, {300, 0, 0}};
  // Two heaps already commit 2 * 0xFFFFFFFF = 8,589,934,590 bytes, which a 32-bit sum would cut
  // short; 250 heaps of 16 uncommitted bytes add up to 4000.
  for (const Case& c : cases) {
    const MemoryFigures figures = CollectMemoryFigures(HeapsWith(c.count, 0xFFFFFFFFull, 16), process);
    EXPECT_EQ(figures.HeapCommitted, c.committed) << c.count << " heaps";
    EXPECT_EQ(figures.HeapUncommitted, c.uncommitted) << c.count << " heaps";
    EXPECT_EQ(figures.Allocated, 777u);
    EXPECT_EQ(figures.PrivateBytes, 1000u);
    EXPECT_EQ(figures.VirtualBytes, 2000u);
  }
}

}  // namespace
