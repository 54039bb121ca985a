// The bundled sample installation's pictures: every icon the library asks for by name is
// there in each size, the other images and the splash load, and its folder icon keeps an
// outline around the part that coloured folders paint, so their shape stays visible.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "halvex/application/files/Directories.h"
#include "halvex/application/images/GeneratedIcons.h"
#include "halvex/application/images/Images.h"

namespace {

using Halvex::Application::GeneratedIcons;
using Halvex::Application::Images;
using Halvex::Tools::Bitmap;
using Halvex::Tools::Size;

class SampleIcons : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string sample = HALVEX_SAMPLE_DIR;
    // Only read: nothing here writes to the user's or the temporary folder.
    Halvex::Application::Directories::Initialize(sample + "install/", sample + "user/", sample + "common/",
                                                 sample + "temp/");
    Images::Initialize();
  }
};

TEST_F(SampleIcons, EveryIconTheLibraryNamesIsThereInEachSize) {
  const char* keys[] = {"Folder",   "File_other", "file_dwg", "file_dxf",
                        "file_jww", "file_ceq",   "file_vdu", "file_ifc",
                        "file_vandulinkfrominfipoints", "Main.Help", "Main.ShadingForm", "Main.LocalSettings",
                        "Doc.DocumentSettings", "Main.MasterSettings"};
  for (const int32_t size : {16, 24, 32}) {
    for (const char* key : keys) {
      const std::shared_ptr<Bitmap> icon = Images::GetIcon(96, size, key);
      ASSERT_TRUE(icon) << key << " at " << size;
      EXPECT_EQ(icon->Size(), (Size{size, size})) << key;
    }
  }
}

TEST_F(SampleIcons, LanguageVariantsAndFileIconsResolve) {
  // The shared cache hands out one object per key, so equal pointers name the file used.
  ASSERT_TRUE(Images::GetSmallIcon("Text"));
  ASSERT_TRUE(Images::GetSmallIcon("Text_EN"));
  EXPECT_EQ(Images::GetSmallIconLanguage("Text"), Images::GetSmallIcon("Text_EN"));
  EXPECT_EQ(Images::GetSmallIconLanguage("Pipe"), Images::GetSmallIcon("Pipe"));
  ASSERT_TRUE(Images::GetSmallIcon("file_ifc"));
  EXPECT_EQ(Images::GetFileIcon("Plant room.IFCZIP"), Images::GetSmallIcon("file_ifc"));
  EXPECT_EQ(Images::GetFileIcon("notes.txt"), Images::GetSmallIcon("File_other"));
  ASSERT_TRUE(Images::GetOther("Figure3D\\Elbow"));
  ASSERT_TRUE(Images::GetOther("Figure3D\\Elbow_EN"));
  EXPECT_EQ(Images::GetOtherLanguage("Figure3D\\Elbow"), Images::GetOther("Figure3D\\Elbow_EN"));
}

TEST_F(SampleIcons, OtherImagesAndTheSplashLoad) {
  for (const char* key : {"InterferenceMark", "InterferenceMarkSeparation", "Figure3D\\Tee"}) {
    EXPECT_TRUE(Images::GetOther(96, key)) << key;
  }
  const std::shared_ptr<Bitmap> splash = Images::CreateSplash("Splash");
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->Size(), (Size{320, 240}));
}

TEST_F(SampleIcons, APaintedFolderKeepsTheStoredOutline) {
  const std::shared_ptr<Bitmap> stored = Images::GetIcon(96, 16, "Folder");
  const std::shared_ptr<Bitmap> painted = GeneratedIcons::GetFolderIcon(0xFFFF0000u);
  ASSERT_TRUE(stored);
  ASSERT_TRUE(painted);
  const auto inMask = [](int32_t x, int32_t y) {
    return (y == 4 && x >= 2 && x <= 7) || (y >= 5 && y <= 12 && x >= 2 && x <= 13);
  };
  // Every pixel beside the painted area is the stored folder's own, and opaque.
  for (int32_t y = 0; y < 16; ++y) {
    for (int32_t x = 0; x < 16; ++x) {
      if (inMask(x, y)) continue;
      const bool besideMask = (x > 0 && inMask(x - 1, y)) || (x < 15 && inMask(x + 1, y)) ||
                              (y > 0 && inMask(x, y - 1)) || (y < 15 && inMask(x, y + 1));
      if (!besideMask) continue;
      EXPECT_EQ(painted->GetPixel(x, y), stored->GetPixel(x, y)) << "(" << x << ", " << y << ")";
      EXPECT_EQ(painted->GetPixel(x, y).A(), 255) << "(" << x << ", " << y << ")";
    }
  }
}

}  // namespace
