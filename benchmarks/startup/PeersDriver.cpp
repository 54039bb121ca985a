// Times the library against a bare peer doing the same job, in one process, ours and the
// peer alternating (each first in every other round), for bench/startup.sh:
//   load <root> <opened-list> <runs> <loads>        Application::Load of the sample installation
//                                                   at <root> against pugixml reading and parsing
//                                                   every file Load opened (the list, one path a
//                                                   line, recorded from a run of "opens")
//   localsettings <root> <written-list> <runs> <n>  LocalSettingsData::FromStatic + Save against
//                                                   pugixml serialising every file Save wrote,
//                                                   each through a flushed temporary, a rename
//                                                   and a flush of its folder (as the library)
//   icons <runs>                                    a cold load of 500 icons at 120 DPI (16 to 20
//                                                   pixels) against libpng decoding the files
//   spotparts <runs> <threads>                      the time per call of a spot-parts accessor
//                                                   on <threads> threads against one thread
//   opens <root> / saves <root>                     a second Load, or a second save of the local
//                                                   settings, after a marker, for strace to record
// Each comparison prints "  run <i>: ours <a> ms, theirs <b> ms" per round and
// "<label> ours / theirs = <median> (<min>-<max>)" (bench/lib/compare.sh's convention).

#include <fcntl.h>
#include <png.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "application/application/SpotPartsLocks.h"
#include "application/core/FacadeState.h"
#include "halvex/application/application/CommandInfosResource.h"
#include "halvex/application/application/Lifecycle.h"
#include "halvex/application/application/SpotPartsTrees.h"
#include "halvex/application/core/Info.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/images/Images.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/drawing/Bitmap.h"
#include "halvex/tools/drawing/ImageCodec.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"

namespace {

namespace App = Halvex::Application;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

// Runs ours and theirs alternately; each returns its own time in milliseconds (its
// preparation excluded).
void Compare(const std::string& label, int runs, const std::function<double()>& ours,
             const std::function<double()>& theirs) {
  std::vector<double> ratios;
  for (int i = 0; i < runs; ++i) {
    double a, b;
    if (i % 2 == 0) {
      a = ours();
      b = theirs();
    } else {
      b = theirs();
      a = ours();
    }
    ratios.push_back(a / std::max(b, 1e-9));
    std::printf("  run %d: ours %.0f ms, theirs %.0f ms\n", i, a, b);
    std::fflush(stdout);
  }
  std::vector<double> sorted = ratios;
  std::sort(sorted.begin(), sorted.end());
  std::printf("%-40s ours / theirs = %.3f (%.3f-%.3f)\n", label.c_str(), sorted[sorted.size() / 2], sorted.front(),
              sorted.back());
}

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

void Prepare(const std::string& root) {
  App::Directories::Initialize(root + "install/", root + "user/", root + "common/", root + "temp/");
  App::Info::Initialize(App::RunModeFlags::Normal, "Ortelia", "Building services CAD", "Halvex Building Services",
                        "Halvex", "1.6.1", 0x01060100, "2024.04", "64", "Desktop", "EN", 0);
  App::SetCommandInfosResource(root + "install/CommandInfos_EN.xml");
}

int Load(const std::string& root, const std::string& list, int runs, int loads) {
  Prepare(root);
  App::Load();  // the first start may set up what later ones find
  const std::vector<std::string> files = Lines(list);
  if (files.empty()) {
    std::fprintf(stderr, "no files in %s\n", list.c_str());
    return 1;
  }
  Compare(
      "Application::Load (" + std::to_string(files.size()) + " files)", runs,
      [&] {
        const auto start = Clock::now();
        for (int i = 0; i < loads; ++i) App::Load();
        return Ms(start);
      },
      [&] {
        const auto start = Clock::now();
        for (int i = 0; i < loads; ++i) {
          for (const std::string& file : files) {
            std::string text = Halvex::OS::ReadFileContents(file);
            pugi::xml_document document;
            document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
          }
        }
        return Ms(start);
      });
  return 0;
}

// The durability the library's saves give: a temporary file beside the target, flushed,
// renamed over it, and the folder flushed so that the rename itself survives a crash.
void ReplaceLikeTheLibrary(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".peer-tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  (void)!::write(fd, bytes.data(), bytes.size());
  ::fsync(fd);
  ::close(fd);
  std::rename(temporary.c_str(), path.c_str());
  const std::string folder = fs::path(path).parent_path().string();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

int LocalSettings(const std::string& root, const std::string& list, int runs, int saves) {
  Prepare(root);
  App::Load();
  const std::vector<std::string> files = Lines(list);
  std::vector<std::unique_ptr<pugi::xml_document>> documents;
  std::vector<std::string> targets;
  const std::string scratch = root + "peer-scratch/";
  fs::create_directories(scratch);
  for (const std::string& file : files) {
    auto document = std::make_unique<pugi::xml_document>();
    if (!document->load_file(file.c_str())) continue;  // not XML (a workbook)
    documents.push_back(std::move(document));
    targets.push_back(scratch + std::to_string(targets.size()) + ".xml");
  }
  Compare(
      "LocalSettingsData FromStatic + Save (" + std::to_string(documents.size()) + " XML files)", runs,
      [&] {
        const auto start = Clock::now();
        for (int i = 0; i < saves; ++i) {
          App::LocalSettingsData::FromStatic();
          App::LocalSettingsData::Save();
        }
        return Ms(start);
      },
      [&] {
        const auto start = Clock::now();
        for (int i = 0; i < saves; ++i)
          for (size_t d = 0; d < documents.size(); ++d) {
            std::ostringstream text;
            documents[d]->save(text, "  ", pugi::format_default, pugi::encoding_utf8);
            ReplaceLikeTheLibrary(targets[d], text.str());
          }
        return Ms(start);
      });
  return 0;
}

int Icons(int runs) {
  constexpr int count = 500;
  const std::string root = (fs::temp_directory_path() / ("halvex-peers-icons-" + std::to_string(::getpid()))).string() + "/";
  for (const char* folder : {"app/", "local/", "common/", "temp/"}) fs::create_directories(root + folder);
  App::Directories::Initialize(root + "app/", root + "local/", root + "common/", root + "temp/");
  fs::create_directories(root + "app/Images/Icons/16X16/");
  std::vector<std::string> keys, files;
  for (int i = 0; i < count; ++i) {
    keys.push_back("Cmd.Icon" + std::to_string(i));
    Halvex::Tools::Bitmap image(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
        const uint32_t alpha = d < 36 ? 255u : d < 64 ? 128u : 0u;
        const auto colour = static_cast<uint32_t>((i * 2654435761u) ^ static_cast<uint32_t>(x * 31 + y * 7)) & 0xFFFFFFu;
        image.SetPixel(x, y, Halvex::Tools::Color{(alpha << 24) | (alpha ? colour : 0)});
      }
    files.push_back(root + "app/Images/Icons/16X16/" + keys.back() + ".png");
    Halvex::Tools::EncodeImageFile(image, Halvex::Tools::ImageFormat::Png, files.back());
  }
  std::vector<uint8_t> pixels;
  Compare(
      "cold load of 500 icons at 120 DPI", runs,
      [&] {
        double total = 0;
        for (int round = 0; round < 20; ++round) {
          App::Images::Initialize();  // cold: an empty cache
          const auto start = Clock::now();
          for (const std::string& key : keys) (void)App::Images::GetIcon(120, 16, key);
          total += Ms(start);
        }
        return total;
      },
      [&] {
        const auto start = Clock::now();
        for (int round = 0; round < 20; ++round)
          for (const std::string& file : files) {
            png_image image{};
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_file(&image, file.c_str())) continue;
            image.format = PNG_FORMAT_BGRA;
            pixels.resize(PNG_IMAGE_SIZE(image));
            png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
          }
        return Ms(start);
      });
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return 0;
}

int SpotParts(int runs, int threads) {
  const std::string root = (fs::temp_directory_path() / ("halvex-peers-spotparts-" + std::to_string(::getpid()))).string() + "/";
  for (const char* folder : {"app/", "local/", "common/", "tmp/"}) fs::create_directories(root + folder);
  App::Directories::Initialize(root + "app/", root + "local/", root + "common/", root + "tmp/");
  App::Detail::FacadeState().spotPartsTreeLanguagePack = std::make_shared<Halvex::Tools::SpotPartsTreeLanguagePack>();
  App::Detail::CreateSpotPartsLocks();
  const std::string files = App::Directories::Parts::ProgramFiles();
  fs::create_directories(files);
  {
    std::ofstream out(files + "SpotPartsTree.xml");
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SpotPartsTree format=\"1\" name=\"System\">";
    for (int part = 0; part < 100; ++part) out << "<Node name=\"Part " << part << "\"/>";
    out << "</SpotPartsTree>\n";
  }
  std::thread([] {}).join();  // shared_ptr counts atomically once a thread has run
  if (!App::SpotPartsTreeSystem_EN()) return 1;
  constexpr long calls = 2'000'000;
  // Wall time of `calls` calls on each of n threads, scaled to the time per call.
  const auto perCall = [&](int n) {
    std::barrier start(n + 1);
    std::atomic<long> sink{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < n; ++t)
      workers.emplace_back([&] {
        start.arrive_and_wait();
        long seen = 0;
        for (long i = 0; i < calls; ++i) seen += App::SpotPartsTreeSystem_EN() != nullptr;
        sink += seen;
      });
    start.arrive_and_wait();
    const auto begin = Clock::now();
    for (auto& worker : workers) worker.join();
    return Ms(begin);  // the same calls per thread: the wall time is the time per call x calls
  };
  Compare("spot-parts accessor, " + std::to_string(threads) + " threads against 1", runs, [&] { return perCall(threads); },
          [&] { return perCall(1); });
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto number = [&](size_t i, int fallback) { return args.size() > i ? std::atoi(args[i].c_str()) : fallback; };
  try {
    // A start that is not the first (the first may set up what later ones find), after a
    // marker: a failed open of "/peers-driver-marker" that strace records.
    const auto marker = [] { std::ifstream("/peers-driver-marker"); };
    if (args.size() >= 2 && args[0] == "opens") {
      Prepare(args[1]);
      App::Load();
      marker();
      App::Load();
      return 0;
    }
    if (args.size() >= 2 && args[0] == "saves") {
      Prepare(args[1]);
      App::Load();
      App::LocalSettingsData::FromStatic();
      App::LocalSettingsData::Save();
      marker();
      App::LocalSettingsData::FromStatic();
      App::LocalSettingsData::Save();
      return 0;
    }
    if (args.size() >= 3 && args[0] == "load") return Load(args[1], args[2], number(3, 7), number(4, 10));
    if (args.size() >= 3 && args[0] == "localsettings")
      return LocalSettings(args[1], args[2], number(3, 7), number(4, 10));
    if (!args.empty() && args[0] == "icons") return Icons(number(1, 7));
    if (!args.empty() && args[0] == "spotparts") return SpotParts(number(1, 7), number(2, 8));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "peers_driver: %s\n", failure.what());
    return 1;
  }
  std::fprintf(stderr, "usage: peers_driver load|localsettings|icons|spotparts|opens|saves ... (see the source)\n");
  return 2;
}
