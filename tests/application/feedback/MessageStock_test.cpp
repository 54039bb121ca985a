// The merging stock: one report per distinct text, in the order of first stocking, at the
// level it received last, with debug flags decided when it is flushed.

#include <gtest/gtest.h>

#include <string>

#include "FeedbackFixture.h"
#include "halvex/application/feedback/Message.h"

namespace Halvex::Application {
namespace {

using Stock = Message::Stock;
using Testing::Lines;
using Testing::SetDebug;
using Testing::SetRunMode;

// Each test stocks texts through static calls, flushes, and compares what the fixture recorded at
// the message bar. The stock belongs to no object, so a test relies on finding it empty, and the
// recorded calls add up over several flushes within one test.
class MessageStock : public Testing::FeedbackTest {};

// Ten texts go in and seven come out. "a" arrives as a warning and later as an error, so it keeps
// the first place but is reported as an error; "b" and "c" change level the same way. The format
// overload is stocked as its composed text, "2 files", and merges under that.
TEST_F(MessageStock, FlushReportsEachTextOnceInFirstStockingOrderAtItsLastLevel) {
  Stock::Warning("a");
  Stock::Normal("b");
  Stock::Error("a");
  Stock::Information(StringCollection{"c", "b"});
  Stock::Normal("{0} files", {2});
  Stock::Error(StringCollection{"d"});
  Stock::Warning(StringCollection{"e"});
  Stock::Normal(StringCollection{"f"});
  Stock::Normal("c");
  Stock::Flush();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Error(\"a\")", "MessageBar.Information(\"b\", false)",
                            "MessageBar.Normal(\"c\")", "MessageBar.Normal(\"2 files\")", "MessageBar.Error(\"d\")",
                            "MessageBar.Warning(\"e\")", "MessageBar.Normal(\"f\")"}));
}

TEST_F(MessageStock, FlushEmptiesTheStock) {
  Stock::Warning("a");
  Stock::Flush();
  // The second flush must add nothing, which is why one call is expected for two flushes.
  Stock::Flush();
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_FALSE(Stock::WarningContains("a"));
  EXPECT_EQ(Stock::FindStartsWith(""), "");
}

// Of five texts four are reported: "other flag" is dropped because Other is not among the flags
// set, while the two texts without a flag follow the general switch. Flagged and unflagged texts
// still come out in the order of stocking.
TEST_F(MessageStock, DebugFlagsAreDecidedAtFlushTime) {
  Stock::Debug("Flag", "flagged");
  Stock::Debug("Other", "other flag");
  Stock::Debug("general");
  Stock::Debug(StringCollection{"general 2"});
  Stock::Debug("Flag", StringCollection{"flagged 2"});
  SetDebug(true, {"Flag"});  // after stocking: what counts is the state at the flush
  Stock::Flush();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Debug(\"flagged\")", "MessageBar.Debug(\"general\")",
                            "MessageBar.Debug(\"general 2\")", "MessageBar.Debug(\"flagged 2\")"}));
}

// "t" ends as a warning, so the flag it was first stocked with no longer matters. "u" ends as a
// debug text without a flag; if the entry kept the earlier "Flag", which is not set, the flush
// would drop it.
TEST_F(MessageStock, ADebugTextRestockedAtAnotherLevelAndBackTakesTheLastDebugFlag) {
  SetDebug(true, {});  // the general switch on, no named flag set
  Stock::Debug("Flag", "t");
  Stock::Warning("t");
  Stock::Flush();
  Stock::Debug("Flag", "u");
  Stock::Warning("u");
  Stock::Debug("u");  // no flag now: the general switch decides
  Stock::Flush();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Warning(\"t\")", "MessageBar.Debug(\"u\")"}));
}

TEST_F(MessageStock, ADebugEntryWhoseFlagIsOffIsDroppedAtTheFlush) {
  SetDebug(true);
  Stock::Debug("Unset", "dropped");
  Stock::Flush();
  SetDebug(false);
  Stock::Debug("dropped too");
  Stock::Flush();
  EXPECT_TRUE(Calls().empty());
  // A debug text that may not be shown leaves the stock as well; it does not wait for a flush at
  // which its flag is on.
  EXPECT_EQ(Stock::FindStartsWith(""), "");
}

TEST_F(MessageStock, StockingNeedsNoWindowAndFlushingInBatchEmptiesSilently) {
  ForgetWindow();
  Stock::Error("x");
  SetRunMode(RunModeFlags::Batch);
  StoreWindow();
  Stock::Flush();
  EXPECT_TRUE(Calls().empty());
  // Back in a mode that shows, a second flush tells emptying from skipping: had the batch flush
  // merely returned early, "x" would appear now.
  SetRunMode(RunModeFlags::Normal);
  Stock::Flush();
  EXPECT_TRUE(Calls().empty());
}

TEST_F(MessageStock, ClearDropsEverythingWithoutReporting) {
  Stock::Clear();  // never used: nothing happens
  Stock::Warning("a");
  Stock::Clear();
  Stock::Flush();
  EXPECT_TRUE(Calls().empty());
}

// The text is compared whole and by case, so "W" and "w " are other texts than "w".
TEST_F(MessageStock, WarningContainsLooksAtTheLastLevelAndTheExactText) {
  EXPECT_FALSE(Stock::WarningContains("w"));
  Stock::Warning("w");
  Stock::Warning("was warning");
  Stock::Error("was warning");
  EXPECT_TRUE(Stock::WarningContains("w"));
  EXPECT_FALSE(Stock::WarningContains("W"));
  EXPECT_FALSE(Stock::WarningContains("w "));
  EXPECT_FALSE(Stock::WarningContains("was warning"));
}

// Despite its name, the removal does not look at the level: the error "e" goes too. Removing an
// absent text is allowed and changes nothing.
TEST_F(MessageStock, WarningRemoveRemovesATextAtAnyLevel) {
  Stock::Warning("w");
  Stock::Error("e");
  Stock::Normal("n");
  Stock::WarningRemove("w");
  Stock::WarningRemove("e");
  Stock::WarningRemove("absent");
  EXPECT_FALSE(Stock::WarningContains("w"));
  Stock::Flush();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"n\")"}));
}

// Removal forgets the place, so "a" counts as new and lines up behind "b". Stocking "b" again
// without a removal only changes its level.
TEST_F(MessageStock, ATextStockedAgainAfterItsRemovalComesAfterTheOthers) {
  Stock::Warning("a");
  Stock::Warning("b");
  Stock::WarningRemove("a");
  Stock::Error("a");
  Stock::Normal("b");
  EXPECT_EQ(Stock::FindStartsWith(""), "b");
  Stock::Flush();
  EXPECT_EQ(Calls(), (Lines{"MessageBar.Normal(\"b\")", "MessageBar.Error(\"a\")"}));
}

// Of 300 texts 270 are removed and w0, w10 up to w290 stay. Changing the level of w0 afterwards
// must still hit its own entry at the front, so the lookup by text has to stay in step with the
// order however many entries disappear.
TEST_F(MessageStock, ManyRemovalsKeepOrderAndLookupsRight) {
  for (int i = 0; i < 300; ++i) Stock::Warning("w" + std::to_string(i));
  for (int i = 0; i < 300; ++i) {
    if (i % 10 != 0) Stock::WarningRemove("w" + std::to_string(i));
  }
  Stock::Error("w0");
  Stock::Warning("late");
  EXPECT_FALSE(Stock::WarningContains("w0"));
  EXPECT_TRUE(Stock::WarningContains("w290"));
  EXPECT_FALSE(Stock::WarningContains("w291"));
  // "w1" itself was removed, so the first surviving text that begins with it is "w10".
  EXPECT_EQ(Stock::FindStartsWith("w1"), "w10");
  Stock::Flush();
  Lines expected{"MessageBar.Error(\"w0\")"};
  for (int i = 10; i < 300; i += 10) expected.push_back("MessageBar.Warning(\"w" + std::to_string(i) + "\")");
  expected.push_back("MessageBar.Warning(\"late\")");
  EXPECT_EQ(Calls(), expected);
}

TEST_F(MessageStock, FindStartsWithAnswersTheFirstStockedMatch) {
  EXPECT_EQ(Stock::FindStartsWith(""), "");
  EXPECT_EQ(Stock::FindStartsWith("x"), "");
  Stock::Normal("Pipe 200 cut");
  Stock::Warning("Pipe 100 cut");
  Stock::Error("Duct");
  Stock::Normal("Pipe 200 cut");  // re-stocking keeps the place
  EXPECT_EQ(Stock::FindStartsWith(""), "Pipe 200 cut");
  EXPECT_EQ(Stock::FindStartsWith("Pipe"), "Pipe 200 cut");
  EXPECT_EQ(Stock::FindStartsWith("Pipe 1"), "Pipe 100 cut");
  EXPECT_EQ(Stock::FindStartsWith("Duct"), "Duct");
  EXPECT_EQ(Stock::FindStartsWith("pipe"), "");  // case-sensitive
  // A prefix longer than the stocked text "Duct" is no match.
  EXPECT_EQ(Stock::FindStartsWith("Duct work"), "");
}

TEST_F(MessageStock, FindStartsWithTakesCanonicallyEquivalentTextsAsEqual) {
  const std::string composed = "\xC3\xA9t\xC3\xA9";  // "été" with precomposed é
  const std::string decomposed = "e\xCC\x81t";        // "e" + combining acute, "t"
  Stock::Normal("plain");
  Stock::Normal(composed);
  // The prefix and the stocked text differ in bytes but not in canonical form, and the answer is
  // the text as it was stocked, not a normalised copy.
  EXPECT_EQ(Stock::FindStartsWith(decomposed), composed);
  EXPECT_EQ(Stock::FindStartsWith("e"), "");        // "é" does not begin with "e"
  EXPECT_EQ(Stock::FindStartsWith("\xC3\x89"), "");  // "É": case counts
  Stock::Clear();
  const std::string stackedMarks = "a\xCC\x88\xCC\x81x";  // a + diaeresis + acute: no single character
  Stock::Normal(stackedMarks);
  // Decomposed, "ä" is "a" plus diaeresis, which are the first two code points of the stocked
  // text. A plain prefix test would accept it; the acute that follows belongs to the same
  // character, so the match must be refused. With the acute in the prefix, the next code point is
  // "x" and the match holds.
  EXPECT_EQ(Stock::FindStartsWith("\xC3\xA4"), "");  // "ä" ends inside the combining sequence
  EXPECT_EQ(Stock::FindStartsWith("\xC3\xA4\xCC\x81"), stackedMarks);
}

// The bytes FF and FE occur in no valid UTF-8. Replacing both with one substitute character before
// comparing would make the second lookup match, so such texts must be compared as they are.
TEST_F(MessageStock, FindStartsWithComparesInvalidUtf8ByteForByte) {
  const std::string invalid = "\xFF\xFEtext";
  Stock::Normal(invalid);
  EXPECT_EQ(Stock::FindStartsWith("\xFF"), invalid);
  EXPECT_EQ(Stock::FindStartsWith("\xFE"), "");
}

}  // namespace
}  // namespace Halvex::Application
