/*
 * Compares the fixed texts with literal copies, so a change of wording, spelling or spacing fails,
 * and checks separately the two-space sentence breaks inside Error02.
 */
#include "halvex/application/application/LanguageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Texts = Halvex::Application::LanguageText::Application;

TEST(LanguageTextTest, FixedTextsAreExact) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"Text01", Texts::Text01, "Save as"},
      {"Text02", Texts::Text02, "Open"},
      {"Text03", Texts::Text03, "Paper color"},
      {"Error01", Texts::Error01, "File name is not enable."},
      {"Error02", Texts::Error02,
       "An specified caliper is too long.  Please give me the caliper on under 260 characters.  "
       "But please make a fullwidth character under 297 characters as two characters when a "
       "fullwidth character is included."},
      {"Error03", Texts::Error03, "File format is invalid."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(LanguageTextTest, PathTooLongTextKeepsTwoSpacesAfterEachInnerFullStop) {
  const std::string text = Texts::Error02;
  size_t doubleSpaced = 0;
  // Error02 has three full stops. The last one ends the text with no space behind it, so it does
  // not match and the count is two: one after "too long" and one after "260 characters".
  for (size_t at = text.find(".  "); at != std::string::npos; at = text.find(".  ", at + 1))
    ++doubleSpaced;
  EXPECT_EQ(doubleSpaced, 2u);
  EXPECT_EQ(text.find(". ", 0), text.find(".  ", 0));
  EXPECT_EQ(text.find("   "), std::string::npos);
}

}  // namespace
