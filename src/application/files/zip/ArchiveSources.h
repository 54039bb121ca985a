#pragma once
// The files and folders that go into an archive, with their names in it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "application/files/zip/ZipWriter.h"

namespace Halvex::Application::Detail {

struct SourceEntry {
  std::string name;  // in the archive: "/" between parts, a folder's ending in "/"
  std::filesystem::path path;
  bool directory = false;
  uint64_t size = 0;
  EntryStamp stamp;
};

// The contents of a folder: in each folder its files, then each subfolder followed by its
// contents, both by name, so the same tree gives the same archive. Links are followed; a
// link back to a folder being walked raises Zip::Error, as do a missing folder and
// unreadable items. Items that are neither files nor folders (sockets, pipes) are left out,
// and so are links whose target is missing: there is no data behind them to archive.
std::vector<SourceEntry> CollectFolder(const std::string& directoryName);
// One file under its bare name.
SourceEntry CollectFile(const std::string& fileName);

}  // namespace Halvex::Application::Detail
