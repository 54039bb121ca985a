#include "application/platform/BitmapStretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "halvex/os/ThreadExit.h"

namespace Halvex::Application::Detail {
namespace {

// Vectors of four lanes: the four channels of one pixel where the taps of a row are summed
// (one load a tap), one channel of four pixels elsewhere. Every lane sees exactly the
// single-precision operations a pixel-by-pixel, channel-by-channel loop would do, in the same
// order, so the results are the same to the bit.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));
using UInt4 = uint32_t __attribute__((vector_size(16)));

// For each target position along one axis (rounded up to a multiple of four), the source
// positions it draws from: perPosition taps of index and weight each. Positions with fewer
// taps are padded with weight 0 (at an index of their own), which adds exactly nothing, so
// that the loops over taps have a fixed length and no branches.
struct AxisTaps {
  int32_t perPosition = 0;
  std::vector<int32_t> index;
  std::vector<float> weight;
};

AxisTaps MakeTaps(int32_t sourceLength, int32_t targetLength) {
  // First the taps of each position, then padded to the longest list.
  std::vector<int32_t> first;
  std::vector<int32_t> index;
  std::vector<float> weight;
  first.reserve(static_cast<size_t>(targetLength) + 1);
  const double step = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
  auto add = [&](int32_t source, double w) {
    index.push_back(source);
    weight.push_back(static_cast<float>(w));
  };
  for (int32_t i = 0; i < targetLength; ++i) {
    first.push_back(static_cast<int32_t>(index.size()));
    if (targetLength == sourceLength) {
      add(i, 1.0);
    } else if (targetLength < sourceLength) {
      // The target pixel covers [from, to) of the source; each source pixel counts by how
      // much of it lies inside.
      const double from = i * step;
      const double to = (i + 1) * step;
      const auto firstSource = static_cast<int32_t>(std::floor(from));
      const auto last = std::min(static_cast<int32_t>(std::ceil(to)), sourceLength);
      for (int32_t s = firstSource; s < last; ++s) {
        const double overlap = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
        if (overlap > 0) add(s, overlap / step);
      }
    } else {
      const double centre = std::clamp((i + 0.5) * step - 0.5, 0.0, sourceLength - 1.0);
      const auto s0 = static_cast<int32_t>(std::floor(centre));
      const int32_t s1 = std::min(s0 + 1, sourceLength - 1);
      const double t = centre - s0;
      add(s0, 1.0 - t);
      if (t > 0 && s1 != s0) add(s1, t);
    }
  }
  first.push_back(static_cast<int32_t>(index.size()));

  AxisTaps taps;
  for (size_t i = 0; i + 1 < first.size(); ++i) taps.perPosition = std::max(taps.perPosition, first[i + 1] - first[i]);
  const auto per = static_cast<size_t>(taps.perPosition);
  // Whole groups of four positions: those past the end take source position 0 with weight 0
  // and so come out as 0.
  const size_t positions = (static_cast<size_t>(targetLength) + 3) / 4 * 4;
  taps.index.assign(positions * per, 0);
  taps.weight.assign(positions * per, 0.0f);
  for (size_t i = 0; i + 1 < first.size(); ++i) {
    const auto begin = static_cast<size_t>(first[i]);
    const auto count = static_cast<size_t>(first[i + 1] - first[i]);
    for (size_t t = 0; t < per; ++t) {
      // Every position has at least one tap; padding repeats it with weight 0.
      taps.index[i * per + t] = index[begin + std::min(t, count - 1)];
      if (t < count) taps.weight[i * per + t] = weight[begin + t];
    }
  }
  return taps;
}

// What a thread keeps between stretches: the taps of the last few size pairs it stretched (a
// store of icons stretches hundreds of images from one size to another, and the taps depend on
// the sizes alone) and one working area for icon-sized images. Made on the thread's first
// stretch and freed as it ends through OS::AtThreadExit: a thread_local with a destructor runs
// on freed storage under MinGW.
struct CachedTaps {
  int32_t source = 0;
  int32_t target = 0;
  std::shared_ptr<const AxisTaps> taps;
};
constexpr size_t KeptTaps = 8;
constexpr size_t ReusedVectors = 16 * 1024;  // 256 KiB

struct ThreadStretchState {
  std::array<CachedTaps, KeptTaps> cache;
  size_t next = 0;
  std::unique_ptr<Float4[]> reused;
};

thread_local ThreadStretchState* threadStretchState = nullptr;

void ReleaseThreadStretchState(void* state) {
  threadStretchState = nullptr;
  delete static_cast<ThreadStretchState*>(state);
}

ThreadStretchState& ThisThreadStretchState() {
  if (threadStretchState == nullptr) {
    threadStretchState = new ThreadStretchState;
    OS::AtThreadExit(ReleaseThreadStretchState, threadStretchState);
  }
  return *threadStretchState;
}

std::shared_ptr<const AxisTaps> TapsFor(int32_t sourceLength, int32_t targetLength) {
  ThreadStretchState& state = ThisThreadStretchState();
  for (const CachedTaps& cached : state.cache)
    if (cached.taps && cached.source == sourceLength && cached.target == targetLength) return cached.taps;
  CachedTaps& slot = state.cache[state.next];
  state.next = (state.next + 1) % KeptTaps;
  slot = CachedTaps{sourceLength, targetLength, std::make_shared<const AxisTaps>(MakeTaps(sourceLength, targetLength))};
  return slot.taps;
}

// Four vectors of four lanes turned over: lane j of vector i becomes lane i of vector j.
void Transpose(Float4& v0, Float4& v1, Float4& v2, Float4& v3) {
  const Float4 t0 = __builtin_shufflevector(v0, v1, 0, 4, 1, 5);
  const Float4 t1 = __builtin_shufflevector(v0, v1, 2, 6, 3, 7);
  const Float4 t2 = __builtin_shufflevector(v2, v3, 0, 4, 1, 5);
  const Float4 t3 = __builtin_shufflevector(v2, v3, 2, 6, 3, 7);
  v0 = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
  v1 = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
  v2 = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
  v3 = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// Four pixels 0xAARRGGBB as four values each (alpha, then red, green and blue premultiplied
// by it), one vector a pixel.
void Premultiply4(const uint32_t* in, Float4* out) {
  UInt4 p;
  std::memcpy(&p, in, sizeof p);
  Float4 a = __builtin_convertvector(__builtin_convertvector(p >> 24, Int4), Float4);
  Float4 r = __builtin_convertvector(__builtin_convertvector((p >> 16) & 0xFF, Int4), Float4);
  Float4 g = __builtin_convertvector(__builtin_convertvector((p >> 8) & 0xFF, Int4), Float4);
  Float4 b = __builtin_convertvector(__builtin_convertvector(p & 0xFF, Int4), Float4);
  const Float4 k = a / 255.0f;
  r *= k;
  g *= k;
  b *= k;
  Transpose(a, r, g, b);
  out[0] = a;
  out[1] = r;
  out[2] = g;
  out[3] = b;
}

// Each lane rounded to the nearest byte: values are never negative (no weight is), and one
// just over 255 is 255 (capped before the conversion, which truncates).
UInt4 Byte(Float4 value) {
  const Float4 rounded = value + 0.5f;
  const Float4 cap = Float4{0, 0, 0, 0} + 255.0f;
  return __builtin_convertvector(__builtin_convertvector(rounded < cap ? rounded : cap, Int4), UInt4);
}

// Four pixels from their values by channel, back to 0xAARRGGBB in straight alpha; a pixel
// whose alpha rounds to 0 is transparent black. Where alpha is exactly 0 it divides by 1
// instead, so that no lane divides by nothing (its result is dropped anyway).
UInt4 Straight4(Float4 a, Float4 r, Float4 g, Float4 b) {
  const Int4 transparent = a == 0.0f;  // -1 in those lanes
  const Float4 k = 255.0f / (a - __builtin_convertvector(transparent, Float4));
  const UInt4 alpha = Byte(a);
  const UInt4 argb = (alpha << 24) | (Byte(r * k) << 16) | (Byte(g * k) << 8) | Byte(b * k);
  return argb & ~__builtin_convertvector(alpha == 0u, UInt4);
}

// One source row resampled along x: each target pixel is the sum over its taps of
// line[index] * weight, taken in tap order, one vector a pixel; stored by channel, four
// pixels a vector (planes of alpha, red, green and blue, chunks vectors each; the lanes past
// the width are 0). Taps is the tap count when the compiler may unroll it, 0 for any other.
template <int Taps>
void StretchRow(const Float4* line, const AxisTaps& columns, size_t chunks, Float4* out) {
  const size_t per = Taps > 0 ? static_cast<size_t>(Taps) : static_cast<size_t>(columns.perPosition);
  const int32_t* index = columns.index.data();
  const float* weight = columns.weight.data();
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    Float4 pixel[4];
    for (size_t lane = 0; lane < 4; ++lane) {
      Float4 sum = line[index[0]] * weight[0];
      for (size_t t = 1; t < per; ++t) sum += line[index[t]] * weight[t];
      pixel[lane] = sum;
      index += per;
      weight += per;
    }
    Transpose(pixel[0], pixel[1], pixel[2], pixel[3]);
    for (size_t channel = 0; channel < 4; ++channel) out[channel * chunks + chunk] = pixel[channel];
  }
}

// One target row from the rows of the horizontal pass: the same sums along y, channel by
// channel four pixels at a time, then back to straight alpha.
template <int Taps>
void StretchColumn(const Float4* horizontal, const int32_t* index, const float* weight, int32_t perPosition,
                   size_t width, size_t chunks, uint32_t* out) {
  const size_t per = Taps > 0 ? static_cast<size_t>(Taps) : static_cast<size_t>(perPosition);
  const size_t rowVectors = 4 * chunks;
  for (size_t chunk = 0; chunk < chunks; ++chunk) {
    Float4 sums[4];
    for (size_t channel = 0; channel < 4; ++channel) {
      const Float4* at = horizontal + channel * chunks + chunk;
      Float4 sum = at[static_cast<size_t>(index[0]) * rowVectors] * weight[0];
      for (size_t t = 1; t < per; ++t) sum += at[static_cast<size_t>(index[t]) * rowVectors] * weight[t];
      sums[channel] = sum;
    }
    const UInt4 argb = Straight4(sums[0], sums[1], sums[2], sums[3]);
    if (chunk * 4 + 4 <= width) {
      std::memcpy(out + chunk * 4, &argb, sizeof argb);
    } else {
      for (size_t lane = 0; chunk * 4 + lane < width; ++lane) out[chunk * 4 + lane] = argb[lane];
    }
  }
}

template <int Taps>
void StretchRows(const Float4* premultiplied, int32_t sourceWidth, int32_t sourceHeight, const AxisTaps& columns,
                 size_t chunks, Float4* horizontal) {
  for (size_t y = 0; y < static_cast<size_t>(sourceHeight); ++y)
    StretchRow<Taps>(premultiplied + y * static_cast<size_t>(sourceWidth), columns, chunks, horizontal + y * 4 * chunks);
}

template <int Taps>
void StretchColumns(const Float4* horizontal, const AxisTaps& rows, size_t width, size_t chunks, int32_t height,
                    uint32_t* out) {
  const auto per = static_cast<size_t>(rows.perPosition);
  for (size_t y = 0; y < static_cast<size_t>(height); ++y, out += width)
    StretchColumn<Taps>(horizontal, rows.index.data() + y * per, rows.weight.data() + y * per, rows.perPosition, width,
                        chunks, out);
}

}  // namespace

Tools::Bitmap StretchBitmap(const Tools::Bitmap& source, int32_t width, int32_t height) {
  if (width == source.Width() && height == source.Height()) return source;
  Tools::Bitmap target(width, height);
  if (source.IsEmpty() || target.IsEmpty()) return target;

  const int32_t sw = source.Width();
  const int32_t sh = source.Height();
  const std::shared_ptr<const AxisTaps> columnTaps = TapsFor(sw, width);
  const std::shared_ptr<const AxisTaps> rowTaps = TapsFor(sh, height);
  const AxisTaps& columns = *columnTaps;
  const AxisTaps& rows = *rowTaps;

  // One working area: the source premultiplied (a vector a pixel, rounded up to whole groups
  // of four), then the source rows at the target width (four planes of chunks vectors each).
  // Every value is written before it is read, so the area is not cleared; icon-sized areas
  // reuse one buffer of the thread instead of an allocation per image.
  const size_t count = source.Pixels().size();
  const size_t groups = (count + 3) / 4;
  const size_t tw = static_cast<size_t>(width);
  const size_t chunks = (tw + 3) / 4;
  const size_t vectors = groups * 4 + static_cast<size_t>(sh) * 4 * chunks;
  std::unique_ptr<Float4[]> own;
  Float4* area;
  if (vectors <= ReusedVectors) {
    std::unique_ptr<Float4[]>& reused = ThisThreadStretchState().reused;
    if (!reused) reused = std::make_unique_for_overwrite<Float4[]>(ReusedVectors);
    area = reused.get();
  } else {
    own = std::make_unique_for_overwrite<Float4[]>(vectors);
    area = own.get();
  }
  Float4* premultiplied = area;
  Float4* horizontal = premultiplied + groups * 4;

  const uint32_t* in = source.Pixels().data();
  for (size_t group = 0; group < count / 4; ++group) Premultiply4(in + group * 4, premultiplied + group * 4);
  if (count % 4 != 0) {
    uint32_t last[4] = {0, 0, 0, 0};
    std::memcpy(last, in + count / 4 * 4, count % 4 * sizeof(uint32_t));
    Premultiply4(last, premultiplied + count / 4 * 4);
  }

  // Rows first (source height x target width), then columns. Growing takes at most two taps a
  // position and an axis kept one; shrinking to no less than half the length three.
  switch (columns.perPosition) {
    case 1: StretchRows<1>(premultiplied, sw, sh, columns, chunks, horizontal); break;
    case 2: StretchRows<2>(premultiplied, sw, sh, columns, chunks, horizontal); break;
    case 3: StretchRows<3>(premultiplied, sw, sh, columns, chunks, horizontal); break;
    default: StretchRows<0>(premultiplied, sw, sh, columns, chunks, horizontal); break;
  }
  uint32_t* out = target.Pixels().data();
  switch (rows.perPosition) {
    case 1: StretchColumns<1>(horizontal, rows, tw, chunks, height, out); break;
    case 2: StretchColumns<2>(horizontal, rows, tw, chunks, height, out); break;
    case 3: StretchColumns<3>(horizontal, rows, tw, chunks, height, out); break;
    default: StretchColumns<0>(horizontal, rows, tw, chunks, height, out); break;
  }
  return target;
}

}  // namespace Halvex::Application::Detail
