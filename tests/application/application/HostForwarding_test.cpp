// What the facade passes to the host window: links, the option settings command, the
// shortcut bar, the repeat commands, and the cursor and steps of a script.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FacadeInstallation.h"
#include "application/core/HostWindow.h"
#include "fakes/FakeCursorHost.h"
#include "fakes/FakeMainForm.h"
#include "halvex/application/application/Application.h"
#include "halvex/tools/host/HostServices.h"

namespace Halvex::Application {
namespace {

using Fakes::FakeMainForm;
using Testing::Document;
using Testing::FacadeInstallation;
using Lines = std::vector<std::string>;

class HostForwarding : public ::testing::Test {
 protected:
  // Kept out of the constructor so that a test can first check how the facade behaves with no
  // window.
  void StoreWindow() { Detail::SetHostWindow(mainForm, formManager); }
  std::shared_ptr<FakeMainForm> mainForm = std::make_shared<FakeMainForm>();
  std::shared_ptr<Tools::FormManager> formManager = std::make_shared<Tools::FormManager>();
};

TEST_F(HostForwarding, TheHostWindowIsNullUntilStored) {
  EXPECT_EQ(MainForm(), nullptr);
  EXPECT_EQ(FormManager(), nullptr);
  StoreWindow();
  EXPECT_EQ(MainForm(), mainForm);
  EXPECT_EQ(FormManager(), formManager);
}

TEST_F(HostForwarding, OpenHyperLinkAsksTheWindowOnceItExists) {
  // With no window the answer is false, not an exception, and the fake records nothing: the list
  // below holds just the two later calls.
  EXPECT_FALSE(OpenHyperLink("https://example.invalid/"));
  StoreWindow();
  EXPECT_TRUE(OpenHyperLink("https://example.invalid/"));
  mainForm->openHyperLinkResult = false;
  EXPECT_FALSE(OpenHyperLink("/docs/manual.pdf"));
  EXPECT_EQ(mainForm->calls, (Lines{"OpenHyperLink(\"https://example.invalid/\") -> true",
                                    "OpenHyperLink(\"/docs/manual.pdf\") -> false"}));
}

TEST_F(HostForwarding, OptionSettingsCommandText) {
  StoreWindow();
  ShowOptionSettingsDialog("Drawing", "Pens");
  // Empty names keep both separators, so the command text still splits into three parts.
  ShowOptionSettingsDialog("", "");
  EXPECT_EQ(mainForm->calls, (Lines{"OnCommand(\"Main.LocalSettings|Drawing|Pens\")",
                                    "OnCommand(\"Main.LocalSettings||\")"}));
}

TEST_F(HostForwarding, MembersThatNeedTheWindowRefuseWithoutOne) {
  EXPECT_THROW(ShowOptionSettingsDialog("a", "b"), std::logic_error);
  EXPECT_THROW(CommandOperation::RepeatTemp(), std::logic_error);
  EXPECT_THROW(ShortcutBar::AddItem("Cmd.A"), std::logic_error);
  StoreWindow();
  // Now the window exists but has no shortcut bar, and the refusal is the same exception as
  // without a window.
  mainForm->createdShortcutBar = false;
  EXPECT_THROW(ShortcutBar::GetNewLibraryFilename(), std::logic_error);
}

struct RepeatCase {
  std::string name;
  bool (*operation)();
  std::string command;
};

std::ostream& operator<<(std::ostream& out, const RepeatCase& c) { return out << c.name; }

// HostForwarding already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class RepeatCommand : public HostForwarding, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatCommand, RunsOnlyWhenTheHostEnablesIt) {
  StoreWindow();
  const std::string& command = GetParam().command;
  // The command is not yet among the enabled ones, so the host is asked for its status and
  // OnCommand is not called.
  EXPECT_FALSE(GetParam().operation());
  EXPECT_EQ(mainForm->calls, (Lines{"OnCommandStatus(\"" + command + "\") -> false"}));
  mainForm->enabledCommands.insert(command);
  EXPECT_TRUE(GetParam().operation());
  // Skips the one call recorded above, leaving the second status query and the command that
  // follows it.
  EXPECT_EQ(mainForm->CallsSince(1),
            (Lines{"OnCommandStatus(\"" + command + "\") -> true", "OnCommand(\"" + command + "\")"}));
}

INSTANTIATE_TEST_SUITE_P(Commands, RepeatCommand,
                         ::testing::Values(RepeatCase{"Temp", &CommandOperation::RepeatTemp, "Cmd.Operation.RepeatTemp"},
                                           RepeatCase{"MouseMove", &CommandOperation::RepeatMouseMove,
                                                      "Cmd.Operation.RepeatMouseMove"}),
                         [](const auto& info) { return info.param.name; });

class ShortcutBarForwarding : public HostForwarding {
 protected:
  ShortcutBarForwarding() {
    // Written before Load, which reads it. The same id appears twice, once with the Electric
    // option, so the name found for Cmd.Route depends on the mode: "Route" normally and "Cable
    // route" in electric mode.
    install.WriteCommandInfos(Document("CommandInfos",
                                       "<Command id=\"Cmd.Route\" name=\"Route\"/>"
                                       "<Command id=\"Cmd.Route\" name=\"Cable route\" options=\"Electric\"/>"));
    Load();
    StoreWindow();
  }
  FacadeInstallation install;
};

TEST_F(ShortcutBarForwarding, AddItemPassesItsArgumentsAndNoExtra) {
  ShortcutBar::AddItem("Cmd.A", "arg", "Name", "Group", "Key");
  ShortcutBar::AddItem("Cmd.A", std::nullopt, std::nullopt, std::nullopt, "Key");
  EXPECT_EQ(mainForm->calls, (Lines{"ShortcutBar.AddItem(\"Cmd.A\", \"arg\", \"Name\", \"Group\", \"Key\", null)",
                                    "ShortcutBar.AddItem(\"Cmd.A\", null, null, null, \"Key\", null)"}));
}

// The short forms use the command id as the key and look up the name in the current command set.
// An id that is not there, such as Cmd.Unknown, is still passed on, with null as its name.
// Switching the mode between two equal calls changes the name from "Route" to "Cable route".
TEST_F(ShortcutBarForwarding, ShortFormsNameTheItemAfterTheCommandInformation) {
  ShortcutBar::AddItem("Cmd.Route", "x");
  ShortcutBar::AddItem("Cmd.Route");
  ShortcutBar::AddItem("Cmd.Unknown");
  SetElectricMode(true);
  ShortcutBar::AddItem("Cmd.Route");
  EXPECT_EQ(mainForm->calls,
            (Lines{"ShortcutBar.AddItem(\"Cmd.Route\", \"x\", \"Route\", null, \"Cmd.Route\", null)",
                   "ShortcutBar.AddItem(\"Cmd.Route\", null, \"Route\", null, \"Cmd.Route\", null)",
                   "ShortcutBar.AddItem(\"Cmd.Unknown\", null, null, null, \"Cmd.Unknown\", null)",
                   "ShortcutBar.AddItem(\"Cmd.Route\", null, \"Cable route\", null, \"Cmd.Route\", null)"}));
}

TEST_F(ShortcutBarForwarding, TheOtherMembersReturnWhatTheBarReturns) {
  auto image = std::make_shared<Tools::Bitmap>(16, 16);
  ShortcutBar::AddItemWithDialog("Cmd.A", std::nullopt, "Name", "Group", "Key", true);
  mainForm->addItemWithDialogCopyResult = false;
  EXPECT_FALSE(ShortcutBar::AddItemWithDialogCopy("Cmd.A", "arg", true, "Name", std::nullopt, image));
  ShortcutBar::AddUserImages("Mine", image);
  mainForm->newLibraryFilename = "Library7";
  EXPECT_EQ(ShortcutBar::GetNewLibraryFilename(), "Library7");
  mainForm->editShortcut = true;
  EXPECT_TRUE(ShortcutBar::EditShortcut());
  mainForm->sharingStartResult = false;
  EXPECT_FALSE(ShortcutBar::SharingStart(true));
  EXPECT_TRUE(ShortcutBar::SharingEnd());
  // EditShortcut has no entry here because the fake does not record it; its result alone shows
  // that the window was asked.
  EXPECT_EQ(mainForm->calls,
            (Lines{"ShortcutBar.AddItemWithDialog(\"Cmd.A\", null, \"Name\", \"Group\", \"Key\", true)",
                   "ShortcutBar.AddItemWithDialogCopy(\"Cmd.A\", \"arg\", true, \"Name\", null, bitmap(16x16)) -> false",
                   "ShortcutBar.AddUserImages(\"Mine\", bitmap(16x16))",
                   "ShortcutBar.GetNewLibraryFilename() -> \"Library7\"", "ShortcutBar.SharingStart(true) -> false",
                   "ShortcutBar.SharingEnd() -> true"}));
}

class ScriptTest : public ::testing::Test {
 protected:
  ScriptTest() {
    // The cursor service and the custom cursor file are both in place before Load, so that the
    // loaded set can pick up this file.
    Tools::HostServices::SetCursor(cursor);
    FacadeInstallation::Write(install.Cursors() + "WaitCursor.cur", "custom wait cursor");
    Load();
  }
  // Each call writes the same script.xml, so a second call replaces the steps of the first. Load
  // one script before writing the next.
  std::string ScriptFile(const std::string& steps) const {
    return FacadeInstallation::Write(install.Root().Path() + "script.xml", Document("Script", steps));
  }
  // A failed ASSERT here leaves only this helper, not the calling test. It still keeps the lines
  // below from using a null list or reading item 0 of an empty one.
  static void ExpectLayoutCreateFirst() {
    ASSERT_NE(Script::ScriptInfos, nullptr);
    ASSERT_GT(Script::ScriptInfos->Count(), 0u);
    const auto first = Script::ScriptInfos->Item(0);
    EXPECT_EQ(first->CommandType, Tools::ScriptInfo::Type::Prepare);
    EXPECT_EQ(static_cast<int32_t>(first->CommandType), 1) << "the step type the host expects by number";
    EXPECT_EQ(first->ParamID, "layoutcreate");
  }
  FacadeInstallation install;
  std::shared_ptr<Fakes::FakeCursorHost> cursor = std::make_shared<Fakes::FakeCursorHost>();
};

TEST_F(ScriptTest, NoScriptBeforeLoad) {
  // The fixture has run the facade's Load, but no Script::Load; the list stays null until that
  // second one.
  EXPECT_EQ(Script::ScriptInfos, nullptr);
  EXPECT_FALSE(Script::Start());
}

TEST_F(ScriptTest, AnEmptyScriptHoldsTheLayoutStepAndShowsTheWaitCursor) {
  // Even a script with no steps of its own counts as started, because the layout step makes the
  // list one long.
  Script::Load(ScriptFile(""));
  EXPECT_EQ(Script::ScriptInfos->Count(), 1u);
  ExpectLayoutCreateFirst();
  EXPECT_TRUE(Script::Start());
  EXPECT_EQ(cursor->current.Name, "WaitCursor");
  EXPECT_EQ(cursor->current.FilePath, install.Cursors() + "WaitCursor.cur") << "the loaded set's cursor";
}

TEST_F(ScriptTest, AnUnreadableScriptStillHoldsTheLayoutStep) {
  // A missing file raises nothing and gives the same list as an empty script.
  Script::Load(install.Root().Path() + "missing.xml");
  EXPECT_EQ(Script::ScriptInfos->Count(), 1u);
  ExpectLayoutCreateFirst();
}

TEST_F(ScriptTest, TheLayoutStepGoesBeforeTheLoadedSteps) {
  Script::Load(ScriptFile("<Step type=\"Command\" param=\"Cmd.Draw.Line\"/><Step type=\"Command\" param=\"Cmd.Save\"/>"));
  // Two steps from the file and the layout step make three, so the step at position n in the file
  // is found at n + 1.
  ASSERT_EQ(Script::ScriptInfos->Count(), 3u);
  ExpectLayoutCreateFirst();
  EXPECT_EQ(Script::ScriptInfos->Item(1)->ParamID, "Cmd.Draw.Line");
  EXPECT_EQ(Script::ScriptInfos->Item(2)->ParamID, "Cmd.Save");
}

TEST_F(ScriptTest, ASecondLoadReplacesTheList) {
  Script::Load(ScriptFile("<Step type=\"Command\" param=\"Cmd.A\"/>"));
  // Holding the first list keeps its address in use, so the comparison below cannot match by
  // chance.
  const auto first = Script::ScriptInfos;
  Script::Load(ScriptFile(""));
  EXPECT_NE(Script::ScriptInfos, first);
  EXPECT_EQ(Script::ScriptInfos->Count(), 1u);
}

TEST_F(ScriptTest, ClearEndsTheScriptAndShowsTheDefaultCursor) {
  Script::Load(ScriptFile("<Step type=\"Command\" param=\"Cmd.A\"/>"));
  Script::ClearScriptInfos();
  EXPECT_FALSE(Script::Start());
  // After clearing, the list is empty but not null, unlike before the first script.
  ASSERT_NE(Script::ScriptInfos, nullptr);
  EXPECT_EQ(Script::ScriptInfos->Count(), 0u);
  EXPECT_EQ(cursor->current.Name, "Default");
  // One change to the wait cursor by Load and one back to the default by ClearScriptInfos, with
  // none in between.
  ASSERT_EQ(cursor->changes.size(), 2u);
}

// Stands outside the fixture because that one sets a cursor service. The script file is missing
// too, yet Start() is true thanks to the layout step.
TEST(ScriptWithoutHost, LoadsAndClearsWithoutACursorService) {
  FacadeInstallation install;
  Load();
  Script::Load(install.Root().Path() + "missing.xml");
  EXPECT_TRUE(Script::Start());
  Script::ClearScriptInfos();
  EXPECT_FALSE(Script::Start());
}

}  // namespace
}  // namespace Halvex::Application
