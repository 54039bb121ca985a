// Zip::Decompress and Zip::DecompressFile. Every entry's name is checked before anything is
// written: it must stay inside the target folder and must not lead through a symbolic link
// found there. Each file is written beside its final name and renamed onto it once its
// checksum fits, so a failure never leaves a file that looks complete.

#include "halvex/application/files/Zip.h"

#include <filesystem>
#include <system_error>

#include "application/files/PathJoin.h"
#include "application/files/zip/EntryNames.h"
#include "application/files/ReplacementFile.h"
#include "application/files/zip/ZipFormat.h"
#include "application/files/zip/ZipProgress.h"
#include "application/files/zip/ZipReader.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

using namespace Detail;
namespace fs = std::filesystem;

struct PlannedEntry {
  const ArchiveEntry* entry;
  std::string name;  // decoded, for messages
  EntryPath path;
};

PlannedEntry Plan(const ArchiveEntry& entry, const fs::path& target) {
  PlannedEntry planned{&entry, DecodeEntryName(entry.storedName, (entry.flags & ZipFormat::FlagUtf8) != 0), {}};
  const std::optional<EntryPath> path = SplitEntryName(planned.name);
  if (!path)
    throw Zip::UnsafeEntryError("The archive is refused: its entry '" + planned.name +
                                "' would be written outside the target folder");
  planned.path = *path;
  planned.path.directory = planned.path.directory || entry.directory;
  // The folders on the way must be real folders (or not exist yet); the last part of a file
  // may be a link, which the rename then replaces instead of writing through it.
  fs::path at = target;
  const size_t folders = planned.path.parts.size() - (planned.path.directory ? 0 : 1);
  for (size_t i = 0; i < folders; ++i) {
    at /= OS::PathFromUtf8(planned.path.parts[i]);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    if (fs::is_symlink(status))
      throw Zip::UnsafeEntryError("The archive is refused: its entry '" + planned.name +
                                  "' would be written through the symbolic link '" + OS::Utf8FromPath(at) + "'");
    if (ec || !fs::exists(status)) break;
  }
  return planned;
}

fs::path Destination(const PlannedEntry& planned, const fs::path& target) {
  fs::path path = target;
  for (const std::string& part : planned.path.parts) path /= OS::PathFromUtf8(part);
  return path;
}

// Real folders only: a link that appeared after the check is refused, not followed.
void CreateFolders(const fs::path& target, const PlannedEntry& planned, size_t count) {
  fs::path at = target;
  for (size_t i = 0; i < count; ++i) {
    at /= OS::PathFromUtf8(planned.path.parts[i]);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    if (fs::is_directory(status)) continue;
    if (fs::is_symlink(status))
      throw Zip::UnsafeEntryError("The archive is refused: its entry '" + planned.name +
                                  "' would be written through the symbolic link '" + OS::Utf8FromPath(at) + "'");
    if (fs::exists(status))
      throw Zip::Error("Cannot extract the entry '" + planned.name + "': '" + OS::Utf8FromPath(at) + "' is not a folder");
    fs::create_directory(at, ec);
    if (ec) throw Zip::Error("Cannot create the folder '" + OS::Utf8FromPath(at) + "': " + ec.message());
  }
}

void ExtractEntry(ZipReader& reader, const PlannedEntry& planned, const fs::path& target, const std::string& password,
                  ZipProgress& progress) {
  const size_t parts = planned.path.parts.size();
  if (planned.path.directory) {
    CreateFolders(target, planned, parts);
    return;
  }
  CreateFolders(target, planned, parts - 1);
  const fs::path destination = Destination(planned, target);
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(destination, ec)))
    throw Zip::Error("Cannot extract the entry '" + planned.name + "': a folder has its name");
  // A link standing where the file goes is replaced, never followed: no entry is written
  // outside the target.
  ReplacementFile out(OS::Utf8FromPath(destination), planned.entry->size, OS::LinkAtTarget::Replace);
  const auto size = static_cast<int64_t>(planned.entry->size);
  reader.Extract(*planned.entry, planned.name, password, [&](const uint8_t* data, size_t length) {
    out.Write(data, length);
    progress.Block(out.Position(), size);
  });
  out.Commit();
}

}  // namespace

void Zip::Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                     const std::string& progressMessage, int progressStartValue, int progressEndValue) {
  ZipReader reader(zipFileName);
  ZipProgress progress(progressMessage, progressStartValue, progressEndValue, false);
  const fs::path target = OS::PathFromUtf8(directoryName);
  std::vector<PlannedEntry> planned;
  planned.reserve(reader.Entries().size());
  for (const ArchiveEntry& entry : reader.Entries()) planned.push_back(Plan(entry, target));
  std::error_code ec;
  fs::create_directories(target, ec);
  if (ec) throw Zip::Error("Cannot create the folder '" + directoryName + "': " + ec.message());
  const int total = static_cast<int>(planned.size());
  for (size_t i = 0; i < planned.size(); ++i) {
    progress.BeforeEntry(static_cast<int>(i), total);
    ExtractEntry(reader, planned[i], target, password, progress);
  }
}

void Zip::Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                     const std::string& progressMessage) {
  Decompress(zipFileName, directoryName, password, progressMessage, 0, 100);
}

void Zip::Decompress(const std::string& zipFileName, const std::string& directoryName) {
  Decompress(zipFileName, directoryName, "", "", 0, 100);
}

std::optional<std::string> Zip::DecompressFile(const std::string& zipFileName, const std::string& directoryName,
                                               const std::string& password, const std::string& progressMessage,
                                               int progressStartValue, int progressEndValue) {
  std::optional<ZipReader> reader;
  try {
    reader.emplace(zipFileName);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  ZipProgress progress(progressMessage, progressStartValue, progressEndValue, false);
  try {
    if (reader->Entries().empty()) return std::nullopt;
    const fs::path target = OS::PathFromUtf8(directoryName);
    const PlannedEntry planned = Plan(reader->Entries().front(), target);
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) return std::nullopt;
    progress.BeforeEntry(0, static_cast<int>(reader->Entries().size()));
    ExtractEntry(*reader, planned, target, password, progress);
    std::string relative;
    for (const std::string& part : planned.path.parts) {
      if (!relative.empty()) relative += OS::PathSeparator;
      relative += part;
    }
    if (planned.path.directory) relative += OS::PathSeparator;
    return Detail::JoinPath(directoryName, relative);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace Halvex::Application
