/*
 * Checks the images kept at 96 dpi, which are scaled to the requested resolution and cached per
 * dpi and lower-cased key, and the splash pictures, which are loaded anew on each call. The
 * fixture calls Initialize before a test writes its files; that works because these images are
 * looked up on demand, and it empties the caches for the checks on their keys. Tests of the device
 * defaults install a fake display and then initialize DpiHelper again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "application/images/IconFolders.h"
#include "application/images/IconStore.h"
#include "application/platform/PlatformFakes.h"
#include "halvex/application/images/ImageIndexers.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/os/Display.h"

namespace {

using Halvex::Application::Images;
using Halvex::Application::Detail::OtherImageCache;
using Halvex::Testing::AllPixels;
using Halvex::Tools::Size;

class OtherImagesTest : public ::testing::Test {
 protected:
  // folders is a member, so it is already constructed when this runs.
  void SetUp() override { Images::Initialize(); }
  // Makes the device resolution dpi.
  static void DeviceDpi(uint32_t dpi) {
    // The display must be installed before DpiHelper::Initialize, which takes up its resolution.
    auto display = std::make_shared<Halvex::Testing::FakeDisplay>();
    display->screenDpi = dpi;
    Halvex::OS::InstallDisplay(display);
    Halvex::Application::DpiHelper::Initialize();
  }
  Halvex::Testing::IconFolders folders;
};

// The sides are scaled separately: 20 x 10 at 144 dpi is 20 * 1.5 by 10 * 1.5, so 30 x 15. The
// cache key starts with the dpi, not with the pixel size as it does for icons.
TEST_F(OtherImagesTest, CachedPerDpiAndScaledFrom96) {
  folders.Other("InterferenceMark", 20, 10, 0xFF112233u);
  const auto at96 = Images::GetOther(96, "InterferenceMark");
  const auto at120 = Images::GetOther(120, "InterferenceMark");
  const auto at144 = Images::GetOther(144, "InterferenceMark");
  ASSERT_NE(at96, nullptr);
  ASSERT_NE(at120, nullptr);
  ASSERT_NE(at144, nullptr);
  EXPECT_EQ(at96->Size(), (Size{20, 10}));
  EXPECT_EQ(at120->Size(), (Size{25, 12}));  // 12.5 rounds to the even 12
  EXPECT_EQ(at144->Size(), (Size{30, 15}));
  EXPECT_TRUE(AllPixels(*at144, 0xFF112233u));
  EXPECT_EQ(Images::GetOther(144, "INTERFERENCEMARK"), at144);  // the cache, not the file name
  // The order is that of text, so "120" and "144" come before "96".
  EXPECT_EQ(OtherImageCache().Keys(),
            (std::vector<std::string>{"120:interferencemark", "144:interferencemark", "96:interferencemark"}));
  // Even at 96 the image is a new bitmap, not the decoded file.
  EXPECT_EQ(at96->RawFormat(), Halvex::Tools::ImageFormat::MemoryBmp);
}

TEST_F(OtherImagesTest, KeysMayNameASubFolderAndMissesAreRemembered) {
  folders.Other("Figure3D/Duct", 8, 8, 0xFF00FF00u);
  // The backslash leads to the sub folder on disk but stays as it is in the cache key.
  const auto figure = Images::GetOther(96, "Figure3D\\Duct");
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(AllPixels(*figure, 0xFF00FF00u));
  EXPECT_EQ(Images::GetOther(96, "Missing"), nullptr);
  // The file arrives after the miss was cached, so the next lookup still gives null.
  folders.Other("Missing", 8, 8, 0xFF00FF00u);
  EXPECT_EQ(Images::GetOther(96, "Missing"), nullptr);
  EXPECT_EQ(OtherImageCache().Keys(), (std::vector<std::string>{"96:figure3d\\duct", "96:missing"}));
}

// The broken file starts with a proper PNG signature, so recognising the format is not enough. At
// 4000000 dpi, 20 pixels would become about 833333 on each side.
TEST_F(OtherImagesTest, UnreadableFilesAndAbsurdResolutionsGiveNull) {
  folders.Write("app/Images/Others/96/Broken.png", "\x89PNG\r\n\x1a\n truncated");
  EXPECT_EQ(Images::GetOther(96, "Broken"), nullptr);
  folders.Other("Mark", 20, 20, 0xFF000001u);
  EXPECT_EQ(Images::GetOther(4000000, "Mark"), nullptr);
}

TEST_F(OtherImagesTest, LanguageImagesListsAndTheView) {
  folders.Other("Sign", 10, 10, 0xFF000001u);
  folders.Other("Sign_EN", 10, 10, 0xFF000002u);
  folders.Other("Plain", 10, 10, 0xFF000003u);
  EXPECT_TRUE(AllPixels(*Images::GetOtherLanguage("Sign"), 0xFF000002u));
  EXPECT_TRUE(AllPixels(*Images::GetOtherLanguage("Plain"), 0xFF000003u));

  const std::vector<std::string> keys{"Sign", "None", "Plain"};
  const auto others = Images::GetOthers(120, keys);
  ASSERT_EQ(others.size(), 3u);
  EXPECT_EQ(others[0]->Size(), (Size{12, 12}));  // 12.5 -> 12
  EXPECT_EQ(others[1], nullptr);

  // The size given is meant for 96 dpi and is scaled like the images: 10 x 20 at 144 dpi becomes
  // 15 x 30. The images are 10 x 10, so the list takes its size from the argument and not from
  // them.
  const auto list = Images::CreateOtherList(144, Size{10, 20}, keys);
  EXPECT_EQ(list.ImageSize(), (Size{15, 30}));
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.Key(1), "Plain");

  // The view takes no dpi and uses the device's, here 96, so it returns the very objects cached
  // for 96.
  const Halvex::Application::impOtherImages view;
  EXPECT_EQ(view.Item("Plain"), Images::GetOther(96, "Plain"));
  EXPECT_EQ(view.LanguageImage("Sign"), Images::GetOther(96, "Sign_EN"));
  const auto viewList = view.CreateImageList(10, 20, keys);
  EXPECT_EQ(viewList.ImageSize(), (Size{10, 20}));
  EXPECT_EQ(viewList.Count(), 2u);
}

// The two pointers are held at the same time, so different addresses prove two separate images.
TEST_F(OtherImagesTest, SplashesAreNewImagesForTheDeviceDpi) {
  folders.Splash("Start", 40, 20, 0xFF445566u);
  const auto first = Images::CreateSplash("Start");
  const auto second = Images::CreateSplash("Start");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);  // not cached
  EXPECT_EQ(first->RawFormat(), Halvex::Tools::ImageFormat::Png);  // the decoded file at 96
  EXPECT_EQ(first->Size(), (Size{40, 20}));
  EXPECT_EQ(Images::CreateSplash("None"), nullptr);

  DeviceDpi(144);
  // 40 x 20 at 144 dpi is scaled by 1.5 to 60 x 30.
  const auto scaled = Images::CreateSplash("Start");
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->Size(), (Size{60, 30}));
  EXPECT_TRUE(AllPixels(*scaled, 0xFF445566u));
  EXPECT_TRUE(OtherImageCache().Keys().empty());
}

TEST_F(OtherImagesTest, DefaultsFollowTheDeviceDpi) {
  folders.Other("Mark", 10, 10, 0xFF000001u);
  folders.Icon(16, "Main.Help", 0xFF000002u);
  // A second Initialize is needed because the one in SetUp ran before the 16 folder existed, and
  // icon sizes are listed only there.
  Images::Initialize();
  DeviceDpi(120);
  EXPECT_EQ(Images::GetOther("Mark")->Size(), (Size{12, 12}));
  // At 120 dpi the small icon is 16 * 1.25 = 20 pixels and the large one 32 * 1.25 = 40, both read
  // from the 16 file.
  EXPECT_EQ(Images::GetSmallIcon("Main.Help")->Size(), (Size{20, 20}));
  EXPECT_EQ(Images::GetLargeIcon("Main.Help")->Size(), (Size{40, 40}));
  EXPECT_EQ(Images::CreateSmallIconList({"Main.Help"}).ImageSize(), (Size{20, 20}));
  EXPECT_EQ(Halvex::Application::impSmallImages()["Main.Help"], Images::GetIcon(120, 16, "Main.Help"));
  EXPECT_EQ(Halvex::Application::impLargeImages()["Main.Help"], Images::GetIcon(120, 32, "Main.Help"));
}

}  // namespace
