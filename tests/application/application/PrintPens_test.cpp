// The print pen sets: the fallbacks of the widths and colours, the current set, and the save.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FacadeInstallation.h"
#include "halvex/application/application/Application.h"

namespace Halvex::Application {
namespace {

using Testing::Document;
using Testing::FacadeInstallation;

// Gives a file with one set that holds only pen 1. The callers pass the same name as current and
// set, so the current name leads to that set.
std::string WidthsFile(const std::string& current, const std::string& set, const std::string& width) {
  return Document("PrintPenWidths", "<Set name=\"" + set + "\"><Pen number=\"1\" width=\"" + width + "\"/></Set>",
                  "current=\"" + current + "\"");
}

// Unlike the widths, this file names no current set; the colour set is picked by the name of the
// chosen width set.
std::string ColorsFile(const std::string& set) {
  return Document("PrintPenColors", "<Set name=\"" + set + "\" monochrome=\"true\"><Pen number=\"1\" argb=\"FF000000\"/></Set>");
}

// Each test starts with line widths on disk and no pen files, then writes the pen files it needs.
// The member install is constructed before the constructor body runs, so its folders can be used
// there.
class PrintPensTest : public ::testing::Test {
 protected:
  PrintPensTest() {
    FacadeInstallation::Write(install.Files() + "Widths.xml",
                              Document("Widths", "<Width index=\"1\" width=\"0.35\"/><Width index=\"2\" width=\"0.5\"/>"));
    // Comes after the file is written, so that the line widths 0.35 and 0.5 are there to be
    // loaded.
    Load();
  }
  std::string User(const std::string& name) const { return install.LocalDataFiles() + name; }
  std::string Default(const std::string& name) const { return install.DefaultLocalDataFiles() + name; }
  FacadeInstallation install;
};

// One row of the fallback test: the two flags say which width files are written before the call.
struct WidthSource {
  std::string name;
  bool user;
  bool defaults;
  double expected;  // width of pen 1 in the current set
};

// GoogleTest uses this to print the parameter; without it a failure would show the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const WidthSource& w) { return out << w.name; }

class PrintPenWidthSources : public PrintPensTest, public ::testing::WithParamInterface<WidthSource> {};

// The widths differ by source, so the number shows which one was used: 0.18 from the user file
// even when defaults exist, 0.25 from the defaults alone, and 0.35 from line width 1 when neither
// file is there.
TEST_P(PrintPenWidthSources, UserThenDefaultsThenTheLineWidths) {
  if (GetParam().user) FacadeInstallation::Write(User("PrintPenWidths.dat"), WidthsFile("Mine", "Mine", "0.18"));
  if (GetParam().defaults)
    FacadeInstallation::Write(Default("PrintPenWidths.dat"), WidthsFile("Shipped", "Shipped", "0.25"));
  std::shared_ptr<Tools::PrintPenWidths> widths;
  std::shared_ptr<Tools::PrintPenColors> colors;
  CreatePrintPenSetings(widths, colors);
  ASSERT_NE(widths, nullptr);
  const auto current = widths->Item(widths->CurrentSetName);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->Width(1), GetParam().expected);
}

// The row name becomes part of the test name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Fallbacks, PrintPenWidthSources,
                         ::testing::Values(WidthSource{"User", true, true, 0.18}, WidthSource{"Defaults", false, true, 0.25},
                                           WidthSource{"LineWidths", false, false, 0.35}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PrintPensTest, AnUnreadableUserFileFallsBackToTheDefaults) {
  // The tag is never closed, so the file exists but cannot be parsed. It has to be treated like a
  // missing one.
  FacadeInstallation::Write(User("PrintPenWidths.dat"), "<PrintPenWidths");
  FacadeInstallation::Write(Default("PrintPenWidths.dat"), WidthsFile("Shipped", "Shipped", "0.25"));
  std::shared_ptr<Tools::PrintPenWidths> widths;
  std::shared_ptr<Tools::PrintPenColors> colors;
  CreatePrintPenSetings(widths, colors);
  EXPECT_EQ(widths->CurrentSetName, "Shipped");
}

// A defaults file that would satisfy the widths is ignored for the colours. Only after the same
// content is written to the user's folder does the second call find the set.
TEST_F(PrintPensTest, ColoursComeFromTheUserOrAreEmpty) {
  std::shared_ptr<Tools::PrintPenWidths> widths;
  std::shared_ptr<Tools::PrintPenColors> colors;
  FacadeInstallation::Write(Default("PrintPenColors.dat"), ColorsFile("Standard"));
  CreatePrintPenSetings(widths, colors);
  EXPECT_EQ(colors->Count(), 0u) << "there is no defaults file for the colours";
  FacadeInstallation::Write(User("PrintPenColors.dat"), ColorsFile("Standard"));
  CreatePrintPenSetings(widths, colors);
  ASSERT_NE(colors->Item("Standard"), nullptr);
  EXPECT_TRUE(colors->Item("Standard")->Monochrome);
}

TEST_F(PrintPensTest, EveryCallReadsAnew) {
  std::shared_ptr<Tools::PrintPenWidths> first;
  std::shared_ptr<Tools::PrintPenColors> colors;
  CreatePrintPenSetings(first, colors);
  FacadeInstallation::Write(User("PrintPenWidths.dat"), WidthsFile("Mine", "Mine", "0.18"));
  std::shared_ptr<Tools::PrintPenWidths> second;
  CreatePrintPenSetings(second, colors);
  // The first object is still held here, so its address cannot have been reused and different
  // pointers mean different objects.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->CurrentSetName, "Mine");
}

// The current width set decides both results: its name, Mine, is also the key for the colour set.
TEST_F(PrintPensTest, TheCurrentSetAndTheColoursOfItsName) {
  FacadeInstallation::Write(User("PrintPenWidths.dat"), WidthsFile("Mine", "Mine", "0.18"));
  FacadeInstallation::Write(User("PrintPenColors.dat"), ColorsFile("Mine"));
  std::shared_ptr<Tools::PrintPenWidth> width;
  std::shared_ptr<Tools::PrintPenColor> color;
  CreatePrintPenSeting(width, color);
  ASSERT_NE(width, nullptr);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(width->Name, "Mine");
  EXPECT_EQ(color->Name, "Mine");
}

// Vanished matches no set, so the choice falls to Standard. Width 0.1 rather than 0.9 proves that
// the right set was taken, and the colours follow the name used, not the missing one.
TEST_F(PrintPensTest, AnUnknownCurrentNameGivesTheStandardSets) {
  FacadeInstallation::Write(User("PrintPenWidths.dat"),
                            Document("PrintPenWidths",
                                     "<Set name=\"Standard\"><Pen number=\"1\" width=\"0.1\"/></Set>"
                                     "<Set name=\"Other\"><Pen number=\"1\" width=\"0.9\"/></Set>",
                                     "current=\"Vanished\""));
  FacadeInstallation::Write(User("PrintPenColors.dat"), ColorsFile("Standard"));
  std::shared_ptr<Tools::PrintPenWidth> width;
  std::shared_ptr<Tools::PrintPenColor> color;
  CreatePrintPenSeting(width, color);
  ASSERT_NE(width, nullptr);
  EXPECT_EQ(width->Name, Tools::PrintPenWidths::StandardSetName());
  EXPECT_EQ(width->Width(1), 0.1);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->Name, "Standard");
}

TEST_F(PrintPensTest, WithoutColoursOfTheNameTheColourSetIsNull) {
  std::shared_ptr<Tools::PrintPenWidth> width;
  // Starts as a real object so that the null at the end shows the call cleared it, not that it was
  // never touched.
  std::shared_ptr<Tools::PrintPenColor> color = std::make_shared<Tools::PrintPenColor>("stale");
  CreatePrintPenSeting(width, color);
  ASSERT_NE(width, nullptr);
  // Pen 2 takes the line width with index 2 from the fixture's Widths.xml.
  EXPECT_EQ(width->Width(2), 0.5) << "derived from the line widths";
  EXPECT_EQ(color, nullptr);
}

TEST_F(PrintPensTest, SaveWritesBothFilesToTheUsersFolder) {
  std::shared_ptr<Tools::PrintPenWidths> widths;
  std::shared_ptr<Tools::PrintPenColors> colors;
  CreatePrintPenSetings(widths, colors);
  // No colour file exists yet, so the loaded colours are empty. One set is added to give the
  // comparison after saving some content.
  auto set = std::make_shared<Tools::PrintPenColor>("Standard");
  set->Monochrome = true;
  colors->Add(set);
  SavePrintPenSetings(widths, colors);
  Tools::PrintPenWidths savedWidths;
  Tools::PrintPenColors savedColors;
  ASSERT_TRUE(savedWidths.Load(User("PrintPenWidths.dat")));
  ASSERT_TRUE(savedColors.Load(User("PrintPenColors.dat")));
  // Compares the contents through the pointers, so what was read back must equal what was saved.
  EXPECT_EQ(savedWidths, *widths);
  EXPECT_EQ(savedColors, *colors);
  EXPECT_FALSE(Halvex::Testing::FileExists(Default("PrintPenWidths.dat")));
}

}  // namespace
}  // namespace Halvex::Application
