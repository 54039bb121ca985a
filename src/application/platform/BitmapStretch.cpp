#include "application/platform/BitmapStretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Halvex::Application::Detail {
namespace {

struct Tap {
  int32_t index = 0;
  double weight = 0;
};

using Channels = std::array<double, 4>;  // alpha, premultiplied red, green, blue

// For each target position along one axis, the source positions it draws from.
std::vector<std::vector<Tap>> AxisTaps(int32_t sourceLength, int32_t targetLength) {
  std::vector<std::vector<Tap>> taps(static_cast<size_t>(targetLength));
  const double step = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
  for (int32_t i = 0; i < targetLength; ++i) {
    auto& list = taps[static_cast<size_t>(i)];
    if (targetLength == sourceLength) {
      list.push_back({i, 1.0});
    } else if (targetLength < sourceLength) {
      // The target pixel covers [from, to) of the source; each source pixel counts by how
      // much of it lies inside.
      const double from = i * step;
      const double to = (i + 1) * step;
      const auto first = static_cast<int32_t>(std::floor(from));
      const auto last = std::min(static_cast<int32_t>(std::ceil(to)), sourceLength);
      for (int32_t s = first; s < last; ++s) {
        const double overlap = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
        if (overlap > 0) list.push_back({s, overlap / step});
      }
    } else {
      const double centre = std::clamp((i + 0.5) * step - 0.5, 0.0, sourceLength - 1.0);
      const auto s0 = static_cast<int32_t>(std::floor(centre));
      const int32_t s1 = std::min(s0 + 1, sourceLength - 1);
      const double t = centre - s0;
      list.push_back({s0, 1.0 - t});
      if (t > 0 && s1 != s0) list.push_back({s1, t});
    }
  }
  return taps;
}

Channels Premultiplied(uint32_t argb) {
  const double a = static_cast<double>(argb >> 24);
  const double k = a / 255.0;
  return {a, ((argb >> 16) & 0xFF) * k, ((argb >> 8) & 0xFF) * k, (argb & 0xFF) * k};
}

uint32_t ToByte(double value) { return static_cast<uint32_t>(std::clamp(std::lround(value), 0L, 255L)); }

uint32_t Straight(const Channels& c) {
  const uint32_t a = ToByte(c[0]);
  if (a == 0) return 0;
  const double k = 255.0 / c[0];
  return (a << 24) | (ToByte(c[1] * k) << 16) | (ToByte(c[2] * k) << 8) | ToByte(c[3] * k);
}

}  // namespace

Tools::Bitmap StretchBitmap(const Tools::Bitmap& source, int32_t width, int32_t height) {
  if (width == source.Width() && height == source.Height()) return source;
  Tools::Bitmap target(width, height);
  if (source.IsEmpty() || target.IsEmpty()) return target;

  const int32_t sw = source.Width();
  const int32_t sh = source.Height();
  const auto columns = AxisTaps(sw, width);
  const auto rows = AxisTaps(sh, height);

  std::vector<Channels> premultiplied(source.Pixels().size());
  std::transform(source.Pixels().begin(), source.Pixels().end(), premultiplied.begin(), Premultiplied);

  // Rows first (source height x target width), then columns.
  std::vector<Channels> horizontal(static_cast<size_t>(sh) * static_cast<size_t>(width));
  for (int32_t y = 0; y < sh; ++y) {
    const Channels* line = &premultiplied[static_cast<size_t>(y) * static_cast<size_t>(sw)];
    Channels* out = &horizontal[static_cast<size_t>(y) * static_cast<size_t>(width)];
    for (int32_t x = 0; x < width; ++x) {
      Channels sum{};
      for (const Tap& tap : columns[static_cast<size_t>(x)])
        for (size_t c = 0; c < 4; ++c) sum[c] += line[tap.index][c] * tap.weight;
      out[x] = sum;
    }
  }

  auto& pixels = target.Pixels();
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      Channels sum{};
      for (const Tap& tap : rows[static_cast<size_t>(y)]) {
        const Channels& in = horizontal[static_cast<size_t>(tap.index) * static_cast<size_t>(width) +
                                        static_cast<size_t>(x)];
        for (size_t c = 0; c < 4; ++c) sum[c] += in[c] * tap.weight;
      }
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Straight(sum);
    }
  }
  return target;
}

}  // namespace Halvex::Application::Detail
