#include <gtest/gtest.h>

#include "halvex/tools/usersettings/CutLengthSettings.h"
#include "halvex/tools/usersettings/FablicateDBSettings.h"
#include "halvex/tools/usersettings/PipeInsertLengthSettings.h"
#include "halvex/tools/usersettings/WeightSettings.h"
#include "halvex/tools/usersettings/WeldDBSettings.h"

namespace {

using namespace Halvex::Tools;
using Lang = SpotPartsTreeLanguage;

template <class T>
class LanguageFlagDocument : public ::testing::Test {};

using FlaggedTypes =
    ::testing::Types<PipeInsertLengthSettings, CutLengthSettings, WeightSettings, WeldDBSettings, FablicateDBSettings>;
TYPED_TEST_SUITE(LanguageFlagDocument, FlaggedTypes);

TYPED_TEST(LanguageFlagDocument, EachLanguageIsWrittenReadAndSavedOnItsOwn) {
  for (Lang language : {Lang::Japanese, Lang::Chinese, Lang::English}) {
    SCOPED_TRACE(static_cast<int>(language));
    TypeParam document;
    // A new document per language starts with all flags off, so a flag left from the previous
    // round cannot hide an error.
    for (Lang other : {Lang::Japanese, Lang::Chinese, Lang::English}) EXPECT_FALSE(document.LanguageFlag(other));
    document.LanguageFlag(language, true);  // the write form the snapshot code uses
    for (Lang other : {Lang::Japanese, Lang::Chinese, Lang::English})
      EXPECT_EQ(document.LanguageFlag(other), other == language);
    TypeParam reloaded;
    ASSERT_TRUE(reloaded.LoadXml(document.ToXml()));
    for (Lang other : {Lang::Japanese, Lang::Chinese, Lang::English})
      EXPECT_EQ(reloaded.LanguageFlag(other), other == language);
    // Clears through the other setter what the two-argument LanguageFlag set, so both must work on
    // the same flag.
    document.SetLanguageFlag(language, false);
    EXPECT_FALSE(document.LanguageFlag(language));
  }
}

TYPED_TEST(LanguageFlagDocument, ValuesOutsideTheThreeLanguagesAreNeitherSetNorRead) {
  TypeParam document;
  document.LanguageFlag(static_cast<Lang>(3), true);
  document.LanguageFlag(static_cast<Lang>(-1), true);
  EXPECT_FALSE(document.LanguageFlag(static_cast<Lang>(3)));
  EXPECT_FALSE(document.LanguageFlag(static_cast<Lang>(-1)));
  // The empty text shows that the two writes left no trace, which the reads alone could not: they
  // would also give false if the values were stored but refused on reading.
  EXPECT_EQ(document.LanguageFlagsText(), "");
}

struct FlagsTextCase {
  const char* text;
  bool valid;
  bool japanese, chinese, english;
  const char* written = nullptr;  // what the flags write back, when not the text itself
};
void PrintTo(const FlagsTextCase& c, std::ostream* os) { *os << c.text; }

class LanguageFlagsText : public ::testing::TestWithParam<FlagsTextCase> {};

TEST_P(LanguageFlagsText, ParsesOnlyTheWrittenForm) {
  const FlagsTextCase& c = GetParam();
  LanguageFlags flags;
  // Chinese is set first so that two errors show up: a parse that only adds flags would keep it
  // for "0", and a refused text that clears the flags would differ from the copy.
  flags.SetLanguageFlag(Lang::Chinese, true);
  const LanguageFlags before = flags;
  EXPECT_EQ(flags.SetLanguageFlagsText(c.text), c.valid);
  if (!c.valid) {
    EXPECT_TRUE(flags == before);
    return;
  }
  EXPECT_EQ(flags.LanguageFlag(Lang::Japanese), c.japanese);
  EXPECT_EQ(flags.LanguageFlag(Lang::Chinese), c.chinese);
  EXPECT_EQ(flags.LanguageFlag(Lang::English), c.english);
  EXPECT_EQ(flags.LanguageFlagsText(), c.written ? c.written : c.text);
}

// Numbers must rise: "2,0" goes down and "0,0" repeats, so both are refused, as are empty entries
// such as the one after the comma in "0,". Accepted blanks and signs are not kept, so "0, +2" is
// written back as "0,2".
INSTANTIATE_TEST_SUITE_P(Texts, LanguageFlagsText,
                         ::testing::Values(FlagsTextCase{"", true, false, false, false},
                                           FlagsTextCase{"0", true, true, false, false},
                                           FlagsTextCase{"0,1,2", true, true, true, true},
                                           FlagsTextCase{"1,2", true, false, true, true},
                                           FlagsTextCase{"2,0", false}, FlagsTextCase{"0,0", false},
                                           FlagsTextCase{"3", false}, FlagsTextCase{"0,", false},
                                           FlagsTextCase{",0", false}, FlagsTextCase{"a", false},
                                           FlagsTextCase{"-1", false}, FlagsTextCase{"0x1", false},
                                           // Numbers read by the library's one rule: blanks and '+'.
                                           FlagsTextCase{" 1", true, false, true, false, "1"},
                                           FlagsTextCase{"0, +2", true, true, false, true, "0,2"}));

}  // namespace
