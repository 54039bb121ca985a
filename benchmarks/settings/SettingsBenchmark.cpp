// Load and save of a 10,000-key settings store beside a bare pugixml parse and serialise of
// the same file. The store's own work on top of the XML should stay within 1.5 times the
// bare pugixml figure; compare the pairs:
//   StoreLoadSave      <-> PugixmlLoadSave       (through files; the store also syncs to disk)
//   StoreLoadToXml     <-> PugixmlLoadToString   (file in, text out: no disk flush)
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "halvex/tools/settings/SettingsProvider.h"

namespace {

using Halvex::Tools::SettingsProvider;

struct Files {
  std::string folder;
  std::string input;
  std::string output;

  Files() {
    folder = (std::filesystem::temp_directory_path() / ("halvex-settings-bench-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    input = folder + "/input.xml";
    output = folder + "/output.xml";
    SettingsProvider store(96);
    for (int i = 0; i < 10000; ++i) {
      const std::string key = "Section" + std::to_string(i % 50) + ".Field" + std::to_string(i);
      switch (i % 4) {
        case 0: store.SetValue(key, i * 0.37); break;
        case 1: store.SetValue(key, i % 3 == 0); break;
        case 2: store.SetValue(key, static_cast<int32_t>(i * 7919)); break;
        default: store.SetValue(key, "C:/Users/Somebody/Documents/Project " + std::to_string(i) + ".dwg"); break;
      }
    }
    if (!store.Save(input)) std::fprintf(stderr, "cannot write %s\n", input.c_str());
  }
  ~Files() { std::filesystem::remove_all(folder); }
};

const Files& TheFiles() {
  static const Files files;
  return files;
}

struct StringWriter : pugi::xml_writer {
  std::string text;
  void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

void StoreLoadSave(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    SettingsProvider store(96);
    if (!store.Load(files.input) || !store.Save(files.output)) state.SkipWithError("load or save failed");
  }
}

void PugixmlLoadSave(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_file(files.input.c_str()) || !document.save_file(files.output.c_str(), "  "))
      state.SkipWithError("load or save failed");
  }
}

void StoreLoadToXml(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    SettingsProvider store(96);
    if (!store.Load(files.input)) state.SkipWithError("load failed");
    std::string xml = store.ToXml();
    benchmark::DoNotOptimize(xml.data());
  }
}

void PugixmlLoadToString(benchmark::State& state) {
  const Files& files = TheFiles();
  for (auto _ : state) {
    pugi::xml_document document;
    if (!document.load_file(files.input.c_str())) state.SkipWithError("load failed");
    StringWriter writer;
    document.save(writer, "  ");
    benchmark::DoNotOptimize(writer.text.data());
  }
}

// The store's lookups once loaded: one read of every key.
void StoreReadEveryKey(benchmark::State& state) {
  SettingsProvider store(96);
  store.Load(TheFiles().input);
  const std::vector<std::string> keys = store.Keys();
  for (auto _ : state) {
    size_t found = 0;
    for (const auto& key : keys) found += store.ContainsKey(key);
    benchmark::DoNotOptimize(found);
  }
}

}  // namespace

BENCHMARK(StoreLoadSave)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlLoadSave)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreLoadToXml)->Unit(benchmark::kMillisecond);
BENCHMARK(PugixmlLoadToString)->Unit(benchmark::kMillisecond);
BENCHMARK(StoreReadEveryKey)->Unit(benchmark::kMicrosecond);
