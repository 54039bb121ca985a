// The developers' icon folders on Windows: C:\Git\VanduDevelop\Vandu\Images\Icons\<size>\ first,
// then the same on D:. Planting files there is only harmless where drive C: is a scratch
// drive of its own: under Wine it is the test prefix's folder; on a real machine it is the
// developer's working copy, which a test must not write into.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "application/images/IconFolders.h"
#include "halvex/application/application/FacadeOperations.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Halvex::Testing::AllPixels;

bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string IconPath(const std::string& drive, const std::string& size, const std::string& key) {
  return drive + "\\Git\\VanduDevelop\\Vandu\\Images\\Icons\\" + size + "\\" + key + ".png";
}

class DesignerImagesWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!UnderWine()) GTEST_SKIP() << "would write into C:\\Git, the developers' own working copy on this machine";
    // Names of this run's own, so nothing a developer keeps there is touched.
    key_ = "HalvexTest" + std::to_string(std::random_device{}());
  }
  void TearDown() override {
    std::error_code ec;
    for (const std::string& path : planted_) fs::remove(path, ec);
  }
  void Plant(const std::string& path, uint32_t argb) {
    Halvex::Tools::Bitmap image(3, 3);
    for (auto& p : image.Pixels()) p = argb;
    fs::create_directories(fs::path(path).parent_path());
    planted_.push_back(path);
    Halvex::Tools::EncodeImageFile(image, Halvex::Tools::ImageFormat::Png, path);
  }
  std::string key_;
  std::vector<std::string> planted_;
};

TEST_F(DesignerImagesWindows, DriveCHoldsTheDevelopersCopies) {
  Plant(IconPath("C:", "16X16", key_), 0xFF000001u);
  Plant(IconPath("C:", "32X32", key_), 0xFF000003u);
  const auto small = App::CreateSmallImageForDesigner(key_);
  const auto large = App::CreateLargeImageForDesigner(key_);
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  EXPECT_TRUE(AllPixels(*small, 0xFF000001u));
  EXPECT_TRUE(AllPixels(*large, 0xFF000003u));
  // Neither drive has it: no image (D: is looked at and found wanting, or missing).
  EXPECT_EQ(App::CreateSmallImageForDesigner(key_ + "Missing"), nullptr);
}

TEST_F(DesignerImagesWindows, AnUndecodableFileGivesNull) {
  const std::string path = IconPath("C:", "16X16", key_);
  fs::create_directories(fs::path(path).parent_path());
  planted_.push_back(path);
  {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a png", file);
    std::fclose(file);
  }
  EXPECT_EQ(App::CreateSmallImageForDesigner(key_), nullptr);
}

}  // namespace
