// Display names of parameter keys and default layers, and value names across languages.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "application/core/FacadeState.h"
#include "halvex/application/application/Application.h"

namespace Halvex::Application {
namespace {

using Language = Tools::SpotPartsTreeLanguage;

// Puts two providers into the facade state so that the lookups have known names. The entries cover
// the fallbacks: a key with both languages, one with English alone, and texts that exist but are
// empty.
class NameTranslation : public ::testing::Test {
 protected:
  NameTranslation() {
    auto names = std::make_shared<Tools::SettingsProvider>();
    names->SetValue("Pipe.Size", "Pipe size");
    // The Japanese text sits under the same key with _JP added, so Names and JPNames can both be
    // given Pipe.Size.
    names->SetValue("Pipe.Size_JP", "配管サイズ");
    names->SetValue("Duct.Width", "Duct width");
    names->SetValue("Empty.Text", "");
    // An empty text counts as missing. JPNames therefore passes over this entry and gives the
    // English text of Empty.Jp.
    names->SetValue("Empty.Jp_JP", "");
    names->SetValue("Empty.Jp", "English only");
    Detail::FacadeState().names = names;
    auto layers = std::make_shared<Tools::SettingsProvider>();
    layers->SetValue("Pipe", "Piping");
    layers->SetValue("Blank", "");
    Detail::FacadeState().defaultLayerNames = layers;
  }
};

struct NameCase {
  std::string key;
  std::string english;
  std::string japanese;
};

// Groups in brackets are not part of the stored key: Pipe.Size(mm)(A) is found as Pipe.Size and
// gets (mm)(A) put back in the same order. A blank before the group is lost, and a key without an
// entry comes back whole.
TEST_F(NameTranslation, TranslatesTheBaseAndAppendsTheGroups) {
  const NameCase cases[] = {
      {"Pipe.Size", "Pipe size", "配管サイズ"},
      {"Pipe.Size(mm)", "Pipe size(mm)", "配管サイズ(mm)"},
      {"Pipe.Size(mm)(A)", "Pipe size(mm)(A)", "配管サイズ(mm)(A)"},
      {"Pipe.Size (mm)", "Pipe size(mm)", "配管サイズ(mm)"},
      // An unclosed group ends the appending: the rest of the key is dropped.
      {"Pipe.Size(mm)(open", "Pipe.Size(open(mm)", "Pipe.Size(open(mm)"},
      {"Duct.Width", "Duct width", "Duct width"},
      {"Unknown.Key(x)", "Unknown.Key(x)", "Unknown.Key(x)"},
      {"Empty.Text", "Empty.Text", "Empty.Text"},
      {"Empty.Jp", "English only", "English only"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(Names(c.key), c.english) << c.key;
    EXPECT_EQ(JPNames(c.key), c.japanese) << c.key;
  }
}

// Runs without the fixture and sets no providers itself. Each lookup is expected to give back its
// key, group included.
TEST(NameTranslationBeforeLoad, GivesTheBaseName) {
  EXPECT_EQ(Names("Pipe.Size(mm)"), "Pipe.Size(mm)");
  EXPECT_EQ(JPNames("Pipe.Size"), "Pipe.Size");
  EXPECT_EQ(DefaultLayerNames("Pipe"), "Pipe");
}

TEST_F(NameTranslation, DefaultLayerNamesFallBackToTheKey) {
  EXPECT_EQ(DefaultLayerNames("Pipe"), "Piping");
  EXPECT_EQ(DefaultLayerNames("Duct"), "Duct");
  EXPECT_EQ(DefaultLayerNames("Blank"), "Blank");
}

class ValueNameConversion : public ::testing::Test {
 protected:
  ValueNameConversion() {
    // Only the value joins the two languages: ダクト and Duct both carry 2, so one can be turned into
    // the other.
    Detail::FacadeState().valueLists_JP = Lists({{"ルート", "1"}, {"ダクト", "2"}});
    Detail::FacadeState().valueLists_EN = Lists({{"Route", "1"}, {"Duct", "2"}});
  }
  static std::shared_ptr<Tools::ValueLists> Lists(std::initializer_list<std::pair<std::string, std::string>> items) {
    auto list = std::make_shared<Tools::ValueList>("Kind");
    for (const auto& [name, value] : items) list->Add(name, value);
    auto lists = std::make_shared<Tools::ValueLists>();
    lists->Add(list);
    return lists;
  }
};

TEST_F(ValueNameConversion, TranslatesThroughTheValue) {
  std::optional<std::string> after;
  EXPECT_TRUE(ConvertLanguageOfValueListName("Kind", Language::Japanese, "ダクト", Language::English, after));
  EXPECT_EQ(after, "Duct");
  EXPECT_TRUE(ConvertLanguageOfValueListName("Kind", Language::English, "Route", Language::Japanese, after));
  EXPECT_EQ(after, "ルート");
}

// Success means that both lists were found, not the name. The old text is replaced by nullopt, so
// a caller has to test the result as well.
TEST_F(ValueNameConversion, ANameMissingFromTheSourceStillSucceeds) {
  std::optional<std::string> after = "unchanged";
  EXPECT_TRUE(ConvertLanguageOfValueListName("Kind", Language::Japanese, "nothing", Language::English, after));
  EXPECT_EQ(after, std::nullopt);
}

TEST_F(ValueNameConversion, MissingListsFailAndLeaveTheResult) {
  // Preset so that the last check can tell an untouched result from one that was cleared.
  std::optional<std::string> after = "unchanged";
  EXPECT_FALSE(ConvertLanguageOfValueListName("Other", Language::Japanese, "ダクト", Language::English, after));
  EXPECT_FALSE(ConvertLanguageOfValueListName("Kind", Language::Chinese, "ダクト", Language::English, after))
      << "no Chinese lists loaded";
  // The Chinese collection now exists but holds no list named Kind, which fails just as a missing
  // collection does.
  Detail::FacadeState().valueLists_CN = std::make_shared<Tools::ValueLists>();
  EXPECT_FALSE(ConvertLanguageOfValueListName("Kind", Language::Japanese, "ダクト", Language::Chinese, after));
  EXPECT_EQ(after, "unchanged");
}

TEST_F(ValueNameConversion, ALanguageOutOfRangeUsesTheJapaneseLists) {
  std::optional<std::string> after;
  EXPECT_TRUE(ConvertLanguageOfValueListName("Kind", static_cast<Language>(5), "ルート", Language::English, after));
  EXPECT_EQ(after, "Route");
}

}  // namespace
}  // namespace Halvex::Application
