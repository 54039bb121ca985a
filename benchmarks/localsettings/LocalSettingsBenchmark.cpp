// Load + ToStatic and FromStatic + Save of the local settings document on a user folder whose
// "Settings.xml" holds 10,000 keys and in which every companion file is present, beside a
// baseline that only parses (and serialises) the same XML files with pugixml.
//
// The main prints each pair and its ratio after the runs:
//   LoadToStatic   <-> PugixmlParse        (every XML file Load reads)
//   FromStaticSave <-> PugixmlSerialise    (every XML file Save writes, each replaced the way
//                                           the library replaces files: temporary file,
//                                           flush to disk, rename)
//   FromStaticSave <-> PugixmlSerialiseNoSync (plain writes, no flush to disk)
// and, to tell the settings store's own share from this document's, StoreLoadOnly (the store
// loading the two "Settings.xml" files) against the same parse baseline.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "application/core/FacadeState.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/core/ReferenceData.h"
#include "halvex/application/settings/DrawingSettings.h"
#include "halvex/application/settings/LocalSettingsData.h"
#include "halvex/application/settings/SelectEntitySettings.h"
#include "halvex/application/settings/SelectPointSettings.h"
#include "halvex/application/settings/StaticSettings.h"
#include "halvex/tools/usersettings/AutoHiddenLineSettings.h"
#include "halvex/tools/usersettings/HiddenLineSettings.h"
#include "halvex/tools/usersettings/OSnapSettings.h"
#include "halvex/tools/usersettings/ShadingSettings.h"
#include "halvex/tools/usersettings/TextFormatSettings.h"
#include "halvex/tools/usersettings/WeightSettings.h"

namespace {

using namespace Halvex;
namespace fs = std::filesystem;

// These thirteen names are joined to the user folder in both file lists, so a name added here must
// also be written by the Installation constructor. The ".dat" entry is parsed as XML like the
// rest. The workbook is left out because pugixml cannot parse a ZIP.
const char* const kCompanionXml[] = {
    "SystemColors.xml",       "PipeInsertLengthSettings.xml", "CutLengthSettings.xml", "WeightSettings.xml",
    "DestinationSettings.dat", "WeldDBSettings.xml",          "FlareDBSettings.xml",   "ExpansionDBSettings.xml",
    "GroovingDBSettings.xml", "ClincherDBSettings.xml",       "BendDBSettings.xml",    "BurringDBSettings.xml",
    "SupportIntervalSettings.xml",
};

// Local records go straight into the output while their directory entries collect in a second
// string, which is appended once the offsets are known. With these names the entries start at 0
// and 53 (30 header bytes, 19 of name, 4 of data), the directory at 102, and the whole archive is
// 250 bytes.
std::string Workbook() {
  // A stored ZIP with the two parts a workbook needs; the bytes only have to be carried.
  auto u16 = [](std::string& o, unsigned v) { o.push_back(char(v & 0xFF)); o.push_back(char((v >> 8) & 0xFF)); };
  // Writes the low half first, so the bytes come out little-endian whatever the host's byte order.
  auto u32 = [&](std::string& o, unsigned v) { u16(o, v & 0xFFFF); u16(o, v >> 16); };
  auto crc32 = [](const std::string& d) {
    unsigned c = 0xFFFFFFFFu;
    // The term 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the
    // polynomial is applied without a branch.
    for (unsigned char ch : d) { c ^= ch; for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u))); }
    return ~c;
  };
  std::string out, central;
  unsigned count = 0;
  for (const std::string name : {"[Content_Types].xml", "xl/workbook.xml"}) {
    // The literal 4s written below as both sizes are the length of this text; stored data has the
    // same compressed and uncompressed size. A longer text needs all four of them changed.
    const std::string data = "<x/>";
    // Taken before the local record is appended, because the directory entry must point at the
    // start of that record.
    const unsigned offset = static_cast<unsigned>(out.size());
    u32(out, 0x04034b50); u16(out, 20); u16(out, 0); u16(out, 0); u16(out, 0); u16(out, 0);
    u32(out, crc32(data)); u32(out, 4); u32(out, 4); u16(out, static_cast<unsigned>(name.size())); u16(out, 0);
    out += name + data;
    u32(central, 0x02014b50); u16(central, 20); u16(central, 20);
    for (int i = 0; i < 4; ++i) u16(central, 0);
    u32(central, crc32(data)); u32(central, 4); u32(central, 4); u16(central, static_cast<unsigned>(name.size()));
    for (int i = 0; i < 4; ++i) u16(central, 0);
    u32(central, 0); u32(central, offset);
    central += name;
    ++count;
  }
  // Must be read before the directory is appended: the end record holds where the directory
  // starts, not where it ends.
  const unsigned at = static_cast<unsigned>(out.size());
  out += central;
  u32(out, 0x06054b50); u16(out, 0); u16(out, 0); u16(out, count); u16(out, count);
  u32(out, static_cast<unsigned>(central.size())); u32(out, at); u16(out, 0);
  return out;
}

// Builds a complete throwaway installation under the temp folder, runs one load and save over it,
// and deletes it when destroyed. The two path lists give the pugixml baselines their work, so they
// have to stay in step with what the constructor puts on disk.
struct Installation {
  std::string root, files, defaults, user, scratch;
  std::vector<std::string> readXml;   // every XML file Load reads, in its order
  std::vector<std::string> writeXml;  // every XML file Save writes

  Installation() {
    // The process id keeps two benchmark processes running at the same time out of each other's
    // folder.
    root = (fs::temp_directory_path() / ("halvex-localsettings-bench-" + std::to_string(::getpid()))).string() + "/";
    Application::Directories::Initialize(root + "install/", root + "user/", root + "common/", root + "temp/");
    files = Application::Directories::Files();
    defaults = Application::Directories::DefaultLocalDataFiles();
    user = Application::Directories::LocalDataFiles();
    scratch = root + "scratch/";
    for (const std::string& f : {files, defaults, user, scratch}) fs::create_directories(f);

    Tools::SettingsProvider store(96);
    // Gives 200 keys in each of 50 sections and 2,500 values of each kind. Key 9 is
    // "Section9.Field9" and holds true (9 % 4 is 1, 9 % 3 is 0); key 7 holds a path string. As 50
    // and 4 are both even, even sections hold only doubles and integers, odd ones only booleans
    // and strings. The largest integer stays below 80 million, well inside int32_t.
    for (int i = 0; i < 10000; ++i) {
      const std::string key = "Section" + std::to_string(i % 50) + ".Field" + std::to_string(i);
      switch (i % 4) {
        case 0: store.SetValue(key, i * 0.37); break;
        case 1: store.SetValue(key, i % 3 == 0); break;
        case 2: store.SetValue(key, static_cast<int32_t>(i * 7919)); break;
        default: store.SetValue(key, "C:/Users/Somebody/Documents/Project " + std::to_string(i) + ".dwg"); break;
      }
    }
    // Uses the library's own constant rather than a literal, so the generated file follows a
    // change of version without an edit here.
    store.SetUInt32("LocalSettingsData.Version", Application::LocalSettingsData::CurrentVersion);
    store.Save(user + "Settings.xml");
    Tools::SettingsProvider defaultStore(96);
    // These names share no prefix with the user's "Section" keys, so the two "Settings.xml" files
    // have no generated key in common.
    for (int i = 0; i < 200; ++i) defaultStore.SetValue("Default.Key" + std::to_string(i), i);
    defaultStore.Save(defaults + "Settings.xml");

    Tools::ShortcutKeys keys;
    for (int i = 1; i <= 12; ++i) keys.SetItem("F" + std::to_string(i), "Cmd.Key" + std::to_string(i));
    keys.Save(files + "ShortcutKeysViewer.xml");
    Tools::ContextMenuInfos menus;
    menus.Menus.push_back({"Child.Pipe", false, {{"Cmd.Copy", true}, {"", true}, {"Cmd.Delete", true}}});
    menus.Save(files + "ContextMenuInfos_EN.xml");
    Tools::SystemColors colors;
    colors.Save(files + "SystemColors_EN.xml");
    // The same colours are saved twice because the read list holds both the installation's "_EN"
    // file and the user's copy.
    colors.Save(user + "SystemColors.xml");
    Tools::PipeInsertLengthSettings pipe;
    for (int i = 0; i < 50; ++i) pipe.Entries.push_back({"SGP", "Screw", 15.0 + i, 10.0 + i});
    pipe.Save(user + "PipeInsertLengthSettings.xml");
    Tools::CutLengthSettings().Save(user + "CutLengthSettings.xml");
    Tools::WeightSettings().Save(user + "WeightSettings.xml");
    Tools::DestinationSettings().Save(user + "DestinationSettings.dat");
    Tools::WeldDBSettings weld;
    for (int i = 0; i < 50; ++i) weld.Entries.push_back({"SGP", 15.0 + i, 3.0, "TIG", 2});
    weld.Save(user + "WeldDBSettings.xml");
    // One table of 50 rows is saved under six names, which gives the six files identical content
    // and parsing cost.
    Tools::FablicateDBSettings fab;
    for (int i = 0; i < 50; ++i) fab.Entries.push_back({"SUS", 15.0 + i, "Tool", 2.0});
    for (const char* name : {"FlareDBSettings.xml", "ExpansionDBSettings.xml", "GroovingDBSettings.xml",
                             "ClincherDBSettings.xml", "BendDBSettings.xml", "BurringDBSettings.xml"})
      fab.Save(user + name);
    Tools::SupportIntervalSettings().Save(user + "SupportIntervalSettings.xml");
    Tools::RouteInformationLocalSettings().Save(defaults + "RouteInformationSettings.xml");
    std::FILE* wb = std::fopen((user + "SupportSelectionTable.xlsx").c_str(), "wb");
    const std::string bytes = Workbook();
    std::fwrite(bytes.data(), 1, bytes.size(), wb);
    std::fclose(wb);

    // The first two entries must remain the default and the user "Settings.xml": StoreLoadOnly
    // picks them by index. With the companions and the route file the list comes to 19 paths.
    readXml = {defaults + "Settings.xml", user + "Settings.xml", files + "ShortcutKeysViewer.xml",
               files + "ContextMenuInfos_EN.xml", files + "SystemColors_EN.xml"};
    for (const char* name : kCompanionXml) readXml.push_back(user + name);
    readXml.push_back(defaults + "RouteInformationSettings.xml");

    // The facade's objects are put in place before the first call into LocalSettingsData, which
    // works with the process-wide state.
    Detail_FacadeObjects();
    Application::LocalSettingsData::Load();
    // Nothing above writes the user folder's "RouteInformationSettings.xml" or
    // "FilenameFormatSetting.dat", yet the write list names them. They have to come from this
    // save, as ParsedForWriting would otherwise get empty documents for them and the baseline
    // would serialise too little.
    Application::LocalSettingsData::Save();
    writeXml = {user + "Settings.xml"};
    for (const char* name : kCompanionXml) writeXml.push_back(user + name);
    writeXml.push_back(user + "RouteInformationSettings.xml");
    writeXml.push_back(user + "FilenameFormatSetting.dat");
  }

  ~Installation() {
    // The error_code overload reports a failed removal instead of throwing, and an exception
    // leaving a destructor would terminate the process.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // Gives the facade default-constructed objects. The state holds them through shared pointers, so
  // they do not depend on the lifetime of the Installation.
  static void Detail_FacadeObjects() {
    auto& facade = Application::Detail::FacadeState();
    facade.sizeTable = std::make_shared<Tools::SizeTable>();
    facade.steelSizeTable = std::make_shared<Tools::SteelSizeTable>();
    facade.lightGaugeSteelSizeTable = std::make_shared<Tools::LightGaugeSteelSizeTable>();
    facade.shadingSettings = std::make_shared<Tools::ShadingSettings>();
    facade.hiddenLineSettings = std::make_shared<Tools::HiddenLineSettings>();
    facade.aroundViewAutoHiddenLineSettings = std::make_shared<Tools::AutoHiddenLineSettings>();
    facade.interferenceSettings = std::make_shared<Tools::InterferenceSettings>();
    facade.partsSearchSettings = std::make_shared<Tools::PartsSearchSettings>();
    facade.sleeveSettings = std::make_shared<Tools::SleeveSettings>();
    facade.textFormatSetting = std::make_shared<Tools::TextFormatSettings>();
    facade.measureStyleSettings = std::make_shared<Tools::MeasureStyleSettings>();
    facade.oSnapSettings = std::make_shared<Tools::OSnapSettings>();
    facade.sleeveOuterDiameterSettings = std::make_shared<Tools::SleeveOuterDiameterSettings>();
  }
};

// The installation is built on the first call and shared by the benchmarks after that. Callers
// must call this before their timing loop, or the building of the files would be counted in the
// first one to run. A filter that selects only CompanionReload never builds it.
Installation& Setup() {
  static Installation installation;
  return installation;
}

void LoadToStatic(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    Application::LocalSettingsData::Load();
    Application::LocalSettingsData::ToStatic();
  }
}
BENCHMARK(LoadToStatic)->Unit(benchmark::kMillisecond);

void FromStaticSave(benchmark::State& state) {
  Setup();
  // Loading once outside the loop gives FromStatic a loaded document to write into, and keeps the
  // reading out of the measured time.
  Application::LocalSettingsData::Load();
  for (auto _ : state) {
    Application::LocalSettingsData::FromStatic();
    Application::LocalSettingsData::Save();
  }
}
BENCHMARK(FromStaticSave)->Unit(benchmark::kMillisecond);

// The settings classes alone, over the loaded 10,000-key store: every class's Load (Save)
// of the local settings store, without any file. The share of ToStatic (FromStatic) that
// the classes' own field lists cost.
void SettingsClassesLoad(benchmark::State& state) {
  Setup();
  Application::LocalSettingsData::Load();
  // The generated file holds only "Section" keys and the version, so FromStatic is needed to put
  // the classes' own fields into the store. Without it the loop would mostly time lookups of
  // absent keys.
  Application::LocalSettingsData::FromStatic();
  const Tools::SettingsProvider& store = *Application::LocalSettingsData::Settings();
  // These are local objects, so the facade's own settings are left alone. The four classes called
  // through static functions below do overwrite process-wide fields.
  Tools::ShadingSettings shading;
  Tools::HiddenLineSettings hidden;
  Tools::AutoHiddenLineSettings around;
  Tools::TextFormatSettings text;
  Tools::OSnapSettings snap;
  for (auto _ : state) {
    Application::StaticSettings::Load(store);
    Application::DrawingSettings::Load(store);
    Application::SelectPointSettings::Load(store);
    Application::SelectEntitySettings::Load(store);
    shading.Load(store);
    hidden.Load(store);
    around.Load(store, "AutoHiddenLine.AroundViewSettings.");
    text.Load(store);
    snap.Load(store);
    benchmark::DoNotOptimize(Application::StaticSettings::UndoMaxCount);
  }
}
BENCHMARK(SettingsClassesLoad)->Unit(benchmark::kMicrosecond);

void SettingsClassesSave(benchmark::State& state) {
  Setup();
  Application::LocalSettingsData::Load();
  // With the classes' fields already in the store, the loop measures overwriting existing keys
  // rather than growing the store.
  Application::LocalSettingsData::FromStatic();
  Tools::SettingsProvider& store = *Application::LocalSettingsData::Settings();
  Tools::ShadingSettings shading;
  Tools::HiddenLineSettings hidden;
  Tools::AutoHiddenLineSettings around;
  Tools::TextFormatSettings text;
  Tools::OSnapSettings snap;
  for (auto _ : state) {
    Application::StaticSettings::Save(store);
    Application::DrawingSettings::Save(store);
    Application::SelectPointSettings::Save(store);
    Application::SelectEntitySettings::Save(store);
    shading.Save(store);
    hidden.Save(store);
    // The prefix has to be the one SettingsClassesLoad uses, so that both benchmarks cover the
    // same keys.
    around.Save(store, "AutoHiddenLine.AroundViewSettings.");
    text.Save(store);
    snap.Save(store);
  }
}
BENCHMARK(SettingsClassesSave)->Unit(benchmark::kMicrosecond);

// For reference: the settings store alone loading the two "Settings.xml" files, the bulk of
// LoadToStatic's work.
void StoreLoadOnly(benchmark::State& state) {
  const Installation& in = Setup();
  for (auto _ : state) {
    // A fresh store per iteration keeps entries from the previous round out of the measurement;
    // its construction and destruction are timed too.
    Tools::SettingsProvider store(96);
    benchmark::DoNotOptimize(store.Load(in.readXml[0]));
    benchmark::DoNotOptimize(store.Load(in.readXml[1]));
  }
}
BENCHMARK(StoreLoadOnly)->Unit(benchmark::kMillisecond);

// One companion document with a large table loaded again into an object that holds it, as
// every load after the first does: the cost of the document's own copy and reading.
void CompanionReload(benchmark::State& state) {
  Tools::WeightSettings filled;
  // Row 41, for example, is "Material1", 51.0, 0.91: the names repeat after 40 rows while the
  // sizes stay distinct.
  for (int i = 0; i < 5000; ++i)
    filled.Entries.push_back({"Material" + std::to_string(i % 40), 10.0 + i, 0.5 + i * 0.01});
  const std::string xml = filled.ToXml();
  // Starting from a full copy makes even the first iteration a reload over existing rows. The XML
  // is already in memory, so no file access is timed.
  Tools::WeightSettings document = filled;
  for (auto _ : state) benchmark::DoNotOptimize(document.LoadXml(xml));
}
BENCHMARK(CompanionReload)->Unit(benchmark::kMillisecond);

void PugixmlParse(benchmark::State& state) {
  const Installation& in = Setup();
  for (auto _ : state) {
    for (const std::string& path : in.readXml) {
      // Declared inside the loop so that freeing the parsed tree counts as part of the cost, once
      // per file.
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_file(path.c_str()));
    }
  }
}
BENCHMARK(PugixmlParse)->Unit(benchmark::kMillisecond);

// Parses the files ahead of timing, leaving only serialising and writing in the loops that use the
// result. The documents are held by pointer, so growth of the vector moves pointers and not trees.
std::vector<std::unique_ptr<pugi::xml_document>> ParsedForWriting(const Installation& in) {
  std::vector<std::unique_ptr<pugi::xml_document>> docs;
  for (const std::string& path : in.writeXml) {
    docs.push_back(std::make_unique<pugi::xml_document>());
    docs.back()->load_file(path.c_str());
  }
  return docs;
}

// Serialises to a temporary file beside the target, flushes it to disk and renames it over
// the target: the same durability the library's saves give.
void SerialiseReplacing(const pugi::xml_document& doc, const std::string& path) {
  std::ostringstream text;
  doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string bytes = text.str();
  const std::string temp = path + ".bench-tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  (void)!::write(fd, bytes.data(), bytes.size());
  ::fsync(fd);
  ::close(fd);
  // The rename comes after the flush and close. Within one folder it replaces the target
  // atomically, so the path names either the old file or the new one.
  std::rename(temp.c_str(), path.c_str());
}

void PugixmlSerialise(benchmark::State& state) {
  const Installation& in = Setup();
  // The output goes to numbered files in the scratch folder, so the installation's own files are
  // not touched. From the second iteration on, each rename replaces an existing file.
  const auto docs = ParsedForWriting(in);
  for (auto _ : state)
    for (size_t i = 0; i < docs.size(); ++i)
      SerialiseReplacing(*docs[i], in.scratch + std::to_string(i) + ".xml");
}
BENCHMARK(PugixmlSerialise)->Unit(benchmark::kMillisecond);

void PugixmlSerialiseNoSync(benchmark::State& state) {
  const Installation& in = Setup();
  const auto docs = ParsedForWriting(in);
  for (auto _ : state)
    for (size_t i = 0; i < docs.size(); ++i)
      benchmark::DoNotOptimize(docs[i]->save_file((in.scratch + std::to_string(i) + ".xml").c_str()));
}
BENCHMARK(PugixmlSerialiseNoSync)->Unit(benchmark::kMillisecond);

// Keeps each run's real time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Prints nothing when either benchmark was filtered out or the base time is not positive, which
  // also avoids a division by zero. A run of 30 ms against 20 ms prints 1.5.
  const auto ratio = [&](const char* mine, const char* base) {
    const auto a = reporter.times.find(mine), b = reporter.times.find(base);
    if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) return;
    std::cout << mine << " / " << base << " = " << a->second / b->second << " (" << a->second << " ms vs "
              << b->second << " ms; target within 1.5)\n";
  };
  // The names must equal the reported ones exactly. Registering one of these with arguments,
  // threads or UseRealTime adds a suffix to its name, and its ratio would then silently disappear.
  ratio("LoadToStatic", "PugixmlParse");
  ratio("StoreLoadOnly", "PugixmlParse");
  ratio("FromStaticSave", "PugixmlSerialise");
  ratio("FromStaticSave", "PugixmlSerialiseNoSync");
  benchmark::Shutdown();
  return 0;
}
