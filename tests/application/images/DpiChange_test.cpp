// A change of the device resolution while the program runs: every image that follows it is
// made at the new resolution, and going back finds the earlier images ready.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "application/images/IconFolders.h"
#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"

namespace {

using Halvex::Application::DpiHelper;
using Halvex::Application::GeneratedIcons;
using Halvex::Application::Images;
using Halvex::Application::CheckState;

// Each "Main.Help" file carries its own size in the lowest byte of its colour, so 24 gives
// 0xFF000018 and one pixel tells which file an image came from.
class DpiChange : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int32_t size : {16, 24, 32, 48}) folders.Icon(size, "Main.Help", 0xFF000000u | static_cast<uint32_t>(size));
    folders.Icon(16, "Folder", 0xFF808080u);
    folders.Other("Figure", 20, 10, 0xFF112233u);
    // Initialize comes after the files are planted, because the store learns its sizes from the
    // folders it finds at that moment.
    Images::Initialize();
  }
  Halvex::Testing::IconFolders folders;
};

TEST_F(DpiChange, EveryImageFollowsTheNewResolution) {
  // At 144 dpi a length grows by 144 / 96 = 1.5: 16 becomes 24, the large icon's 32 becomes 48 and
  // the 20 pixels of "Figure" become 30.
  DpiHelper::SetDeviceDpi(144);
  EXPECT_EQ(DpiHelper::DeviceDpi(), 144u);
  EXPECT_EQ(DpiHelper::ToDevice(16), 24);
  EXPECT_EQ(DpiHelper::ToLogical(24), 16);

  const auto small = Images::GetSmallIcon("Main.Help");
  const auto large = Images::GetLargeIcon("Main.Help");
  ASSERT_TRUE(small && large);
  EXPECT_EQ(small->Width(), 24);
  EXPECT_EQ(small->Pixels()[0], 0xFF000018u);  // the 24-pixel file itself, not a stretched one
  EXPECT_EQ(large->Width(), 48);
  EXPECT_EQ(Images::CreateSmallIconList({"Main.Help"}).ImageSize(), (Halvex::Tools::Size{24, 24}));
  const auto other = Images::GetOther("Figure");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->Width(), 30);

  // No call here names a size or a resolution, so 24 x 24 can only come from the device resolution
  // set above.
  for (const auto& drawn : {GeneratedIcons::GetColorIcon(1), GeneratedIcons::GetLayoutIcon(0xFF00FF00u),
                            GeneratedIcons::GetFolderIcon(0xFFFF0000u),
                            GeneratedIcons::GetCheckBoxIcon(CheckState::Checked)}) {
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->Width(), 24);
    EXPECT_EQ(drawn->Height(), 24);
  }
}

TEST_F(DpiChange, GoingBackFindsTheEarlierImagesReady) {
  // The pointers are kept because the later comparisons test identity: an image made again with
  // the same pixels would fail. Holding them also keeps their addresses from being reused.
  const auto small96 = Images::GetSmallIcon("Main.Help");
  const auto other96 = Images::GetOther("Figure");
  const auto swatch96 = GeneratedIcons::GetColorIcon(3);
  const auto check96 = GeneratedIcons::GetCheckBoxIcon(CheckState::Indeterminate);
  ASSERT_TRUE(small96 && other96 && swatch96 && check96);

  DpiHelper::SetDeviceDpi(192);
  const auto small192 = Images::GetSmallIcon("Main.Help");
  const auto swatch192 = GeneratedIcons::GetColorIcon(3);
  ASSERT_TRUE(small192 && swatch192);
  EXPECT_EQ(small192->Width(), 32);
  EXPECT_EQ(swatch192->Width(), 32);

  // The files are gone: only a cache can answer now.
  std::filesystem::remove_all(folders.File("app/Images"));
  // Initialize must not be called from here on: it would forget the cached images, and with the
  // folder gone none could be read again.
  DpiHelper::SetDeviceDpi(96);
  EXPECT_EQ(Images::GetSmallIcon("Main.Help"), small96);
  EXPECT_EQ(Images::GetOther("Figure"), other96);
  EXPECT_EQ(GeneratedIcons::GetColorIcon(3), swatch96);
  EXPECT_EQ(GeneratedIcons::GetCheckBoxIcon(CheckState::Indeterminate), check96);
  DpiHelper::SetDeviceDpi(192);
  EXPECT_EQ(Images::GetSmallIcon("Main.Help"), small192);
  EXPECT_EQ(GeneratedIcons::GetColorIcon(3), swatch192);
}

TEST_F(DpiChange, AResolutionOfZeroIsRefusedAndChangesNothing) {
  // 120 differs from the usual 96, so the last check would also notice a refused call that fell
  // back to a default.
  DpiHelper::SetDeviceDpi(120);
  EXPECT_THROW(DpiHelper::SetDeviceDpi(0), std::invalid_argument);
  EXPECT_EQ(DpiHelper::DeviceDpi(), 120u);
}

}  // namespace
