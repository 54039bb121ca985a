/*
 * Checks the size and the pixels of scaled bitmaps. DpiHelper::Scale derives the target size from
 * two resolutions, while StretchBitmap takes it directly, for targets that one ratio on both sides
 * could not give. Image builds a source from rows of ARGB values and Row reads a result back for
 * comparison. The expected pixels follow one rule per axis: shrinking averages by covered area and
 * growing interpolates linearly, with colours weighted by their alpha.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "application/platform/BitmapStretch.h"
#include "halvex/application/platform/DpiHelper.h"
#include "halvex/tools/drawing/Bitmap.h"

namespace {

using Halvex::Application::DpiHelper;
using Halvex::Tools::Bitmap;
using Halvex::Tools::Color;
using Halvex::Tools::Size;

constexpr uint32_t kRed = 0xFFFF0000u;

uint32_t Grey(uint8_t level) { return Color::FromRgb(level, level, level).Argb; }

// A bitmap from rows of ARGB values.
Bitmap Image(const std::vector<std::vector<uint32_t>>& rows) {
  // The width comes from the first row, so there must be at least one row and the others must be
  // just as long.
  Bitmap image(static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x)
      image.SetPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), Color{rows[y][x]});
  return image;
}

std::vector<uint32_t> Row(const Bitmap& image, int32_t y) {
  std::vector<uint32_t> row;
  for (int32_t x = 0; x < image.Width(); ++x) row.push_back(image.GetPixel(x, y).Argb);
  return row;
}

struct SizeCase {
  Size source;
  uint32_t before;
  uint32_t after;
  Size expected;
  friend std::ostream& operator<<(std::ostream& out, const SizeCase& c) {
    return out << c.source.Width << " x " << c.source.Height << " from " << c.before << " to " << c.after << " dpi";
  }
};

class ImageScaleSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ImageScaleSize, RoundsEachSideHalfToEven) {
  const SizeCase c = GetParam();
  const Bitmap source(c.source.Width, c.source.Height);
  const Bitmap scaled = DpiHelper::Scale(c.before, c.after, source);
  EXPECT_EQ(scaled.Size(), c.expected);
  // The pixel buffer has to agree with the reported size, down to no pixels at all for 5 x 0.
  EXPECT_EQ(scaled.Pixels().size(), static_cast<size_t>(c.expected.Width) * static_cast<size_t>(c.expected.Height));
}

INSTANTIATE_TEST_SUITE_P(Table, ImageScaleSize,
                         ::testing::Values(SizeCase{{16, 16}, 96, 144, {24, 24}},
                                           SizeCase{{15, 15}, 96, 144, {22, 22}},  // 22.5 -> 22
                                           SizeCase{{3, 5}, 96, 120, {4, 6}},      // 3.75, 6.25
                                           SizeCase{{24, 23}, 144, 96, {16, 15}},
                                           SizeCase{{32, 16}, 96, 96, {32, 16}},
                                           SizeCase{{10, 1}, 96, 48, {5, 0}},      // 0.5 -> 0
                                           SizeCase{{0, 0}, 96, 144, {0, 0}}));

TEST(ImageScale, LeavesTheSourceAlone) {
  const Bitmap source = Image({{kRed, 0}, {Grey(7), 0x80FFFFFFu}});
  const Bitmap before = source;
  const Bitmap scaled = DpiHelper::Scale(96, 144, source);
  // The copy was taken before scaling, so a change to the source would show here.
  EXPECT_EQ(source, before);
  EXPECT_EQ(scaled.Size(), (Size{3, 3}));
}

TEST(ImageScale, SameSizeIsAnExactCopy) {
  // Colour under full transparency included, which resampling would drop.
  const Bitmap source = Image({{kRed, 0x00123456u}, {0x7F102030u, Grey(200)}});
  EXPECT_EQ(DpiHelper::Scale(120, 120, source), source);
}

// The weights for each target pixel must add up to one, and weighting by alpha must be undone
// without loss, or the half-transparent colour would drift. The 7 x 5 source gives uneven ratios:
// 4 x 2 at 48 dpi and 18 x 13 at 250 dpi.
TEST(ImageScale, UniformColourStaysUniform) {
  const uint32_t colour = 0xC0336699u;
  Bitmap source(7, 5);
  for (auto& p : source.Pixels()) p = colour;
  for (uint32_t after : {48u, 72u, 120u, 144u, 192u, 250u}) {
    const Bitmap scaled = DpiHelper::Scale(96, after, source);
    for (uint32_t p : scaled.Pixels()) ASSERT_EQ(p, colour) << "at " << after << " dpi";
  }
}

// Halving makes each target pixel the mean of a 2 x 2 block: (0 + 255 + 255 + 0) / 4 = 127.5 and
// (10 + 20 + 30 + 40) / 4 = 25.
TEST(ImageScale, ShrinkingAveragesTheCoveredArea) {
  const Bitmap source = Image({{Grey(0), Grey(255), kRed, kRed},
                               {Grey(255), Grey(0), kRed, kRed},
                               {Grey(10), Grey(20), 0, 0},
                               {Grey(30), Grey(40), 0, 0}});
  const Bitmap scaled = DpiHelper::Scale(192, 96, source);
  ASSERT_EQ(scaled.Size(), (Size{2, 2}));
  EXPECT_EQ(Row(scaled, 0), (std::vector<uint32_t>{Grey(128), kRed}));  // 127.5 -> 128
  EXPECT_EQ(Row(scaled, 1), (std::vector<uint32_t>{Grey(25), 0u}));
}

TEST(ImageScale, ShrinkingByAFractionWeighsPartlyCoveredPixels) {
  // Three pixels into two: each target covers one and a half source pixels.
  const Bitmap scaled = Halvex::Application::Detail::StretchBitmap(Image({{Grey(0), Grey(90), Grey(180)}}), 2, 1);
  // The middle pixel counts half on each side: (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) / 1.5 =
  // 150.
  EXPECT_EQ(Row(scaled, 0), (std::vector<uint32_t>{Grey(30), Grey(150)}));
}

TEST(ImageScale, GrowingInterpolatesBetweenPixelCentres) {
  const Bitmap scaled = DpiHelper::Scale(96, 192, Image({{Grey(0), Grey(255)}}));
  ASSERT_EQ(scaled.Size(), (Size{4, 2}));
  // Centres at -0.25 (clamped), 0.25, 0.75 and 1.25 (clamped) of the source.
  const std::vector<uint32_t> expected{Grey(0), Grey(64), Grey(191), Grey(255)};
  // Between the centres the blend is linear: 255 * 0.25 = 63.75 gives 64 and 255 * 0.75 = 191.25
  // gives 191. The single source row has no neighbour to blend with, so both target rows are
  // alike.
  EXPECT_EQ(Row(scaled, 0), expected);
  EXPECT_EQ(Row(scaled, 1), expected);
}

// Colour is weighted by alpha, so the black stored in a fully transparent pixel adds nothing. A
// plain mean of the four channels would give a dark 0x80800000 instead of 0x80FF0000.
TEST(ImageScale, TransparentNeighboursDoNotDarkenTheColour) {
  const Bitmap source = Image({{kRed, 0x00000000u}});
  const Bitmap shrunk = Halvex::Application::Detail::StretchBitmap(source, 1, 1);
  EXPECT_EQ(shrunk.GetPixel(0, 0).Argb, 0x80FF0000u);  // half covered, still pure red

  const Bitmap grown = Halvex::Application::Detail::StretchBitmap(source, 4, 1);
  // Only alpha fades: 255 * 0.75 gives 191 (0xBF) and 255 * 0.25 gives 64 (0x40).
  EXPECT_EQ(Row(grown, 0), (std::vector<uint32_t>{kRed, 0xBFFF0000u, 0x40FF0000u, 0u}));
}

TEST(ImageScale, AxesAreResampledIndependently) {
  // Two rows into one (average), two columns into four (interpolation).
  const Bitmap source = Image({{Grey(0), Grey(200)}, {Grey(100), Grey(100)}});
  const Bitmap scaled = Halvex::Application::Detail::StretchBitmap(source, 4, 1);
  // The column means are (0 + 100) / 2 = 50 and (200 + 100) / 2 = 150. Between them the four
  // target centres take 50, 50 + 25, 50 + 75 and 150.
  EXPECT_EQ(Row(scaled, 0), (std::vector<uint32_t>{Grey(50), Grey(75), Grey(125), Grey(150)}));
}

// One side of 0 is enough to make the target empty. A source without pixels still gives a target
// of the size asked for, filled with 0.
TEST(ImageScale, EmptyTargetOrSourceGivesTransparentPixels) {
  EXPECT_TRUE(Halvex::Application::Detail::StretchBitmap(Image({{kRed}}), 0, 3).IsEmpty());
  const Bitmap fromNothing = Halvex::Application::Detail::StretchBitmap(Bitmap(0, 0), 2, 2);
  EXPECT_EQ(fromNothing.Size(), (Size{2, 2}));
  for (uint32_t p : fromNothing.Pixels()) EXPECT_EQ(p, 0u);
}

}  // namespace
