#include "application/platform/BitmapStretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "halvex/os/ThreadExit.h"

namespace Halvex::Application::Detail {
namespace {

// For each target position along one axis, the source positions it draws from: taps
// [first[i], first[i + 1]) of index and weight.
struct AxisTaps {
  std::vector<int32_t> first;
  std::vector<int32_t> index;
  std::vector<float> weight;
};

AxisTaps MakeTaps(int32_t sourceLength, int32_t targetLength) {
  AxisTaps taps;
  taps.first.reserve(static_cast<size_t>(targetLength) + 1);
  // At most two taps per position when growing, at most ceil(step) + 1 when shrinking.
  const size_t perPosition = targetLength >= sourceLength ? 2 : static_cast<size_t>(sourceLength / targetLength) + 2;
  taps.index.reserve(static_cast<size_t>(targetLength) * perPosition);
  taps.weight.reserve(static_cast<size_t>(targetLength) * perPosition);
  const double step = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
  auto add = [&](int32_t index, double weight) {
    taps.index.push_back(index);
    taps.weight.push_back(static_cast<float>(weight));
  };
  for (int32_t i = 0; i < targetLength; ++i) {
    taps.first.push_back(static_cast<int32_t>(taps.index.size()));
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
  taps.first.push_back(static_cast<int32_t>(taps.index.size()));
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
constexpr size_t ReusedValues = 64 * 1024;

struct ThreadStretchState {
  std::array<CachedTaps, KeptTaps> cache;
  size_t next = 0;
  std::unique_ptr<float[]> reused;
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

// Values are never negative: every weight is.
uint32_t ToByte(float value) { return value >= 254.5f ? 255u : static_cast<uint32_t>(value + 0.5f); }

uint32_t Straight(const float* c) {
  const uint32_t a = ToByte(c[0]);
  if (a == 0) return 0;
  const float k = 255.0f / c[0];
  return (a << 24) | (ToByte(c[1] * k) << 16) | (ToByte(c[2] * k) << 8) | ToByte(c[3] * k);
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

  // One allocation for the three working areas, four values per pixel (alpha, then red,
  // green and blue premultiplied): the source, the source rows at the target width, and the
  // target row being summed.
  const size_t tw = static_cast<size_t>(width);
  const size_t sourceValues = source.Pixels().size() * 4;
  const size_t horizontalValues = static_cast<size_t>(sh) * tw * 4;
  // Every value is written before it is read, so the area is not cleared; icon-sized areas
  // reuse one buffer of the thread instead of an allocation per image.
  const size_t values = sourceValues + horizontalValues + tw * 4;
  std::unique_ptr<float[]> own;
  float* area;
  if (values <= ReusedValues) {
    std::unique_ptr<float[]>& reused = ThisThreadStretchState().reused;
    if (!reused) reused = std::make_unique_for_overwrite<float[]>(ReusedValues);
    area = reused.get();
  } else {
    own = std::make_unique_for_overwrite<float[]>(values);
    area = own.get();
  }
  float* premultiplied = area;
  float* horizontal = premultiplied + sourceValues;
  float* sums = horizontal + horizontalValues;

  for (size_t i = 0; i < source.Pixels().size(); ++i) {
    const uint32_t argb = source.Pixels()[i];
    const auto a = static_cast<float>(argb >> 24);
    const float k = a / 255.0f;
    float* out = premultiplied + i * 4;
    out[0] = a;
    out[1] = static_cast<float>((argb >> 16) & 0xFF) * k;
    out[2] = static_cast<float>((argb >> 8) & 0xFF) * k;
    out[3] = static_cast<float>(argb & 0xFF) * k;
  }

  // Rows first (source height x target width), then columns.
  for (int32_t y = 0; y < sh; ++y) {
    const float* line = premultiplied + static_cast<size_t>(y) * static_cast<size_t>(sw) * 4;
    float* out = horizontal + static_cast<size_t>(y) * tw * 4;
    for (size_t x = 0; x < tw; ++x, out += 4) {
      float sum[4] = {0, 0, 0, 0};
      for (int32_t t = columns.first[x]; t < columns.first[x + 1]; ++t) {
        const float* in = line + static_cast<size_t>(columns.index[static_cast<size_t>(t)]) * 4;
        const float w = columns.weight[static_cast<size_t>(t)];
        for (size_t c = 0; c < 4; ++c) sum[c] += in[c] * w;
      }
      for (size_t c = 0; c < 4; ++c) out[c] = sum[c];
    }
  }

  uint32_t* out = target.Pixels().data();
  for (int32_t y = 0; y < height; ++y, out += tw) {
    std::fill(sums, sums + tw * 4, 0.0f);
    for (int32_t t = rows.first[static_cast<size_t>(y)]; t < rows.first[static_cast<size_t>(y) + 1]; ++t) {
      const float* in = horizontal + static_cast<size_t>(rows.index[static_cast<size_t>(t)]) * tw * 4;
      const float w = rows.weight[static_cast<size_t>(t)];
      for (size_t i = 0; i < tw * 4; ++i) sums[i] += in[i] * w;
    }
    for (size_t x = 0; x < tw; ++x) out[x] = Straight(sums + x * 4);
  }
  return target;
}

}  // namespace Halvex::Application::Detail
