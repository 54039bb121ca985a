// Where the command information comes from: beside the program by default, or what the host
// hands over; a missing resource is no error.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "FacadeInstallation.h"
#include "halvex/application/application/Application.h"

namespace Halvex::Application {
namespace {

using Testing::Document;
using Testing::FacadeInstallation;

const std::string commands = Document("CommandInfos", "<Command id=\"Cmd.Host\" name=\"From the host\"/>");

class CommandInfosResourceTest : public ::testing::Test {
 protected:
  FacadeInstallation install;
};

// The program's folder inside the test's folder, or inside one named beyond ASCII.
class CommandInfosBesideTheProgramTest : public ::testing::TestWithParam<const char*> {
 protected:
  // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already be used
  // in this member initialiser.
  FacadeInstallation install{RunModeFlags::Normal, GetParam()};
};

TEST_P(CommandInfosBesideTheProgramTest, DefaultsToTheFileBesideTheProgram) {
  install.WriteCommandInfos(commands);
  Load();
  ASSERT_NE(NormalCommandInfos()->Item("Cmd.Host"), nullptr);
  EXPECT_NE(ElectricCommandInfos()->Item("Cmd.Host"), nullptr);
}

// Test names must be plain ASCII, so the folder name itself cannot serve. The first character
// decides: for the empty string it is the terminating zero, which gives "Ascii".
INSTANTIATE_TEST_SUITE_P(Folders, CommandInfosBesideTheProgramTest,
                         ::testing::Values("", Testing::BeyondAsciiFolder),
                         [](const auto& info) { return std::string(*info.param ? "BeyondAscii" : "Ascii"); });

TEST_F(CommandInfosResourceTest, AStreamProviderIsOpenedOncePerCommandSet) {
  int opened = 0;
  // Each call hands over a new stream, because one that has been read to its end has nothing left
  // for the second command set. The counter is captured by reference and so shows the calls made
  // during Load: one for the normal set and one for the electric set.
  SetCommandInfosResource([&opened]() -> std::unique_ptr<std::istream> {
    ++opened;
    return std::make_unique<std::istringstream>(commands);
  });
  Load();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(NormalCommandInfos()->Item("Cmd.Host")->Name, "From the host");
  EXPECT_EQ(ElectricCommandInfos()->Item("Cmd.Host")->Name, "From the host");
}

TEST_F(CommandInfosResourceTest, AProviderWithoutAStreamGivesEmptySets) {
  // A readable file lies beside the program on purpose: the empty set then shows that a provider
  // returning null does not fall back to the default.
  install.WriteCommandInfos(commands);
  SetCommandInfosResource([]() -> std::unique_ptr<std::istream> { return nullptr; });
  ASSERT_NO_THROW(Load());
  EXPECT_EQ(NormalCommandInfos()->Count(), 0u);
}

TEST_F(CommandInfosResourceTest, APathIsReadForEachSet) {
  const std::string path = FacadeInstallation::Write(install.Root().Path() + "resources/commands.xml", commands);
  SetCommandInfosResource(path);
  Load();
  EXPECT_NE(NormalCommandInfos()->Item("Cmd.Host"), nullptr);
  EXPECT_NE(ElectricCommandInfos()->Item("Cmd.Host"), nullptr);
}

TEST_F(CommandInfosResourceTest, AMissingPathGivesNoStream) {
  SetCommandInfosResource(install.Root().Path() + "absent.xml");
  EXPECT_EQ(OpenCommandInfosResource(), nullptr);
}

TEST_F(CommandInfosResourceTest, WithoutAKnownProgramPathThereIsNoDefault) {
  // Cleared after the installation is complete, so the default path must be worked out from the
  // system when the resource is opened.
  install.System().executablePath.clear();
  EXPECT_EQ(OpenCommandInfosResource(), nullptr);
}

}  // namespace
}  // namespace Halvex::Application
