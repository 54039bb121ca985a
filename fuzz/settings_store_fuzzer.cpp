// The settings store's reader on any file; a store that loads saves a well-formed XML file
// (expat reads it) that loads again to the same content and the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzScratch.h"
#include "StrictXml.h"
#include "XmlMutator.h"
#include "halvex/os/FileSystem.h"
#include "halvex/tools/settings/SettingsProvider.h"

using namespace Halvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = Fuzzing::ScratchFolder() + "Settings.xml";
  const std::string saved = Fuzzing::ScratchFolder() + "Saved.xml";
  Fuzzing::WriteBytes(input, std::string_view(reinterpret_cast<const char*>(data), size));

  Tools::SettingsProvider store;
  if (!store.Load(input)) {
    Fuzzing::Check(store.Count() == 0, "a failed load changed the store");
    return 0;
  }
  std::string error;
  Fuzzing::Check(store.Save(saved, error), "a loaded store could not be saved");
  Tools::SettingsProvider again;
  Fuzzing::Check(again.Load(saved), "a saved store does not load");
  Fuzzing::Check(again == store, "a saved store loads to other content");
  const std::string first = OS::ReadFileContents(saved);
  Fuzzing::Check(Fuzzing::IsWellFormedXml(first), "a saved store is not well-formed XML");
  Fuzzing::Check(again.Save(saved, error), "a reloaded store could not be saved");
  Fuzzing::Check(OS::ReadFileContents(saved) == first, "saving a reloaded store writes other bytes");
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  return Fuzzing::MutateXml(data, size, maxSize, seed);
}
