/*
 * Works out where entries go and creates the folders they need. Plan decodes and splits a name,
 * then looks for links among the folders already below the target; CheckRoom weighs all the plans
 * against the free space. Destination and CreateFolders later rebuild the paths from the same
 * parts. CreateFolders repeats the link check, because the disk can change between planning and
 * writing.
 */
#include "application/files/zip/EntryPlan.h"

#include <system_error>

#include "application/files/zip/ZipFormat.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/DiskSpace.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {

namespace fs = std::filesystem;

namespace {

// The plan keeps a pointer to `entry`, so the archive's entry list must outlive it and must not be
// reallocated.
PlannedEntry CheckedPlan(const ArchiveEntry& entry, const fs::path& target) {
  PlannedEntry planned{&entry,
                       entry.unicodeName ? *entry.unicodeName
                                         : DecodeEntryName(entry.storedName, (entry.flags & ZipFormat::FlagUtf8) != 0,
                                                           entry.madeOnUnix),
                       {}};
  const std::optional<EntryPath> path = SplitEntryName(planned.name);
  if (!path)
    throw Zip::UnsafeEntryError("The archive is refused: its entry '" + planned.name +
                                "' would be written outside the target folder");
  planned.path = *path;
  // Either sign makes a folder: a trailing separator in the name or the archive's own mark.
  planned.path.directory = planned.path.directory || entry.directory;
  // The folders on the way must be real folders (or not exist yet); the last part of a file
  // may be a link, which the rename then replaces instead of writing through it.
  fs::path at = target;
  // SplitEntryName returns at least one part, so this cannot wrap. "a/b/c.txt" checks "a" and
  // "a/b"; "a/b/" checks both of its parts.
  const size_t folders = planned.path.parts.size() - (planned.path.directory ? 0 : 1);
  for (size_t i = 0; i < folders; ++i) {
    at /= OS::PathFromUtf8(planned.path.parts[i]);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    if (fs::is_symlink(status))
      throw Zip::UnsafeEntryError("The archive is refused: its entry '" + planned.name +
                                  "' would be written through the symbolic link '" + OS::Utf8FromPath(at) + "'");
    // Nothing can lie below a folder that does not exist yet, so the walk ends at the first gap.
    if (ec || !fs::exists(status)) break;
  }
  return planned;
}

}  // namespace

PlannedEntry Plan(const ArchiveEntry& entry, const fs::path& target) {
  try {
    return CheckedPlan(entry, target);
  } catch (const std::system_error& error) {
    // Windows: a name that is not valid UTF-8 cannot become a path.
    throw Zip::Error("Cannot extract the entry '" + entry.storedName + "': " + error.what());
  }
}

void CheckRoom(const std::vector<PlannedEntry>& planned, const std::string& archive, const std::string& target) {
  // Once pinned at UINT64_MAX the sum stays there: a further size above 0 exceeds the remaining 0,
  // and a size of 0 adds nothing.
  uint64_t declared = 0;
  for (const PlannedEntry& entry : planned) {
    if (entry.path.directory) continue;
    // Sizes are read from the archive: a sum that wraps is as refused as a large one.
    declared = entry.entry->size > UINT64_MAX - declared ? UINT64_MAX : declared + entry.entry->size;
  }
  uint64_t free = 0;
  try {
    free = OS::FreeDiskSpace(target);
  } catch (const std::system_error& error) {
    throw Zip::Error("Cannot extract the archive '" + archive + "': " + error.what());
  }
  // A sum equal to the free space passes. Space that replaced files would give back is not
  // counted.
  if (declared > free)
    throw Zip::Error("The archive '" + archive + "' is refused: its files take " + std::to_string(declared) +
                     " bytes, more than the " + std::to_string(free) + " bytes free on the disk of '" + target + "'");
}

fs::path Destination(const PlannedEntry& planned, const fs::path& target) {
  fs::path path = target;
  for (const std::string& part : planned.path.parts) path /= OS::PathFromUtf8(part);
  return path;
}

// `count` must not exceed the number of parts; for a file it leaves out the last one. The target
// must already exist, since create_directory makes one level at a time.
void CreateFolders(const fs::path& target, const PlannedEntry& planned, size_t count) {
  fs::path at = target;
  for (size_t i = 0; i < count; ++i) {
    at /= OS::PathFromUtf8(planned.path.parts[i]);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    // symlink_status does not follow links, so a link to a folder fails this test and is refused
    // below.
    if (fs::is_directory(status)) continue;
    if (fs::is_symlink(status))
      throw Zip::UnsafeEntryError("The archive is refused: its entry '" + planned.name +
                                  "' would be written through the symbolic link '" + OS::Utf8FromPath(at) + "'");
    if (fs::exists(status))
      throw Zip::Error("Cannot extract the entry '" + planned.name + "': '" + OS::Utf8FromPath(at) + "' is not a folder");
    fs::create_directory(at, ec);
    if (ec)
      throw Zip::Error("Cannot extract the entry '" + planned.name + "': cannot create the folder '" +
                       OS::Utf8FromPath(at) + "': " + ec.message());
  }
}

}  // namespace Halvex::Application::Detail
