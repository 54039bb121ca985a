#pragma once
// Where each entry of an archive goes below the target folder, checked before anything is
// written: inside the target, never through a symbolic link, and within the disk's free space.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "application/files/zip/EntryNames.h"
#include "application/files/zip/ZipReader.h"

namespace Halvex::Application::Detail {

struct PlannedEntry {
  const ArchiveEntry* entry;
  std::string name;  // decoded, for messages
  EntryPath path;
};

// Decodes the entry's name (Unicode path field, then DecodeEntryName) and checks
// it. Raises Zip::UnsafeEntryError for a name outside the target or through a link there.
PlannedEntry Plan(const ArchiveEntry& entry, const std::filesystem::path& target);

// Raises Zip::Error, naming the archive, when the files' declared sizes add up to more than
// the free space of the disk that holds the target.
void CheckRoom(const std::vector<PlannedEntry>& planned, const std::string& archive, const std::string& target);

std::filesystem::path Destination(const PlannedEntry& planned, const std::filesystem::path& target);

// Creates the first `count` folders of the entry's path that are missing. Real folders only:
// a link that appeared after the check is refused, not followed.
void CreateFolders(const std::filesystem::path& target, const PlannedEntry& planned, size_t count);

}  // namespace Halvex::Application::Detail
