/*
 * Checks the static Info class, which holds the product data passed to Initialize and offers a row
 * of add-in switches. The product data lives in static fields that each Initialize overwrites as a
 * whole, and the version parts and texts are worked out from one packed number. The switches keep
 * nothing themselves: they read and write boolean keys in the parameters store of the facade
 * state. Their tests run once for each row of a table and install a new store every time.
 */
#include "halvex/application/core/Info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "application/core/FacadeState.h"
#include "halvex/application/application/Application.h"
#include "halvex/tools/settings/SettingsProvider.h"
#include "support/TempDir.h"

namespace {

using Halvex::Application::Info;
using Halvex::Application::RunModeFlags;
using Halvex::Tools::SettingsProvider;
namespace Detail = Halvex::Application::Detail;

// Fills the other arguments with short dummy texts, for tests that look only at the version or the
// run mode.
void InitializeWithVersion(uint32_t version, RunModeFlags mode = RunModeFlags::Normal) {
  Info::Initialize(mode, "c", "d", "p", "s", "v", version, "b", "x", "sh", "l", 1);
}

// Relies on Info's static fields being untouched, so no Initialize may have run earlier in the
// same process.
TEST(InfoTest, BeforeInitializeEverythingIsNullZeroOrNormal) {
  EXPECT_EQ(Info::RunMode(), RunModeFlags::Normal);
  EXPECT_TRUE(Info::RunModeIsNormal());
  EXPECT_FALSE(Info::RunModeIsBatch());
  EXPECT_EQ(Info::CompanyName(), std::nullopt);
  EXPECT_EQ(Info::Description(), std::nullopt);
  EXPECT_EQ(Info::ProductName(), std::nullopt);
  EXPECT_EQ(Info::ProductShortName(), std::nullopt);
  EXPECT_EQ(Info::ProductVersion(), std::nullopt);
  EXPECT_EQ(Info::Build(), std::nullopt);
  EXPECT_EQ(Info::Bit(), std::nullopt);
  EXPECT_EQ(Info::ShellType(), std::nullopt);
  EXPECT_EQ(Info::Language(), std::nullopt);
  EXPECT_EQ(Info::Version(), 0u);
  EXPECT_EQ(Info::FileSize(), 0);
  EXPECT_EQ(Info::VersionText(), "0.0.0.0");
  EXPECT_EQ(Info::VersionText00(), "00.00.00.00");
}

TEST(InfoTest, InitializeStoresEachArgumentInItsOwnField) {
  // Each text differs from the others, so two arguments stored in each other's field would be
  // noticed. The file size is above 4,294,967,295 and would be cut by a 32-bit field.
  Info::Initialize(RunModeFlags::Update, "Company", "Description", "Product Name", "Short",
                   "1.2.3", 0x01020304u, "Build 77", "64bit", "Shell", "en-US",
                   int64_t{5'000'000'000});
  EXPECT_EQ(Info::RunMode(), RunModeFlags::Update);
  EXPECT_EQ(Info::CompanyName(), "Company");
  EXPECT_EQ(Info::Description(), "Description");
  EXPECT_EQ(Info::ProductName(), "Product Name");
  EXPECT_EQ(Info::ProductShortName(), "Short");
  EXPECT_EQ(Info::ProductVersion(), "1.2.3");
  EXPECT_EQ(Info::Version(), 0x01020304u);
  EXPECT_EQ(Info::Build(), "Build 77");
  EXPECT_EQ(Info::Bit(), "64bit");
  EXPECT_EQ(Info::ShellType(), "Shell");
  EXPECT_EQ(Info::Language(), "en-US");
  EXPECT_EQ(Info::FileSize(), int64_t{5'000'000'000});
}

// No value means that Initialize has not run, while an empty text was passed in on purpose.
// Turning one into the other would lose that difference.
TEST(InfoTest, EmptyStringsAreKeptApartFromNull) {
  Info::Initialize(RunModeFlags::Normal, "", "", "", "", "", 0, "", "", "", "", 0);
  EXPECT_EQ(Info::CompanyName(), std::optional<std::string>(""));
  EXPECT_EQ(Info::Language(), std::optional<std::string>(""));
}

TEST(InfoTest, TheLastInitializeWins) {
  Info::Initialize(RunModeFlags::Batch, "First", "", "", "", "", 1, "", "", "", "", 1);
  Info::Initialize(RunModeFlags::Multiple, "Second", "", "", "", "", 2, "", "", "", "", 2);
  EXPECT_EQ(Info::RunMode(), RunModeFlags::Multiple);
  EXPECT_EQ(Info::CompanyName(), "Second");
  EXPECT_EQ(Info::Version(), 2u);
  EXPECT_EQ(Info::FileSize(), 2);
}

// Pins the numbers behind the names as well as the two tests on them. Multiple and Update are
// neither normal nor batch, so one answer can't be taken as the opposite of the other.
TEST(InfoTest, RunModeTests) {
  struct Case {
    RunModeFlags mode;
    int32_t value;
    bool normal;
    bool batch;
  };
  const Case cases[] = {
      {RunModeFlags::Normal, 0, true, false},
      {RunModeFlags::Multiple, 1, false, false},
      {RunModeFlags::Update, 2, false, false},
      {RunModeFlags::Batch, 3, false, true},
  };
  for (const Case& c : cases) {
    InitializeWithVersion(0, c.mode);
    EXPECT_EQ(static_cast<int32_t>(Info::RunMode()), c.value);
    EXPECT_EQ(Info::RunModeIsNormal(), c.normal) << c.value;
    EXPECT_EQ(Info::RunModeIsBatch(), c.batch) << c.value;
  }
}

// The version packs four parts into one byte each, the major version in the highest. 0x07010378
// splits into 07, 01, 03 and 78, and hexadecimal 78 is 120, hence 7.1.3.120. The second text pads
// a part to at least two digits and leaves three-digit parts whole. Top bytes from 0x80 up must
// stay positive: 0x80 is 128, not -128.
TEST(InfoTest, VersionBytesAndTexts) {
  struct Case {
    uint32_t version;
    int32_t major, minor, servicePack, minorServicePack;
    const char* text;
    const char* text00;
  };
  const Case cases[] = {
      {0x07010378u, 7, 1, 3, 120, "7.1.3.120", "07.01.03.120"},
      {0x01020304u, 1, 2, 3, 4, "1.2.3.4", "01.02.03.04"},
      {0x0A0B0C09u, 10, 11, 12, 9, "10.11.12.9", "10.11.12.09"},
      {0x64646464u, 100, 100, 100, 100, "100.100.100.100", "100.100.100.100"},
      {0xFF000000u, 255, 0, 0, 0, "255.0.0.0", "255.00.00.00"},
      {0x80FF7F01u, 128, 255, 127, 1, "128.255.127.1", "128.255.127.01"},
      {0xFFFFFFFFu, 255, 255, 255, 255, "255.255.255.255", "255.255.255.255"},
  };
  for (const Case& c : cases) {
    InitializeWithVersion(c.version);
    EXPECT_EQ(Info::MajorVersion(), c.major) << c.text;
    EXPECT_EQ(Info::MinorVersion(), c.minor) << c.text;
    EXPECT_EQ(Info::ServicePack(), c.servicePack) << c.text;
    EXPECT_EQ(Info::MinorServicePack(), c.minorServicePack) << c.text;
    EXPECT_EQ(Info::VersionText(), c.text);
    EXPECT_EQ(Info::VersionText00(), c.text00);
  }
}

// The accessors are static members, so plain function pointers are enough and one set of tests can
// serve every switch in the table.
struct AddinCase {
  const char* key;
  bool (*get)();
  void (*set)(bool);
};
void PrintTo(const AddinCase& c, std::ostream* os) { *os << c.key; }

// A row ties a key to its getter and setter. Each key must start with "Application.Info.", because
// the test names are made by cutting that prefix off, and what remains must be unique.
const AddinCase kAddins[] = {
    {"Application.Info.ZodirazirAddin", Info::ZodirazirAddin, Info::SetZodirazirAddin},
    {"Application.Info.RevitAddin", Info::RevitAddin, Info::SetRevitAddin},
    {"Application.Info.InfiPointsAddin", Info::InfiPointsAddin, Info::SetInfiPointsAddin},
    {"Application.Info.RerararaVivuruzAddin", Info::RerararaVivuruzAddin,
     Info::SetRerararaVivuruzAddin},
    {"Application.Info.DaikinIndustriesAddin", Info::DaikinIndustriesAddin,
     Info::SetDaikinIndustriesAddin},
    {"Application.Info.SpiderPlusAddin", Info::SpiderPlusAddin, Info::SetSpiderPlusAddin},
    {"Application.Info.CheXAddin", Info::CheXAddin, Info::SetCheXAddin},
    {"Application.Info.MelBimAddin", Info::MelBimAddin, Info::SetMelBimAddin},
    {"Application.Info.GyroEyeHoloAddin", Info::GyroEyeHoloAddin, Info::SetGyroEyeHoloAddin},
    {"Application.Info.BIMcloudAddin", Info::BIMcloudAddin, Info::SetBIMcloudAddin},
    {"Application.Info.BimXdAddin", Info::BimXdAddin, Info::SetBimXdAddin},
    {"Application.Info.BLoopAddin", Info::BLoopAddin, Info::SetBLoopAddin},
    {"Application.Info.CatendaHubAddin", Info::CatendaHubAddin, Info::SetCatendaHubAddin},
    {"Application.Info.QrespoAddin", Info::QrespoAddin, Info::SetQrespoAddin},
    {"Application.Info.ANDPADAddin", Info::ANDPADAddin, Info::SetANDPADAddin},
};

class AddinSwitchTest : public ::testing::TestWithParam<AddinCase> {
 protected:
  void SetUp() override {
    // The test keeps its own pointer to the store and can so look at the keys without going
    // through Info.
    parameters_ = std::make_shared<SettingsProvider>();
    Detail::FacadeState().parameters = parameters_;
  }
  std::shared_ptr<SettingsProvider> parameters_;
};

TEST_P(AddinSwitchTest, ReadsFalseForAnAbsentKey) {
  EXPECT_FALSE(GetParam().get());
  // Reading must not create the key as a side effect.
  EXPECT_FALSE(parameters_->ContainsKey(GetParam().key));
}

TEST_P(AddinSwitchTest, SetterWritesOnlyItsOwnKey) {
  GetParam().set(true);
  EXPECT_TRUE(parameters_->Boolean(GetParam().key));
  // A count of one shows that the setter wrote no second key, and the loop shows that no other
  // getter reads this one.
  EXPECT_EQ(parameters_->Count(), 1u);
  for (const AddinCase& other : kAddins) {
    // Compared as std::string, since comparing two char pointers would compare addresses.
    if (std::string(other.key) != GetParam().key) {
      EXPECT_FALSE(other.get()) << other.key;
    }
  }
  EXPECT_TRUE(GetParam().get());

  GetParam().set(false);
  // Switching off stores false and keeps the key, so a switch set to false differs in the store
  // from one that was never set.
  EXPECT_TRUE(parameters_->ContainsKey(GetParam().key));
  EXPECT_FALSE(GetParam().get());
}

// The store is changed directly here, behind the setter's back, so a getter that remembered its
// last answer would fail.
TEST_P(AddinSwitchTest, GetterReadsTheStoreEveryTime) {
  parameters_->SetBoolean(GetParam().key, true);
  EXPECT_TRUE(GetParam().get());
  parameters_->SetBoolean(GetParam().key, false);
  EXPECT_FALSE(GetParam().get());
  // A store replaced under the switch is followed at once.
  auto replacement = std::make_shared<SettingsProvider>();
  replacement->SetBoolean(GetParam().key, true);
  Detail::FacadeState().parameters = replacement;
  EXPECT_TRUE(GetParam().get());
}

TEST_P(AddinSwitchTest, ValueSurvivesASaveAndLoadOfTheParametersStore) {
  Halvex::Testing::TempDir temp;
  const std::string path = temp.Path() + "Parameters.xml";
  GetParam().set(true);
  ASSERT_TRUE(parameters_->Save(path));

  // A second provider that starts empty, so the value can only have come from the file.
  auto reloaded = std::make_shared<SettingsProvider>();
  ASSERT_TRUE(reloaded->Load(path));
  Detail::FacadeState().parameters = reloaded;
  EXPECT_TRUE(GetParam().get());
}

// The two directions differ without a store: reading falls back to false, while setting throws,
// because the value would otherwise be lost without notice.
TEST_P(AddinSwitchTest, WithoutAParametersStoreReadsFalseAndRefusesToSet) {
  Detail::FacadeState().parameters.reset();
  EXPECT_FALSE(GetParam().get());
  EXPECT_THROW(GetParam().set(true), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(AllAddins, AddinSwitchTest, ::testing::ValuesIn(kAddins),
                         [](const ::testing::TestParamInfo<AddinCase>& info) {
                           // sizeof counts the closing zero of the literal, so 18 - 1 = 17
                           // characters are cut. GoogleTest allows no dots in a test name, and the
                           // rest of the key has none.
                           return std::string(info.param.key).substr(sizeof("Application.Info.") - 1);
                         });

// This switch is left out of the table because its setter has no effect: the getter stays false
// and no key is written, which the table's tests would reject.
TEST(InfoTest, VanduToGoAddinStaysFalseAndTouchesNoStore) {
  auto parameters = std::make_shared<SettingsProvider>();
  Detail::FacadeState().parameters = parameters;
  Info::SetVanduToGoAddin(true);
  EXPECT_FALSE(Info::VanduToGoAddin());
  EXPECT_EQ(parameters->Count(), 0u);
}

}  // namespace
