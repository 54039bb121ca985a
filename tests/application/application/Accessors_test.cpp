// The accessors that choose between objects (by language, mode or script state), the mode
// switches, the debug switches and the parameter stores a script sees.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "FacadeInstallation.h"
#include "application/core/FacadeState.h"
#include "fakes/FakeCursorHost.h"
#include "halvex/application/application/Application.h"
#include "halvex/application/application/SpotPartsLanguage.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Language = Tools::SpotPartsTreeLanguage;
using Testing::Document;
using Testing::FacadeInstallation;

// --- modes

struct ModeCase {
  std::string name;
  // The order matters, because switching the electric mode on also changes the plan mode.
  std::vector<std::pair<char, bool>> sets;  // 'P' plan, 'E' electric, in order
  bool plan;
  bool electric;
  int32_t index;
};

// Lets GoogleTest name the case in a failure message instead of printing its raw bytes.
std::ostream& operator<<(std::ostream& out, const ModeCase& c) { return out << c.name; }

class Modes : public ::testing::TestWithParam<ModeCase> {};

// The modes are not symmetrical. Switching electric on clears plan, but switching plan on leaves
// electric set, so both can be true and the index is then the electric one. Index 0 stands for
// plan, 1 for neither and 2 for electric.
TEST_P(Modes, ElectricWinsOverPlan) {
  for (const auto& [which, value] : GetParam().sets) which == 'P' ? SetPlanMode(value) : SetElectricMode(value);
  EXPECT_EQ(PlanMode(), GetParam().plan);
  EXPECT_EQ(ElectricMode(), GetParam().electric);
  EXPECT_EQ(ModeIndex(), GetParam().index);
}

// ElectricOffKeepsPlanOff shows that the plan mode cleared by electric does not come back, and
// ElectricOffKeepsPlan that switching off an electric mode that was not on leaves plan alone. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Modes,
    ::testing::Values(ModeCase{"Start", {}, false, false, 1}, ModeCase{"Plan", {{'P', true}}, true, false, 0},
                      ModeCase{"ElectricTurnsPlanOff", {{'P', true}, {'E', true}}, false, true, 2},
                      ModeCase{"ElectricOffKeepsPlanOff", {{'P', true}, {'E', true}, {'E', false}}, false, false, 1},
                      ModeCase{"PlanAfterElectric", {{'E', true}, {'P', true}}, true, true, 2},
                      ModeCase{"ElectricOffKeepsPlan", {{'P', true}, {'E', false}}, true, false, 0}),
    [](const auto& info) { return info.param.name; });

// --- choosers over loaded objects

class ChoosersTest : public ::testing::Test {
 protected:
  // The installation is a member and so already exists when the constructor body calls Load.
  ChoosersTest() { Load(); }
  FacadeInstallation install;
};

TEST_F(ChoosersTest, ValueListsByLanguage) {
  // 5 and -1 match no language and show that unknown numbers fall back to the Japanese lists.
  const struct {
    int32_t language;
    std::shared_ptr<Tools::ValueLists> expected;
  } cases[] = {{0, ValueLists_JP()}, {1, ValueLists_CN()}, {2, ValueLists_EN()}, {5, ValueLists_JP()},
               {-1, ValueLists_JP()}};
  for (const auto& c : cases) EXPECT_EQ(ValueLists(static_cast<Language>(c.language)), c.expected) << c.language;
  // Leaving out the argument is not the same as passing an unknown language: it gives the English
  // lists. The next check makes sure that the Japanese and English ones are different objects,
  // without which the comparisons above would prove little.
  EXPECT_EQ(ValueLists(), ValueLists_EN());
  EXPECT_NE(ValueLists_JP(), ValueLists_EN());
}

// Plan mode is switched on first by itself, to show that it has no influence on the choice.
TEST_F(ChoosersTest, CommandInfosFollowTheElectricModeOnly) {
  EXPECT_EQ(CommandInfos(), NormalCommandInfos());
  SetPlanMode(true);
  EXPECT_EQ(CommandInfos(), NormalCommandInfos());
  SetElectricMode(true);
  EXPECT_EQ(CommandInfos(), ElectricCommandInfos());
  SetElectricMode(false);
  EXPECT_EQ(CommandInfos(), NormalCommandInfos());
}

TEST_F(ChoosersTest, SpotPartsLanguageSetterOnlyStores) {
  // Taken before the language changes, so that the last check can show that the setter did not
  // swap the pack.
  const auto pack = SpotPartsTreeLanguagePack();
  SetSpotPartsTreeLanguage(Language::Chinese);
  EXPECT_EQ(Application::SpotPartsTreeLanguage(), Language::Chinese);
  EXPECT_EQ(SpotPartsTreeDefaultLanguage(), Language::English);
  EXPECT_EQ(SpotPartsTreeLanguagePack(), pack);
}

// Stands outside the fixture because it needs the state without a Load.
TEST(SpotPartsLanguageBeforeLoad, IsEnglish) {
  EXPECT_EQ(Application::SpotPartsTreeLanguage(), Language::English);
}

// --- debug switches

struct DebugCase {
  bool loaded;
  bool enabled;
  bool flag;
  bool expectedAny;
  bool expectedFlag;
};

void PrintTo(const DebugCase& c, std::ostream* os) {
  *os << (c.loaded ? "loaded" : "unloaded") << (c.enabled ? "_enabled" : "_disabled") << (c.flag ? "_flag" : "_noflag");
}

class DebugSwitches : public ::testing::TestWithParam<DebugCase> {};

// Debug() reports whether debugging is enabled at all, even with no flag set, as the third row
// shows. A named flag needs both: the second row sets Timing while disabled and expects false.
TEST_P(DebugSwitches, FlagsCountOnlyWhenEnabled) {
  const DebugCase& c = GetParam();
  // The unloaded row installs no flags object, so the calls have to cope without one. The other
  // rows put it straight into the facade state and need no installation.
  if (c.loaded) {
    auto flags = std::make_shared<Tools::DebugFlags>();
    flags->SetEnabled(c.enabled);
    flags->SetFlag("Timing", c.flag);
    Detail::FacadeState().debugFlags = flags;
  }
  EXPECT_EQ(Debug(), c.expectedAny);
  EXPECT_EQ(Debug("Timing"), c.expectedFlag);
  EXPECT_FALSE(Debug("Unknown"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DebugSwitches,
                         ::testing::Values(DebugCase{false, false, false, false, false},
                                           DebugCase{true, false, true, false, false},
                                           DebugCase{true, true, false, true, false},
                                           DebugCase{true, true, true, true, true}));

// --- parameter stores while a script runs

class ScriptParameters : public ::testing::Test {
 protected:
  // Shared stands in both files with different values, so reading it tells which store answered.
  // Only HType has an alignment in the defaults, and it is Left, so a centred result must have
  // replaced it. The files have to be written before Load reads them.
  ScriptParameters() {
    FacadeInstallation::Write(install.DefaultLocalDataFiles() + "Parameters.xml",
                              FacadeInstallation::SettingsXml({{"Shared", "default"},
                                                               {"CmdPanel.General.SteelCreatePanel.HType.Alignment", "Left"}}));
    FacadeInstallation::Write(install.LocalDataFiles() + "Parameters.xml",
                              FacadeInstallation::SettingsXml({{"Shared", "user"}, {"UserOnly", "1"}}));
    scriptFile = FacadeInstallation::Write(install.Root().Path() + "script.xml",
                                           Document("Script", "<Step type=\"Command\" param=\"Cmd.Draw.Line\"/>"));
    Load();
  }
  FacadeInstallation install;
  std::string scriptFile;
};

TEST_F(ScriptParameters, AScriptReadsTheDefaultsWithCentredSteel) {
  const auto user = Parameters();
  Script::Load(scriptFile);
  const auto copy = Parameters();
  // Stops here if no separate store was made, since the checks below would then look at the user's
  // own.
  ASSERT_NE(copy, user);
  EXPECT_EQ(copy->Item("Shared"), "default");
  EXPECT_FALSE(copy->ContainsKey("UserOnly"));
  // The HType value is overridden, while the LType and CType values are added, as the defaults
  // file has neither.
  for (const char* key : {"CmdPanel.General.SteelCreatePanel.HType.Alignment",
                          "CmdPanel.General.SteelCreatePanel.LType.Alignment",
                          "CmdPanel.General.SteelCreatePanel.CType.Alignment"})
    EXPECT_EQ(copy->Item(key), "Center") << key;
  EXPECT_EQ(Parameters(), copy) << "made once per script";
}

// Writes during the script go to its copy. The missing LType key at the end shows that the
// centring did not reach the user's store either.
TEST_F(ScriptParameters, TheUsersParametersReturnUnchangedAfterTheScript) {
  const auto user = Parameters();
  Script::Load(scriptFile);
  Parameters()->SetValue("Shared", "written by the script");
  Script::ClearScriptInfos();
  EXPECT_EQ(Parameters(), user);
  EXPECT_EQ(Parameters()->Item("Shared"), "user");
  EXPECT_FALSE(Parameters()->ContainsKey("CmdPanel.General.SteelCreatePanel.LType.Alignment"));
}

// The second script is loaded without clearing the first, so loading alone must discard what the
// first one wrote.
TEST_F(ScriptParameters, EveryScriptStartsFromFreshCopies) {
  Script::Load(scriptFile);
  Parameters()->SetValue("Shared", "first script");
  TemporaryParameters()->SetValue("Scratch", "first script");
  const auto firstTemporary = TemporaryParameters();
  Script::Load(scriptFile);
  EXPECT_EQ(Parameters()->Item("Shared"), "default");
  EXPECT_NE(TemporaryParameters(), firstTemporary);
  EXPECT_EQ(TemporaryParameters()->Count(), 0u);
}

// Unlike Parameters, the scratch store starts empty for a script and takes nothing from the store
// before it. Ending the script brings back the same earlier object with its contents.
TEST_F(ScriptParameters, TheScratchStoreHasItsOwnScriptCopy) {
  const auto scratch = TemporaryParameters();
  scratch->SetValue("Before", "1");
  Script::Load(scriptFile);
  ASSERT_NE(TemporaryParameters(), scratch);
  EXPECT_EQ(TemporaryParameters()->Count(), 0u);
  Script::ClearScriptInfos();
  EXPECT_EQ(TemporaryParameters(), scratch);
  EXPECT_EQ(scratch->Item("Before"), "1");
}

// Here the host empties the list directly and does not call ClearScriptInfos. Start then finds
// nothing to run, returns false, and the user's parameters are back afterwards.
TEST_F(ScriptParameters, AListEmptiedByTheHostEndsTheScriptToo) {
  const auto user = Parameters();
  Script::Load(scriptFile);
  EXPECT_NE(Parameters(), user);
  Script::ScriptInfos->Clear();
  EXPECT_FALSE(Script::Start());
  EXPECT_EQ(Parameters(), user);
}

}  // namespace
}  // namespace Halvex::Application

namespace Halvex::Application {
namespace {

// The facade hands out the local settings document's own objects, each under its own name.
struct OwnedCase {
  std::string name;
  std::function<std::shared_ptr<void>()> facade;
  std::function<std::shared_ptr<void>()> owner;
};

std::ostream& operator<<(std::ostream& out, const OwnedCase& c) { return out << c.name; }

// One name yields the test name, the facade call and the LocalSettingsData call, so a row cannot
// pair two different members by mistake.
#define HALVEX_OWNED(member) \
  OwnedCase { #member, [] { return std::shared_ptr<void>(member()); }, [] { return std::shared_ptr<void>(LocalSettingsData::member()); } }

const OwnedCase ownedCases[] = {
    HALVEX_OWNED(Settings),           HALVEX_OWNED(ShortcutKeys),          HALVEX_OWNED(ContextMenuInfos),
    HALVEX_OWNED(PipeInsertLengthSettings), HALVEX_OWNED(CutLengthSettings), HALVEX_OWNED(WeightSettings),
    HALVEX_OWNED(SupportIntervalSettings),  HALVEX_OWNED(DestinationSettings), HALVEX_OWNED(SupportSelectionTable),
    HALVEX_OWNED(SupportSelectionTableStream), HALVEX_OWNED(RouteInformationSettings),
    HALVEX_OWNED(FilenameFormatSetting), HALVEX_OWNED(WeldDBSettings),     HALVEX_OWNED(FlareDBSettings),
    HALVEX_OWNED(GroovingDBSettings),   HALVEX_OWNED(ExpansionDBSettings), HALVEX_OWNED(ClincherDBSettings),
    HALVEX_OWNED(BurringDBSettings),    HALVEX_OWNED(BendDBSettings),
};

#undef HALVEX_OWNED

// Does not call Load, so that the test can look at the facade before it.
class LocalSettingsObjects : public ::testing::TestWithParam<OwnedCase> {
 protected:
  Testing::FacadeInstallation install;
};

TEST_P(LocalSettingsObjects, AreTheDocumentsOwn) {
  EXPECT_EQ(GetParam().facade(), nullptr) << "null before Load";
  Load();
  // Must hold first, because two null pointers would also compare equal.
  ASSERT_NE(GetParam().owner(), nullptr);
  EXPECT_EQ(GetParam().facade(), GetParam().owner());
}

INSTANTIATE_TEST_SUITE_P(Objects, LocalSettingsObjects, ::testing::ValuesIn(ownedCases),
                         [](const auto& info) { return info.param.name; });

// Catches accessors that hand out the same object under two names, which the test above would miss
// if both sides shared the mix-up.
TEST(LocalSettingsObjectsDiffer, TheFabricationDatabasesAreSeparateObjects) {
  Testing::FacadeInstallation install;
  Load();
  const std::vector<std::shared_ptr<void>> databases{FlareDBSettings(), GroovingDBSettings(), ExpansionDBSettings(),
                                                     ClincherDBSettings(), BurringDBSettings(), BendDBSettings()};
  // Starting j at i + 1 compares each pair once: 15 pairs for the six databases.
  for (std::size_t i = 0; i < databases.size(); ++i)
    for (std::size_t j = i + 1; j < databases.size(); ++j) EXPECT_NE(databases[i], databases[j]) << i << " " << j;
}

}  // namespace
}  // namespace Halvex::Application
