// The stretch gives exactly the pixels of the plain separable filter it is built on (a box
// filter along a shrinking axis, linear interpolation along a growing one, premultiplied
// alpha, in single precision): the reference below is that filter written out as simply as
// possible, one tap at a time, and every stretch of the table must match it bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "application/platform/BitmapStretch.h"
#include "halvex/tools/drawing/Bitmap.h"

namespace {

using Halvex::Tools::Bitmap;

struct Tap {
  int32_t index;
  float weight;
};

// For each target position, the source positions it draws from and their weights.
std::vector<std::vector<Tap>> ReferenceTaps(int32_t sourceLength, int32_t targetLength) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(targetLength));
  const double step = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
  for (int32_t i = 0; i < targetLength; ++i) {
    auto& out = taps[static_cast<size_t>(i)];
    if (targetLength == sourceLength) {
      out.push_back({i, 1.0f});
    } else if (targetLength < sourceLength) {
      const double from = i * step;
      const double to = (i + 1) * step;
      const auto first = static_cast<int32_t>(std::floor(from));
      const auto last = std::min(static_cast<int32_t>(std::ceil(to)), sourceLength);
      for (int32_t s = first; s < last; ++s) {
        const double overlap = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
        if (overlap > 0) out.push_back({s, static_cast<float>(overlap / step)});
      }
    } else {
      const double centre = std::clamp((i + 0.5) * step - 0.5, 0.0, sourceLength - 1.0);
      const auto s0 = static_cast<int32_t>(std::floor(centre));
      const int32_t s1 = std::min(s0 + 1, sourceLength - 1);
      const double t = centre - s0;
      out.push_back({s0, static_cast<float>(1.0 - t)});
      if (t > 0 && s1 != s0) out.push_back({s1, static_cast<float>(t)});
    }
  }
  return taps;
}

uint32_t ToByte(float value) { return value >= 254.5f ? 255u : static_cast<uint32_t>(value + 0.5f); }

Bitmap ReferenceStretch(const Bitmap& source, int32_t width, int32_t height) {
  if (width == source.Width() && height == source.Height()) return source;
  Bitmap target(width, height);
  if (source.IsEmpty() || target.IsEmpty()) return target;
  struct Value {
    float c[4];
  };
  const int32_t sw = source.Width();
  const int32_t sh = source.Height();
  std::vector<Value> premultiplied;
  for (uint32_t argb : source.Pixels()) {
    const auto a = static_cast<float>(argb >> 24);
    const float k = a / 255.0f;
    premultiplied.push_back({{a, static_cast<float>((argb >> 16) & 0xFF) * k, static_cast<float>((argb >> 8) & 0xFF) * k,
                              static_cast<float>(argb & 0xFF) * k}});
  }
  const auto columns = ReferenceTaps(sw, width);
  const auto rows = ReferenceTaps(sh, height);
  std::vector<Value> horizontal;
  for (int32_t y = 0; y < sh; ++y)
    for (int32_t x = 0; x < width; ++x) {
      Value sum{{0, 0, 0, 0}};
      for (const Tap& tap : columns[static_cast<size_t>(x)])
        for (int c = 0; c < 4; ++c)
          sum.c[c] += premultiplied[static_cast<size_t>(y * sw + tap.index)].c[c] * tap.weight;
      horizontal.push_back(sum);
    }
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      Value sum{{0, 0, 0, 0}};
      for (const Tap& tap : rows[static_cast<size_t>(y)])
        for (int c = 0; c < 4; ++c) sum.c[c] += horizontal[static_cast<size_t>(tap.index * width + x)].c[c] * tap.weight;
      uint32_t argb = 0;
      const uint32_t a = ToByte(sum.c[0]);
      if (a != 0) {
        const float k = 255.0f / sum.c[0];
        argb = (a << 24) | (ToByte(sum.c[1] * k) << 16) | (ToByte(sum.c[2] * k) << 8) | ToByte(sum.c[3] * k);
      }
      target.SetPixel(x, y, Halvex::Tools::Color{argb});
    }
  return target;
}

// Icon-like pixels: opaque, fully transparent (with colour left in) and partly covered ones,
// the extremes of every channel among them, from a fixed generator.
Bitmap Pixels(int32_t width, int32_t height, uint32_t seed) {
  Bitmap image(width, height);
  uint32_t state = seed * 2654435761u + 1;
  for (uint32_t& p : image.Pixels()) {
    state = state * 1664525u + 1013904223u;
    const uint32_t kind = state >> 29;
    const uint32_t colour = (state * 2246822519u) >> 8;
    const uint32_t alpha = kind < 3 ? 255u : kind < 5 ? 0u : kind == 5 ? 1u + (state & 0xFE) : (state >> 16) & 0xFF;
    p = (alpha << 24) | (kind == 7 ? 0xFFFFFFu : colour);
  }
  return image;
}

struct StretchCase {
  int32_t sourceWidth, sourceHeight, width, height;
  friend std::ostream& operator<<(std::ostream& out, const StretchCase& c) {
    return out << c.sourceWidth << "x" << c.sourceHeight << " to " << c.width << "x" << c.height;
  }
};

class ImageScaleExact : public ::testing::TestWithParam<StretchCase> {};

TEST_P(ImageScaleExact, MatchesTheTapByTapFilter) {
  const StretchCase c = GetParam();
  for (uint32_t seed = 0; seed < 8; ++seed) {
    const Bitmap source = Pixels(c.sourceWidth, c.sourceHeight, seed);
    const Bitmap stretched = Halvex::Application::Detail::StretchBitmap(source, c.width, c.height);
    ASSERT_EQ(stretched.Size(), (Halvex::Tools::Size{c.width, c.height}));
    const Bitmap expected = ReferenceStretch(source, c.width, c.height);
    for (size_t i = 0; i < expected.Pixels().size(); ++i)
      ASSERT_EQ(stretched.Pixels()[i], expected.Pixels()[i])
          << "pixel " << i % static_cast<size_t>(c.width) << ", " << i / static_cast<size_t>(c.width) << " of seed " << seed;
  }
}

// The icon store's usual pairs (16 to 20 at 120 DPI, 24 and 32 at 144 and 192, 32 down to 20),
// shrinking by fractions and by large factors (many taps per position), growing by large
// factors, one axis kept, single rows and columns, and sizes that are no multiple of four.
INSTANTIATE_TEST_SUITE_P(Table, ImageScaleExact,
                         ::testing::Values(StretchCase{16, 16, 20, 20}, StretchCase{16, 16, 24, 24},
                                           StretchCase{16, 16, 32, 32}, StretchCase{32, 32, 20, 20},
                                           StretchCase{16, 16, 12, 12}, StretchCase{24, 24, 20, 20},
                                           StretchCase{3, 3, 2, 2}, StretchCase{100, 37, 7, 5},
                                           StretchCase{5, 3, 41, 29}, StretchCase{16, 16, 16, 20},
                                           StretchCase{16, 16, 20, 16}, StretchCase{1, 1, 9, 9},
                                           StretchCase{1, 9, 5, 3}, StretchCase{9, 1, 3, 5},
                                           StretchCase{48, 48, 20, 20}, StretchCase{17, 13, 23, 11},
                                           StretchCase{256, 256, 20, 20}, StretchCase{20, 20, 256, 256}));

}  // namespace
