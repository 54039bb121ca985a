/*
 * Tests how option words choose between command entries, and how tool tips fall back on the chosen
 * command's name. A load reads every entry from the stream, then picks at most one per command id
 * from the words given with it. Entries that were not picked stay in the set, so saving loses
 * nothing. A failed load keeps both the old entries and the old words.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "halvex/tools/reference/CommandInfos.h"
#include "halvex/tools/reference/ToolTipInfos.h"

namespace {

using namespace Halvex::Tools;

// Cmd.Route appears twice, once plain and once for Electric, so the words decide which name wins.
// Cmd.Wire and Cmd.Duct have no plain entry and disappear when none of their words is given.
const char* const commandsXml = R"(<CommandInfos format="1">
  <Command id="Cmd.Draw.Line" name="Line"/>
  <Command id="Cmd.Route" name="Pipe route"/>
  <Command id="Cmd.Route" name="Cable route" options="Electric"/>
  <Command id="Cmd.Wire" name="Wiring" options="Electric, Lighting"/>
  <Command id="Cmd.Duct" name="Duct" options="Ducting"/>
</CommandInfos>)";

TEST(CommandInfoSelection, OptionWordsChooseTheEntries) {
  struct Row {
    const char* what;
    std::vector<std::string> words;
    // An empty optional means the command must have no chosen entry at all.
    std::vector<std::pair<std::string, std::optional<std::string>>> expected;  // command -> name
    std::vector<std::string> commands;
  };
  const Row rows[] = {
      {"no words", {}, {{"Cmd.Draw.Line", "Line"}, {"Cmd.Route", "Pipe route"}, {"Cmd.Wire", std::nullopt}, {"Cmd.Duct", std::nullopt}},
       {"Cmd.Draw.Line", "Cmd.Route"}},
      {"Electric", {"Electric"},
       {{"Cmd.Draw.Line", "Line"}, {"Cmd.Route", "Cable route"}, {"Cmd.Wire", "Wiring"}, {"Cmd.Duct", std::nullopt}},
       {"Cmd.Draw.Line", "Cmd.Route", "Cmd.Wire"}},
      {"second word of an entry", {"Lighting"}, {{"Cmd.Route", "Pipe route"}, {"Cmd.Wire", "Wiring"}},
       {"Cmd.Draw.Line", "Cmd.Route", "Cmd.Wire"}},
      {"words compare exactly", {"electric"}, {{"Cmd.Route", "Pipe route"}, {"Cmd.Wire", std::nullopt}},
       {"Cmd.Draw.Line", "Cmd.Route"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::istringstream stream(commandsXml);
    CommandInfos infos;
    ASSERT_TRUE(infos.Load(&stream, row.words));
    // An entry with a matching word beats the plain one, and the plain one is the fallback. With
    // Lighting, Cmd.Route stays Pipe route while Cmd.Wire matches on the second word of its
    // comma-separated list.
    for (const auto& [command, name] : row.expected) {
      const auto info = infos.Item(command);
      EXPECT_EQ(info ? std::optional<std::string>(info->Name) : std::nullopt, name) << command;
    }
    EXPECT_EQ(infos.Commands(), row.commands);
    // All five entries are kept whatever the words, and both Cmd.Route entries count.
    EXPECT_EQ(infos.AllEntries().size(), 5u);
  }
}

TEST(CommandInfoSelection, TwoSetsFromTwoStreamsAreSeparate) {
  std::istringstream first(commandsXml), second(commandsXml);
  CommandInfos normal, electric;
  ASSERT_TRUE(normal.Load(&first, {}));
  ASSERT_TRUE(electric.Load(&second, {"Electric"}));
  EXPECT_EQ(normal.Item("Cmd.Route")->Name, "Pipe route");
  EXPECT_EQ(electric.Item("Cmd.Route")->Name, "Cable route");
  // Even for the same command each set has its own entry object, so changing one set cannot reach
  // the other.
  EXPECT_NE(normal.Item("Cmd.Draw.Line"), electric.Item("Cmd.Draw.Line"));
}

TEST(CommandInfoSelection, NullOrBrokenStreamKeepsTheSet) {
  std::istringstream stream(commandsXml);
  CommandInfos infos;
  ASSERT_TRUE(infos.Load(&stream, {"Electric"}));
  EXPECT_FALSE(infos.Load(nullptr, {}));
  std::istringstream broken("<CommandInfos format=\"1\"><Command id=");
  EXPECT_FALSE(infos.Load(&broken, {}));
  // The refused loads passed no words. Had they replaced the old ones, Cmd.Route would now be Pipe
  // route.
  EXPECT_EQ(infos.OptionWords(), std::vector<std::string>{"Electric"});
  EXPECT_EQ(infos.Item("Cmd.Route")->Name, "Cable route");
  CommandInfos fresh;
  EXPECT_FALSE(fresh.Load(nullptr, {"Electric"}));
  // A failed first load leaves the set empty.
  EXPECT_EQ(fresh.Count(), 0u);
}

TEST(CommandInfoSelection, SaveKeepsEntriesTheWordsLeftOut) {
  std::istringstream stream(commandsXml);
  CommandInfos infos;
  ASSERT_TRUE(infos.Load(&stream, {}));
  // Cmd.Wire was not chosen without words, so finding it after the reload shows that the XML is
  // written from all entries, not just the chosen ones.
  std::istringstream saved(infos.ToXml());
  CommandInfos electric;
  ASSERT_TRUE(electric.Load(&saved, {"Electric"}));
  EXPECT_EQ(electric.Item("Cmd.Wire")->Name, "Wiring");
}

TEST(ToolTips, OwnTextThenCommandName) {
  std::istringstream stream(commandsXml);
  auto commands = std::make_shared<CommandInfos>();
  ASSERT_TRUE(commands->Load(&stream, {}));
  ToolTipInfos tips;
  // The tip for Cmd.Route is present but empty, which counts as having no text of its own.
  ASSERT_TRUE(tips.LoadXml(R"(<ToolTipInfos format="1"><ToolTip command="Cmd.Draw.Line">Draws a straight line</ToolTip>
      <ToolTip command="Cmd.Route"></ToolTip></ToolTipInfos>)"));
  EXPECT_EQ(tips.ToolTip("Cmd.Route"), std::nullopt);  // no command set attached yet
  // From here an empty tip takes the command's name. A command unknown to both sets still gives
  // nothing.
  tips.CommandInfos = commands;
  EXPECT_EQ(tips.ToolTip("Cmd.Draw.Line"), "Draws a straight line");
  EXPECT_EQ(tips.ToolTip("Cmd.Route"), "Pipe route");
  EXPECT_EQ(tips.ToolTip("Cmd.Unknown"), std::nullopt);
}

}  // namespace
