// Stretching one icon-sized bitmap, as the icon store does for every icon it loads at another
// display resolution: 16 to 20 pixels (120 DPI), 16 to 24 (144 DPI) and 32 down to 20.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "application/platform/BitmapStretch.h"
#include "halvex/tools/drawing/Bitmap.h"

namespace {

void BM_StretchIcon(benchmark::State& state) {
  const auto from = static_cast<int32_t>(state.range(0));
  const auto to = static_cast<int32_t>(state.range(1));
  // An opaque disc with a half-covered rim on a transparent ground.
  Halvex::Tools::Bitmap source(from, from);
  for (int32_t y = 0; y < from; ++y)
    for (int32_t x = 0; x < from; ++x) {
      const int32_t d = (2 * x - from) * (2 * x - from) + (2 * y - from) * (2 * y - from);
      const uint32_t alpha = d < from * from / 2 ? 255u : d < from * from ? 128u : 0u;
      source.SetPixel(x, y, Halvex::Tools::Color{(alpha << 24) | (static_cast<uint32_t>(x * 977 + y * 131) & 0xFFFFFFu)});
    }
  for (auto _ : state) benchmark::DoNotOptimize(Halvex::Application::Detail::StretchBitmap(source, to, to));
}
BENCHMARK(BM_StretchIcon)->Args({16, 20})->Args({16, 24})->Args({32, 20});

}  // namespace
