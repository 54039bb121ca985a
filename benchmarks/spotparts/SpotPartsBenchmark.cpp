// Cost of asking for a spot-parts tree or index that already exists, from one thread and from
// several at once: the accessors hand out the cached object without taking its lock.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "application/core/FacadeState.h"
#include "application/application/SpotPartsLocks.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/application/SpotPartsTrees.h"
#include "halvex/tools/reference/SpotPartsTreeLanguagePack.h"

namespace {

namespace App = Halvex::Application;

std::string& Root() {
  static std::string root;
  return root;
}

void RemoveRoot() {
  std::error_code error;
  std::filesystem::remove_all(Root(), error);
}

std::string Folder(const std::string& relative) {
  const std::string folder = Root() + relative + "/";
  std::filesystem::create_directories(folder);
  return folder;
}

// A catalogue of a few hundred parts in the program's folder, loaded once.
bool PrepareCatalogue() {
  Root() = (std::filesystem::temp_directory_path() / ("halvex-spotparts-bench-" + std::to_string(getpid()))).string() + "/";
  std::atexit(RemoveRoot);
  App::Directories::Initialize(Folder("app"), Folder("local"), Folder("common"), Folder("tmp"));
  App::Detail::FacadeState().spotPartsTreeLanguagePack = std::make_shared<Halvex::Tools::SpotPartsTreeLanguagePack>();
  App::Detail::CreateSpotPartsLocks();

  const std::string files = App::Directories::Parts::ProgramFiles();
  std::filesystem::create_directories(files);
  std::ofstream out(files + "SpotPartsTree.xml");
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<SpotPartsTree format=\"1\" name=\"System\">";
  for (int folder = 0; folder < 20; ++folder) {
    out << "<Node name=\"Folder " << folder << "\">";
    for (int part = 0; part < 20; ++part)
      out << "<Node name=\"Part " << part << "\" path=\"/parts/" << folder << "/" << part << ".xml\"/>";
    out << "</Node>";
  }
  out << "</SpotPartsTree>\n";
  out.close();
  // Until a process has started a thread, shared_ptr counts without atomic operations; the
  // host that calls these accessors always has threads, so measure that case from the start.
  std::thread([] {}).join();
  return App::SpotPartsTreeItemsSystem_EN() != nullptr;
}

void EnsureCatalogue() {
  static const bool prepared = PrepareCatalogue();
  if (!prepared) std::abort();
}

void BM_ExistingSystemTree(benchmark::State& state) {
  EnsureCatalogue();
  for (auto _ : state) benchmark::DoNotOptimize(App::SpotPartsTreeSystem_EN());
}
BENCHMARK(BM_ExistingSystemTree)->Threads(1)->Threads(8)->UseRealTime();

void BM_ExistingSystemIndex(benchmark::State& state) {
  EnsureCatalogue();
  for (auto _ : state) benchmark::DoNotOptimize(App::SpotPartsTreeItemsSystem_EN());
}
BENCHMARK(BM_ExistingSystemIndex)->Threads(1)->Threads(8)->UseRealTime();

void BM_ExistingSystemIndexByLanguage(benchmark::State& state) {
  EnsureCatalogue();
  for (auto _ : state)
    benchmark::DoNotOptimize(App::SpotPartsTreeItemsSystem(Halvex::Tools::SpotPartsTreeLanguage::English));
}
BENCHMARK(BM_ExistingSystemIndexByLanguage)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
