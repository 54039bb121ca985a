// The developers' icon folders on POSIX, where "C:/Git/..." is a path relative to the working
// folder, so a test can plant both drives' copies in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "application/images/IconFolders.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "support/TempDir.h"

namespace {

namespace App = Halvex::Application;
using Halvex::Testing::AllPixels;

// The developers' folders are relative on POSIX systems: "C:/Git/..." under the working folder.
class DesignerImages : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }
  std::string Icon(const std::string& drive, const std::string& size, const std::string& key, uint32_t argb) {
    Halvex::Tools::Bitmap image(3, 3);
    for (auto& p : image.Pixels()) p = argb;
    const std::string path = dir_.File(drive + "/Git/VanduDevelop/Vandu/Images/Icons/" + size + "/" + key + ".png");
    Halvex::Tools::EncodeImageFile(image, Halvex::Tools::ImageFormat::Png, path);
    return path;
  }
  Halvex::Testing::TempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(DesignerImages, DriveCFirstThenD) {
  Icon("C:", "16X16", "Main.Open", 0xFF000001u);
  Icon("D:", "16X16", "Main.Open", 0xFF000002u);
  Icon("D:", "32X32", "Main.Open", 0xFF000003u);
  EXPECT_TRUE(AllPixels(*App::CreateSmallImageForDesigner("Main.Open"), 0xFF000001u));
  EXPECT_TRUE(AllPixels(*App::CreateLargeImageForDesigner("Main.Open"), 0xFF000003u));
  EXPECT_EQ(App::CreateSmallImageForDesigner("Main.Save"), nullptr);
}

TEST_F(DesignerImages, AnUndecodableFileGivesNull) {
  dir_.Write("C:/Git/VanduDevelop/Vandu/Images/Icons/16X16/Broken.png", "not a png");
  Icon("D:", "16X16", "Broken", 0xFF000002u);  // not reached: the C: file exists
  EXPECT_EQ(App::CreateSmallImageForDesigner("Broken"), nullptr);
}

}  // namespace
