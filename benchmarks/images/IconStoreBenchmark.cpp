// The icon store: a cached hit from one thread and from eight, and a cold load of 500
// distinct icons at 120 DPI (read, decoded, stretched from 16 to 20 pixels, cached) against
// decoding the same PNG files with libpng alone.
#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "halvex/application/files/Directories.h"
#include "halvex/application/images/Images.h"
#include "halvex/tools/drawing/ImageCodec.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Application::Images;

// Lays out a throwaway installation whose icons are generated in code, then times lookups through
// Images against it. One Installation object serves every benchmark here: whichever runs first
// builds it before its timed loop starts, and it is deleted at program exit. Its keys and files
// lists run in step, so entry i of both means the same picture. The hit benchmarks look their key
// up once before timing, while the cold one calls Images::Initialize again before each pass.
constexpr int kIcons = 500;

struct Installation {
  std::string root;
  std::vector<std::string> keys;
  std::vector<std::string> files;

  Installation() {
    root = (fs::temp_directory_path() / ("halvex-images-bench-" + std::to_string(::getpid()))).string() + "/";
    for (const char* folder : {"app/", "local/", "common/", "temp/"}) fs::create_directories(root + folder);
    Halvex::Application::Directories::Initialize(root + "app/", root + "local/", root + "common/", root + "temp/");
    // Folder(16) gives "16X16". The 24 and 32 folders stay empty, since pictures are written only
    // at size 16.
    for (int size : {16, 24, 32}) fs::create_directories(root + "app/Images/Icons/" + Folder(size));
    for (int i = 0; i < kIcons; ++i) {
      keys.push_back("Cmd.Icon" + std::to_string(i));
      // An icon-like picture: an opaque shape with soft edges on a transparent ground.
      Halvex::Tools::Bitmap image(16, 16);
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          // Squared distance from (8, 8): at y = 8, x = 3 gives 25 and is opaque, x = 2 gives 36
          // and is half transparent, x = 0 gives 64 and is clear.
          const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
          const uint32_t alpha = d < 36 ? 255u : d < 64 ? 128u : 0u;
          // Unsigned arithmetic wraps here without error, and the mask clears the top eight bits
          // so that alpha can be put there.
          const auto colour = static_cast<uint32_t>((i * 2654435761u) ^ static_cast<uint32_t>(x * 31 + y * 7)) & 0xFFFFFFu;
          image.SetPixel(x, y, Halvex::Tools::Color{(alpha << 24) | (alpha ? colour : 0)});
        }
      }
      files.push_back(root + "app/Images/Icons/16X16/" + keys.back() + ".png");
      Halvex::Tools::EncodeImageFile(image, Halvex::Tools::ImageFormat::Png, files.back());
    }
    Images::Initialize();
  }
  ~Installation() {
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  static std::string Folder(int size) { return std::to_string(size) + "X" + std::to_string(size); }
};

Installation& TheInstallation() {
  // Initialisation of a local static is thread-safe, so eight benchmark threads arriving together
  // wait for a single construction.
  static Installation installation;
  return installation;
}

void BM_CachedIconHit(benchmark::State& state) {
  Installation& installation = TheInstallation();
  // Each thread asks for its own icon, as several views drawing different commands would.
  const std::string& key = installation.keys[static_cast<size_t>(state.thread_index())];
  benchmark::DoNotOptimize(Images::GetIcon(120, 16, key));
  for (auto _ : state) benchmark::DoNotOptimize(Images::GetIcon(120, 16, key));
}
BENCHMARK(BM_CachedIconHit)->Threads(1)->Threads(8)->UseRealTime();

void BM_CachedIconHitSameKey(benchmark::State& state) {
  Installation& installation = TheInstallation();
  benchmark::DoNotOptimize(Images::GetIcon(120, 16, installation.keys[0]));
  for (auto _ : state) benchmark::DoNotOptimize(Images::GetIcon(120, 16, installation.keys[0]));
}
BENCHMARK(BM_CachedIconHitSameKey)->Threads(1)->Threads(8)->UseRealTime();

void BM_ColdLoad500IconsAt120Dpi(benchmark::State& state) {
  Installation& installation = TheInstallation();
  for (auto _ : state) {
    state.PauseTiming();
    // Runs with the clock stopped, so only the 500 lookups are measured.
    Images::Initialize();
    state.ResumeTiming();
    for (const std::string& key : installation.keys) benchmark::DoNotOptimize(Images::GetIcon(120, 16, key));
  }
  state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_ColdLoad500IconsAt120Dpi)->Unit(benchmark::kMillisecond);

void BM_Libpng500Files(benchmark::State& state) {
  Installation& installation = TheInstallation();
  std::vector<uint8_t> pixels;
  for (auto _ : state) {
    for (const std::string& file : installation.files) {
      png_image image{};
      image.version = PNG_IMAGE_VERSION;
      if (!png_image_begin_read_from_file(&image, file.c_str())) continue;
      // Set after the header is read, because that call fills in the image's own format, and
      // before PNG_IMAGE_SIZE, which depends on it: 16 x 16 x 4 = 1024 bytes.
      image.format = PNG_FORMAT_BGRA;
      pixels.resize(PNG_IMAGE_SIZE(image));
      png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
      benchmark::DoNotOptimize(pixels.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_Libpng500Files)->Unit(benchmark::kMillisecond);

// The same files through the library's own decoder: what the cold load adds to it is the
// store's (the lookup of the file, the stretch and the cache).
void BM_DecodeImageFile500Files(benchmark::State& state) {
  Installation& installation = TheInstallation();
  for (auto _ : state) {
    for (const std::string& file : installation.files) benchmark::DoNotOptimize(Halvex::Tools::DecodeImageFile(file));
  }
  state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_DecodeImageFile500Files)->Unit(benchmark::kMillisecond);

}  // namespace
