// Zip::Decompress and Zip::DecompressFile. Every entry's name is checked before anything is
// written (EntryPlan.h). Each file is written beside its final name, flushed to disk and
// renamed onto it once its checksum fits, so a failure or a stop never leaves a file that
// looks complete. Entries go in batches: the small files are written several at a time, every
// file of the batch is then flushed (side by side) and renamed in the archive's order; progress
// is reported on the caller's thread in the order a one-by-one extraction reports it.

#include "halvex/application/files/Zip.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>

#include "application/files/PathJoin.h"
#include "application/files/ReplacementFile.h"
#include "application/files/zip/EntryPlan.h"
#include "application/files/zip/EntryTimes.h"
#include "application/files/zip/ParallelWork.h"
#include "application/files/zip/ZipCancel.h"
#include "application/files/zip/ZipProgress.h"
#include "application/files/zip/ZipReader.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

using namespace Detail;
namespace fs = std::filesystem;

// Files up to this size are written side by side on the helper threads; a larger one on the
// caller's thread, its progress shown as it grows.
constexpr uint64_t SmallEntryLimit = uint64_t{4} << 20;
// A run of small files held as temporaries before they are renamed: bounds the memory and,
// as each stays open until renamed, the open files.
constexpr uint64_t GroupBytes = uint64_t{64} << 20;
constexpr size_t GroupEntries = 256;
// Flushes wait on the disk, not the processor: more of them side by side share more of the
// journal's commits.
constexpr size_t FlushThreads = 16;

struct Job {
  const std::string& archive;
  const fs::path& target;
  const std::string& password;
  const std::stop_token& stop;
};

// Readers of the archive for the helper threads, each with its own file position.
class ReaderPool {
 public:
  explicit ReaderPool(const std::string& archive) : archive_(archive) {}

  class Lease {
   public:
    explicit Lease(ReaderPool& pool) : pool_(pool) {
      {
        std::lock_guard lock(pool_.lock_);
        if (!pool_.free_.empty()) {
          reader_ = std::move(pool_.free_.back());
          pool_.free_.pop_back();
        }
      }
      if (!reader_) reader_ = std::make_unique<ZipReader>(pool_.archive_);
    }
    ~Lease() {
      std::lock_guard lock(pool_.lock_);
      pool_.free_.push_back(std::move(reader_));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ZipReader& operator*() { return *reader_; }

   private:
    ReaderPool& pool_;
    std::unique_ptr<ZipReader> reader_;
  };

 private:
  const std::string& archive_;
  std::mutex lock_;
  std::vector<std::unique_ptr<ZipReader>> free_;
};

[[noreturn]] void FailEntry(const PlannedEntry& planned, const fs::path& destination, const std::system_error& error) {
  throw Zip::Error("Cannot extract the entry '" + planned.name + "' to '" + OS::Utf8FromPath(destination) +
                   "': " + error.what());
}

void CreateEntryFolders(const Job& job, const PlannedEntry& planned) {
  const size_t parts = planned.path.parts.size();
  CreateFolders(job.target, planned, planned.path.directory ? parts : parts - 1);
}

// The entry's data in a temporary beside its destination (not flushed yet); `block` gets the
// bytes written after each block.
std::unique_ptr<ReplacementFile> WriteTemporary(ZipReader& reader, const PlannedEntry& planned, const Job& job,
                                                const std::function<void(int64_t)>& block) {
  const fs::path destination = Destination(planned, job.target);
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(destination, ec)))
    throw Zip::Error("Cannot extract the entry '" + planned.name + "': a folder has its name");
  try {
    // A link standing where the file goes is replaced, never followed: no entry is written
    // outside the target.
    auto out = std::make_unique<ReplacementFile>(OS::Utf8FromPath(destination), planned.entry->size,
                                                 OS::LinkAtTarget::Replace);
    reader.Extract(*planned.entry, planned.name, job.password, [&](const uint8_t* data, size_t length) {
      ThrowIfCancelled(job.stop, planned.name);
      out->Write(data, length);
      block(out->Position());
    });
    return out;
  } catch (const std::system_error& error) {
    FailEntry(planned, destination, error);
  }
}

// Flushes the temporary to disk.
void Sync(ReplacementFile& file, const PlannedEntry& planned, const Job& job) {
  try {
    file.Sync();
  } catch (const std::system_error& error) {
    FailEntry(planned, Destination(planned, job.target), error);
  }
}

// Renames the temporary onto its destination (flushing it first unless that was done) and
// gives it the entry's time.
void Place(ReplacementFile& file, const PlannedEntry& planned, const Job& job) {
  const fs::path destination = Destination(planned, job.target);
  try {
    file.Commit();
  } catch (const std::system_error& error) {
    FailEntry(planned, destination, error);
  }
  const ArchiveEntry& entry = *planned.entry;
  const std::optional<int64_t> seconds = entry.unixTime ? entry.unixTime : UnixTimeFromDos(entry.dosTime, entry.dosDate);
  if (!seconds) return;
  // The data is in place: a time the file system will not take is no reason to fail.
  std::error_code ignored;
  fs::last_write_time(destination,
                      std::chrono::file_clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{*seconds}}),
                      ignored);
}

// One entry on the caller's thread, with its progress as it goes.
void ExtractAlone(ZipReader& reader, const PlannedEntry& planned, const Job& job, ZipProgress& progress) {
  CreateEntryFolders(job, planned);
  if (planned.path.directory) return;
  const auto size = static_cast<int64_t>(planned.entry->size);
  const auto file = WriteTemporary(reader, planned, job, [&](int64_t done) { progress.Block(done, size); });
  Place(*file, planned, job);
}

bool IsSmallFile(const PlannedEntry& planned) {
  return !planned.path.directory && planned.entry->size <= SmallEntryLimit;
}

// Entries are taken in batches: every file of a batch is written, then all are flushed side
// by side, then renamed in the archive's order. Creating files while others are flushed waits
// for the journal on each create, and flushes made side by side share its commits.
void ExtractAll(ZipReader& reader, const std::vector<PlannedEntry>& planned, const Job& job, ZipProgress& progress) {
  ReaderPool pool(job.archive);
  const int total = static_cast<int>(planned.size());
  const size_t threads = CompressionThreads();
  struct Written {
    std::unique_ptr<ReplacementFile> file;
    std::vector<int64_t> blocks;
  };
  for (size_t first = 0; first < planned.size();) {
    ThrowIfCancelled(job.stop, planned[first].name);
    // The small files' data waits in memory; a large file streams to disk as it is written.
    size_t last = first;
    uint64_t bytes = 0;
    while (last < planned.size() && last - first < GroupEntries && bytes < GroupBytes) {
      if (IsSmallFile(planned[last])) bytes += planned[last].entry->size;
      ++last;
    }
    // Folders first, in order, so that the files can be written in any order.
    for (size_t i = first; i < last; ++i) CreateEntryFolders(job, planned[i]);
    std::vector<Written> written(last - first);
    ForEachInParallel(last - first, threads, [&](size_t i) {
      const PlannedEntry& current = planned[first + i];
      if (!IsSmallFile(current)) return;
      ThrowIfCancelled(job.stop, current.name);
      ReaderPool::Lease lease(pool);
      written[i].file =
          WriteTemporary(*lease, current, job, [&](int64_t done) { written[i].blocks.push_back(done); });
    });
    // The progress in the archive's order; a large file is written now, its progress shown as
    // it grows.
    for (size_t i = first; i < last; ++i) {
      progress.BeforeEntry(static_cast<int>(i), total);
      const PlannedEntry& current = planned[i];
      if (current.path.directory) continue;
      ThrowIfCancelled(job.stop, current.name);
      const auto size = static_cast<int64_t>(current.entry->size);
      Written& entry = written[i - first];
      if (entry.file) {
        for (const int64_t done : entry.blocks) progress.Block(done, size);
      } else {
        entry.file = WriteTemporary(reader, current, job, [&](int64_t done) { progress.Block(done, size); });
      }
    }
    ForEachInParallel(last - first, FlushThreads, [&](size_t i) {
      if (!written[i].file) return;
      ThrowIfCancelled(job.stop, planned[first + i].name);
      Sync(*written[i].file, planned[first + i], job);
    });
    for (size_t i = first; i < last; ++i) {
      if (!written[i - first].file) continue;
      ThrowIfCancelled(job.stop, planned[i].name);
      Place(*written[i - first].file, planned[i], job);
      written[i - first].file.reset();
    }
    first = last;
  }
}

void CreateTarget(const fs::path& target, const std::string& directoryName) {
  std::error_code ec;
  fs::create_directories(target, ec);
  if (ec) throw Zip::Error("Cannot create the folder '" + directoryName + "': " + ec.message());
}

}  // namespace

void Zip::Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                     const std::string& progressMessage, int progressStartValue, int progressEndValue,
                     std::stop_token stop) {
  ZipReader reader(zipFileName);
  ZipProgress progress(progressMessage, progressStartValue, progressEndValue, false);
  const fs::path target = OS::PathFromUtf8(directoryName);
  std::vector<PlannedEntry> planned;
  planned.reserve(reader.Entries().size());
  for (const ArchiveEntry& entry : reader.Entries()) planned.push_back(Plan(entry, target));
  CheckRoom(planned, zipFileName, directoryName);
  ThrowIfCancelled(stop, zipFileName);
  CreateTarget(target, directoryName);
  ExtractAll(reader, planned, Job{zipFileName, target, password, stop}, progress);
}

void Zip::Decompress(const std::string& zipFileName, const std::string& directoryName, const std::string& password,
                     const std::string& progressMessage, int progressStartValue, int progressEndValue) {
  Decompress(zipFileName, directoryName, password, progressMessage, progressStartValue, progressEndValue,
             std::stop_token());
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
                                               int progressStartValue, int progressEndValue, std::stop_token stop) {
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
    CheckRoom({planned}, zipFileName, directoryName);
    ThrowIfCancelled(stop, zipFileName);
    CreateTarget(target, directoryName);
    progress.BeforeEntry(0, static_cast<int>(reader->Entries().size()));
    ExtractAlone(*reader, planned, Job{zipFileName, target, password, stop}, progress);
    std::string relative;
    for (const std::string& part : planned.path.parts) {
      if (!relative.empty()) relative += OS::PathSeparator;
      relative += part;
    }
    if (planned.path.directory) relative += OS::PathSeparator;
    return Detail::JoinPath(directoryName, relative);
  } catch (const Zip::CancelledError&) {
    throw;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> Zip::DecompressFile(const std::string& zipFileName, const std::string& directoryName,
                                               const std::string& password, const std::string& progressMessage,
                                               int progressStartValue, int progressEndValue) {
  return DecompressFile(zipFileName, directoryName, password, progressMessage, progressStartValue, progressEndValue,
                        std::stop_token());
}

}  // namespace Halvex::Application
