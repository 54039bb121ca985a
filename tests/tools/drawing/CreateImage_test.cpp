#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "halvex/tools/drawing/CreateImage.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "support/TempDir.h"
#include "tools/drawing/ImageFormatName.h"
#include "tools/drawing/ImageSamples.h"

namespace {

using Halvex::Tools::CreateImage;
using Halvex::Tools::ImageFormat;

struct StoredFormatCase {
  const char* name;
  ImageFormat written;
  ImageFormat reported;
};
void PrintTo(const StoredFormatCase& c, std::ostream* os) { *os << c.name; }

class CreateImageFormat : public ::testing::TestWithParam<StoredFormatCase> {};

TEST_P(CreateImageFormat, ReportsTheStoredFormat) {
  Halvex::Testing::TempDir dir;
  const StoredFormatCase c = GetParam();
  const auto source = Halvex::Testing::PatternBitmap(6, 5);
  // The case name is used as the file name, so its extension is part of the input, upper case
  // included.
  const std::string path = dir.File(c.name);
  Halvex::Tools::EncodeImageFile(source, c.written, path);
  const auto image = CreateImage(path);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->RawFormat(), c.reported);
  // JPEG is lossy, so only its format can be compared.
  if (c.written != ImageFormat::Jpeg) {
    EXPECT_EQ(*image, source);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CreateImageFormat,
                         ::testing::Values(StoredFormatCase{"a.bmp", ImageFormat::Bmp, ImageFormat::Png},
                                           StoredFormatCase{"b.BMP", ImageFormat::Bmp, ImageFormat::Png},
                                           StoredFormatCase{"c.png", ImageFormat::Png, ImageFormat::Png},
                                           StoredFormatCase{"d.jpg", ImageFormat::Jpeg, ImageFormat::Jpeg},
                                           // A BMP under another name keeps its own format.
                                           StoredFormatCase{"e.img", ImageFormat::Bmp, ImageFormat::Bmp}));

TEST(CreateImage, TheImageOutlivesItsFile) {
  Halvex::Testing::TempDir dir;
  const auto source = Halvex::Testing::PatternBitmap(4, 4);
  const std::string path = dir.File("icon.png");
  Halvex::Tools::EncodeImageFile(source, ImageFormat::Png, path);
  const auto image = CreateImage(path);
  std::filesystem::remove(path);
  // A different image now sits at the same path, so pixels read late from the path would be black
  // and 2 x 2 instead of the 4 x 4 pattern.
  Halvex::Tools::EncodeImageFile(Halvex::Testing::SolidBitmap(2, 2, 0xFF000000u), ImageFormat::Png, path);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(*image, source);
}

TEST(CreateImage, FilesWithoutAnImageRaiseAnError) {
  Halvex::Testing::TempDir dir;
  EXPECT_THROW(CreateImage(dir.File("missing.png")), std::runtime_error);
  // A file that exists but holds no image raises the same error type as a missing one; neither
  // gives a null image.
  EXPECT_THROW(CreateImage(dir.Write("notes.bmp", "not an image")), std::runtime_error);
}

}  // namespace
