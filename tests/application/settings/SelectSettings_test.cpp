// The selection settings' fields without a key: true at every start, never stored or read.

#include <gtest/gtest.h>

#include "halvex/application/settings/SelectEntitySettings.h"
#include "halvex/application/settings/SelectPointSettings.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application {
namespace {

using Tools::SettingsProvider;

// The pointer leads to the static field itself, so a test's writes stay in effect for the whole
// process until a reset.
struct UnstoredCase {
  const char* name;
  bool* field;
  const char* keyword;  // a store key holding this would mean the field is stored
};

class UnstoredSelectionFields : public ::testing::TestWithParam<UnstoredCase> {};

// One field goes through Save, Load and a reset. It is set to false first because true is its
// starting value and would hide a Load or reset that does nothing.
TEST_P(UnstoredSelectionFields, AreTrueAtEveryStartAndNeverStored) {
  const UnstoredCase& c = GetParam();
  EXPECT_TRUE(*c.field);
  *c.field = false;

  SettingsProvider store;
  SelectPointSettings::Save(store);
  SelectEntitySettings::Save(store);
  // The dot makes the suffix match a whole key part: SelectPointSettings.ZRevise ends with Revise
  // but not with .Revise, so that stored field does not trip the check.
  for (const std::string& key : store.Keys()) EXPECT_FALSE(key.ends_with(std::string(".") + c.keyword)) << key;

  // The keyword is planted under both class prefixes with true, the opposite of the field's
  // current value, so a Load that read either key would flip it.
  SettingsProvider loaded;
  loaded.SetBoolean(std::string("SelectPointSettings.") + c.keyword, true);
  loaded.SetBoolean(std::string("SelectEntitySettings.") + c.keyword, true);
  SelectPointSettings::Load(loaded);
  SelectEntitySettings::Load(loaded);
  EXPECT_FALSE(*c.field) << "Load leaves the field as the host set it";

  Halvex::Testing::ResetAllForTesting();  // as at the next start
  EXPECT_TRUE(*c.field);
}

INSTANTIATE_TEST_SUITE_P(SelectSettings, UnstoredSelectionFields,
                         ::testing::Values(UnstoredCase{"Revise", &SelectPointSettings::Revise, "Revise"},
                                           UnstoredCase{"Search", &SelectPointSettings::Search, "Search"},
                                           UnstoredCase{"SelectGroup", &SelectEntitySettings::SelectGroup,
                                                        "SelectGroup"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SelectPointSettings, MissingAnglePitchPointReadsAsFifteen) {
  SettingsProvider store;
  SelectPointSettings::Load(store);
  EXPECT_EQ(SelectPointSettings::AnglePitchPoint, "15");
}

TEST(SelectPointSettings, AnglePitchPointKeepsItsTextExactly) {
  for (const std::string text : {"", " 15 ", "15,30,45", "1e3", "tjugo"}) {
    SelectPointSettings::AnglePitchPoint = text;
    SettingsProvider store;
    SelectPointSettings::Save(store);
    // The filler x is none of the samples, so a match must come from Load. The empty sample also
    // shows that a stored empty text stays empty and is not replaced by the 15 used for a missing
    // key.
    SelectPointSettings::AnglePitchPoint = "x";
    SelectPointSettings::Load(store);
    EXPECT_EQ(SelectPointSettings::AnglePitchPoint, text);
  }
}

}  // namespace
}  // namespace Halvex::Application
