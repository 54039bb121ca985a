#include <gtest/gtest.h>
#include <zlib.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "halvex/tools/drawing/ImageCodec.h"
#include "support/TempDir.h"
#include "tools/drawing/ImageFormatName.h"
#include "tools/drawing/ImageSamples.h"

namespace {

using Halvex::Testing::PatternBitmap;
using Halvex::Testing::SolidBitmap;
using Halvex::Tools::Bitmap;
using Halvex::Tools::DecodeImage;
using Halvex::Tools::EncodeImage;
using Halvex::Tools::ImageFormat;
using Bytes = std::vector<uint8_t>;

// The empty case passes size 0 and a pointer that may be null, since data() of an empty vector
// need not point anywhere.
std::shared_ptr<Bitmap> Decode(const Bytes& bytes) { return DecodeImage(bytes.data(), bytes.size()); }

// There is no default branch, so a compiler can warn when a format is added to the enum and not
// named here.
const char* Name(ImageFormat format) {
  switch (format) {
    case ImageFormat::Png:
      return "PNG";
    case ImageFormat::Jpeg:
      return "JPEG";
    case ImageFormat::Bmp:
      return "BMP";
    case ImageFormat::MemoryBmp:
      break;
  }
  return "MemoryBmp";
}

// PNG stores its integers high byte first. The four bytes from at onwards must already exist,
// because nothing is appended.
void Write32Big(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (24 - 8 * i));
}
void Write32Little(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// A PNG whose header says width x height, with a valid checksum over the changed header.
Bytes PngClaiming(uint32_t width, uint32_t height) {
  // A 1 x 1 image keeps the file tiny, so the data cannot back up a large claim.
  Bytes png = EncodeImage(SolidBitmap(1, 1, 0xFF00FF00u), ImageFormat::Png);
  // Signature (8), IHDR length (4), "IHDR" at 12, width at 16, height at 20, CRC at 29.
  Write32Big(png, 16, width);
  Write32Big(png, 20, height);
  // The checksum covers the chunk type and its data, 4 + 13 = 17 bytes from offset 12. It has to
  // come after both writes; with a stale checksum the file could be refused for that and the size
  // check would not be tested.
  Write32Big(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

// A JPEG whose frame header says width x height.
Bytes JpegClaiming(uint16_t width, uint16_t height) {
  Bytes jpeg = EncodeImage(SolidBitmap(8, 8, 0xFF808080u), ImageFormat::Jpeg);
  // Starts behind the two-byte start marker. The bound keeps i + 8, the last byte written below,
  // inside the file.
  for (size_t i = 2; i + 8 < jpeg.size(); ++i) {
    // C0 starts a baseline frame and C2 a progressive one. After the marker come two bytes of
    // length and one of precision, so the height is at i + 5 and the width at i + 7, both high
    // byte first.
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<uint8_t>(height);
      jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<uint8_t>(width);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

Bytes BmpClaiming(int32_t width, int32_t height) {
  Bytes bmp = EncodeImage(SolidBitmap(2, 2, 0xFF0000FFu), ImageFormat::Bmp);
  // The 14-byte file header and the 4-byte header size come first, which puts the width at 18 and
  // the height at 22. The cast keeps the bits of a negative number, so -5 is stored as 0xFFFFFFFB.
  Write32Little(bmp, 18, static_cast<uint32_t>(width));
  Write32Little(bmp, 22, static_cast<uint32_t>(height));
  return bmp;
}

// A header that claims more rows than the file could hold even at deflate's best ratio is
// refused before the bitmap is made; a real image that compresses as well as deflate allows
// still decodes.
TEST(ImageCodec, PngSizeClaimsAreCheckedAgainstWhatTheFileCanHold) {
  // Even at one bit per pixel this claims 8000 rows of 1001 bytes, or 8,008,000 bytes. Deflate
  // reaches about 1032 to 1, so some 7,760 bytes of data would be needed, far more than a 1 x 1
  // file holds.
  EXPECT_EQ(Decode(PngClaiming(8000, 8000)), nullptr);
  // Pixels that are all zero compress close to deflate's limit, so a size check that is slightly
  // too strict fails here.
  const Bitmap uniform = SolidBitmap(2000, 2000, 0x00000000u);
  const Bytes packed = EncodeImage(uniform, ImageFormat::Png);
  const auto decoded = Decode(packed);
  ASSERT_NE(decoded, nullptr) << packed.size() << " bytes";
  EXPECT_EQ(*decoded, uniform);
}

class LosslessRoundTrip : public ::testing::TestWithParam<ImageFormat> {};

TEST_P(LosslessRoundTrip, KeepsEveryPixelAndReportsTheFormat) {
  // An odd width makes BMP rows need padding; the pattern has transparent pixels.
  for (const auto& [w, h] : {std::pair{3, 2}, std::pair{16, 16}, std::pair{1, 1}, std::pair{33, 7}}) {
    const Bitmap source = PatternBitmap(w, h);
    const Bytes bytes = EncodeImage(source, GetParam());
    EXPECT_EQ(Halvex::Tools::DetectImageFormat(bytes.data(), bytes.size()), GetParam());
    const auto decoded = Decode(bytes);
    ASSERT_NE(decoded, nullptr) << w << " x " << h;
    // This covers the colour under zero alpha too, so a codec that drops alpha or multiplies the
    // colours by it would fail.
    EXPECT_EQ(*decoded, source) << w << " x " << h;
    EXPECT_EQ(decoded->RawFormat(), GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, LosslessRoundTrip, ::testing::Values(ImageFormat::Png, ImageFormat::Bmp),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST(ImageCodec, JpegKeepsColoursCloselyAndIsOpaque) {
  // Neither 17 nor 9 is a multiple of 8, so the blocks at the right and bottom edges are only
  // partly filled.
  const Bitmap source = SolidBitmap(17, 9, 0x80336699u);  // alpha is not stored
  const auto decoded = Decode(EncodeImage(source, ImageFormat::Jpeg));
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->Size(), source.Size());
  EXPECT_EQ(decoded->RawFormat(), ImageFormat::Jpeg);
  for (uint32_t p : decoded->Pixels()) {
    // The stored alpha of 0x80 must come back as 0xFF, with the colours near their original values
    // and not blended with a background.
    ASSERT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x33, 3);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x66, 3);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x99, 3);
  }
}

TEST(ImageCodec, MemoryBitmapsAreWrittenAsPng) {
  const Bytes bytes = EncodeImage(PatternBitmap(4, 4), ImageFormat::MemoryBmp);
  EXPECT_EQ(Halvex::Tools::DetectImageFormat(bytes.data(), bytes.size()), ImageFormat::Png);
}

TEST(ImageCodec, EncodingNothingIsRefused) {
  // A default bitmap and one with a zero side both count as nothing, and the answer is an
  // exception and not an empty byte vector.
  EXPECT_THROW(EncodeImage(Bitmap(), ImageFormat::Png), std::invalid_argument);
  EXPECT_THROW(EncodeImage(Bitmap(0, 5), ImageFormat::Jpeg), std::invalid_argument);
}

struct BadInput {
  std::string name;
  Bytes bytes;
  // Lets GoogleTest print a failing case by its name instead of dumping its bytes.
  friend std::ostream& operator<<(std::ostream& out, const BadInput& c) { return out << c.name; }
};

std::vector<BadInput> BadInputs() {
  std::vector<BadInput> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"text", Bytes{'<', '?', 'x', 'm', 'l', '>'}});
  cases.push_back({"png signature only", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}});
  cases.push_back({"jpeg marker only", Bytes{0xFF, 0xD8, 0xFF}});
  cases.push_back({"bmp magic only", Bytes{'B', 'M'}});
  for (ImageFormat format : {ImageFormat::Png, ImageFormat::Jpeg, ImageFormat::Bmp}) {
    const Bytes whole = EncodeImage(PatternBitmap(40, 30), format);
    // Twenty bytes end a PNG between its width and its height. Dropping the last twenty takes the
    // whole 12-byte end chunk and eight bytes before it. The subtraction needs a file of at least
    // 20 bytes, which a 40 x 30 image gives in each format.
    for (size_t keep : {size_t{20}, whole.size() / 2, whole.size() - 20}) {
      cases.push_back({std::string(Name(format)) + " cut to " + std::to_string(keep),
                       Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep))});
    }
    Bytes damaged = whole;
    // XOR with a nonzero value changes each byte of the middle third, leaving the header and the
    // end as they were.
    for (size_t i = whole.size() / 3; i < whole.size() * 2 / 3; ++i) damaged[i] ^= 0x5A;
    // BMP is left out because its middle third is plain pixels without a checksum: the damaged
    // file is still a valid image with other colours.
    if (format != ImageFormat::Bmp) cases.push_back({std::string(Name(format)) + " damaged", damaged});
  }
  // Headers that claim far more pixels than the data holds or the cap allows.
  cases.push_back({"png 100000 x 100000", PngClaiming(100000, 100000)});
  // At four bytes per pixel this row is longer than 32 bits can count, so the size has to be
  // checked before such a product is used.
  cases.push_back({"png 2^31-1 wide", PngClaiming(0x7FFFFFFFu, 1)});
  // The product, 4,225,000,000, still fits in an unsigned 32-bit number but not in a signed one.
  cases.push_back({"jpeg 65000 x 65000", JpegClaiming(65000, 65000)});
  cases.push_back({"jpeg 0 wide", JpegClaiming(0, 8)});
  cases.push_back({"bmp 30000 x 30000", BmpClaiming(30000, 30000)});
  // A negative BMP height means rows stored top down, but a negative width has no meaning.
  cases.push_back({"bmp negative width", BmpClaiming(-5, 2)});
  cases.push_back({"bmp 2^31-1 high", BmpClaiming(1, 0x7FFFFFFF)});
  return cases;
}

class RefusedInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RefusedInput, DecodesToNull) { EXPECT_EQ(Decode(GetParam().bytes), nullptr); }

INSTANTIATE_TEST_SUITE_P(Table, RefusedInput, ::testing::ValuesIn(BadInputs()), [](const auto& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so "png 2^31-1 wide" becomes
  // png_2_31_1_wide. Names must still differ after this. The cast is needed because isalnum is
  // undefined for negative char values.
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST(ImageCodec, LongThinImagesWithinTheCapDecode) {
  // The cap is on the pixel count, not on either side alone.
  for (const auto& [w, h] : {std::pair{20000, 1}, std::pair{1, 20000}}) {
    for (ImageFormat format : {ImageFormat::Png, ImageFormat::Bmp, ImageFormat::Jpeg}) {
      const auto decoded = Decode(EncodeImage(SolidBitmap(w, h, 0xFF000000u), format));
      ASSERT_NE(decoded, nullptr) << Name(format) << " " << w << " x " << h;
      EXPECT_EQ(decoded->Size(), (Halvex::Tools::Size{w, h}));
    }
  }
}

TEST(ImageCodec, FilesRoundTripAndMissingFilesGiveNull) {
  Halvex::Testing::TempDir dir;
  const Bitmap source = PatternBitmap(5, 4);
  const std::string path = dir.File("a.png");
  Halvex::Tools::EncodeImageFile(source, ImageFormat::Png, path);
  const auto decoded = Halvex::Tools::DecodeImageFile(path);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(*decoded, source);
  const std::string named = dir.File("\xC3\x84rger \xE5\x9B\xB3.png");  // UTF-8 file names
  Halvex::Tools::EncodeImageFile(source, ImageFormat::Png, named);
  ASSERT_NE(Halvex::Tools::DecodeImageFile(named), nullptr);
  EXPECT_EQ(*Halvex::Tools::DecodeImageFile(named), source);
  EXPECT_EQ(Halvex::Tools::DecodeImageFile(dir.File("missing.png")), nullptr);
  EXPECT_EQ(Halvex::Tools::DecodeImageFile(dir.Path()), nullptr);  // a folder
  EXPECT_EQ(Halvex::Tools::DecodeImageFile(dir.Write("empty.png", "")), nullptr);
  // Writing does not create missing folders; it throws, where reading a missing file returns null.
  EXPECT_THROW(Halvex::Tools::EncodeImageFile(source, ImageFormat::Png, dir.Path() + "no/such/folder/x.png"),
               std::system_error);
}

TEST(ImageCodec, TheFormatIsToldByContentNotByName) {
  Halvex::Testing::TempDir dir;
  const std::string path = dir.File("looks-like.bmp");
  Halvex::Tools::EncodeImageFile(PatternBitmap(3, 3), ImageFormat::Png, path);
  const auto decoded = Halvex::Tools::DecodeImageFile(path);
  ASSERT_NE(decoded, nullptr);
  // DecodeImageFile goes by the bytes alone, whereas CreateImage reports PNG for a BMP file named
  // .bmp.
  EXPECT_EQ(decoded->RawFormat(), ImageFormat::Png);
}

}  // namespace
