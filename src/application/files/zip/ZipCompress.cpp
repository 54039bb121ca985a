// Zip::Compress and Zip::CompressFile: the entries are read and deflated (several small
// files at a time), then written in order into a temporary beside the archive, which is
// renamed onto it at the end (a failure or a stop removes it). Progress is reported on the caller's thread as the entries
// are written, in the same order as a one-by-one writer would report it.

#include "halvex/application/files/Zip.h"

#include <algorithm>
#include <optional>
#include <stop_token>
#include <system_error>

#include "application/files/zip/ArchiveSources.h"
#include "application/files/zip/EntryDeflate.h"
#include "application/files/zip/ParallelWork.h"
#include "application/files/zip/ZipCancel.h"
#include "application/files/ReplacementFile.h"
#include "application/files/zip/ZipProgress.h"
#include "application/files/zip/ZipFormat.h"
#include "application/files/zip/ZipWriter.h"

namespace Halvex::Application {
namespace {

using namespace Detail;

// Small files deflated together before they are written: bounds the memory held.
constexpr uint64_t GroupBytes = uint64_t{64} << 20;
// Caps a run of tiny or empty files, which might never reach GroupBytes.
constexpr size_t GroupEntries = 1024;

// Folders have no data to deflate, so they count as small whatever their size says and do not
// break up a run.
bool IsSmall(const SourceEntry& entry) { return entry.directory || entry.size <= SmallFileLimit; }

// Takes the entries in order, either one large file streamed straight to the writer or a run of
// small ones deflated in parallel and then written. Only this thread touches the writer and the
// progress. An exception on the way leaves before Commit, so the archive's final name is not
// touched.
void WriteEntries(const std::vector<SourceEntry>& entries, const std::string& zipFileName, const std::string& password,
                  bool useZip64, ZipProgress& progress, const std::stop_token& stop) {
  // What is known to need Zip64 fails before anything is read or written.
  if (!useZip64) {
    if (entries.size() > ZipFormat::MaxEntriesWithoutZip64)
      throw Zip::Zip64RequiredError(Zip64Needed("more than 65,535 entries"));
    // These are the sizes noted when the entries were collected; the totals written later come
    // from the bytes really read.
    for (const SourceEntry& entry : entries)
      if (entry.size >= ZipFormat::Max32)
        throw Zip::Zip64RequiredError(Zip64Needed("an entry of 4 GiB or more: " + entry.name));
  }
  ReplacementFile out(zipFileName);
  ZipWriter writer(out, useZip64, password);
  const int total = static_cast<int>(entries.size());
  const size_t threads = CompressionThreads();

  for (size_t first = 0; first < entries.size();) {
    const SourceEntry& entry = entries[first];
    ThrowIfCancelled(stop, entry.name);
    if (!IsSmall(entry)) {
      progress.BeforeEntry(static_cast<int>(first), total);
      writer.BeginFile(entry.name, entry.stamp);
      // The CRC and size are known only after the last block, so the pieces go out between
      // BeginFile and EndFile, and the totals follow at the end.
      const StreamTotals totals = DeflateLargeFile(
          entry, [&](std::string& deflated) { writer.AppendFile(deflated); },
          [&](uint64_t read) {
            // Checked before the report, so no progress is shown for a block once a stop was
            // requested. The exception also ends the deflating of this file.
            ThrowIfCancelled(stop, entry.name);
            progress.Block(static_cast<int64_t>(read), static_cast<int64_t>(entry.size));
          });
      writer.EndFile(totals.crc, totals.size);
      ++first;
      continue;
    }
    // A run of small entries, deflated side by side.
    size_t last = first;
    uint64_t bytes = 0;
    // The sum is tested before an entry is added, so a run can pass GroupBytes by one entry: at 63
    // MiB a 4 MiB file is still taken, and the run ends at 67 MiB. The entry at `first` is known
    // to be small, so at least one is taken and the outer loop moves on.
    while (last < entries.size() && IsSmall(entries[last]) && last - first < GroupEntries && bytes < GroupBytes)
      bytes += entries[last++].size;
    // One slot per entry, sized before the threads start. Each call fills only its own slot, so no
    // lock is needed; the slots of folders stay empty.
    std::vector<std::optional<DeflatedFile>> deflated(last - first);
    ForEachInParallel(last - first, threads, [&](size_t i) {
      if (entries[first + i].directory) return;
      // Thrown on a helper thread, this reaches the caller through ForEachInParallel, which
      // rethrows the first exception after joining its threads.
      ThrowIfCancelled(stop, entries[first + i].name);
      deflated[i] = DeflateSmallFile(entries[first + i]);
    });
    // Runs after all the deflating of the run is done, so the order in which threads finished does
    // not affect the order in the archive.
    for (size_t i = first; i < last; ++i) {
      progress.BeforeEntry(static_cast<int>(i), total);
      const SourceEntry& current = entries[i];
      ThrowIfCancelled(stop, current.name);
      if (current.directory) {
        writer.AddDirectory(current.name, current.stamp);
        continue;
      }
      // The slot is filled here: folders were handled above, and a failed deflate would have been
      // rethrown before this loop.
      DeflatedFile& file = *deflated[i - first];
      // Replays the block counts recorded while deflating, since the helper threads do not report
      // progress themselves.
      for (const uint64_t read : file.blocks)
        progress.Block(static_cast<int64_t>(read), static_cast<int64_t>(current.size));
      writer.AddFile(current.name, current.stamp, file.crc, file.size, file.data);
      // Swapping with an empty string gives the buffer back at once, where clear() may keep its
      // capacity. Memory then falls as the run is written.
      std::string().swap(file.data);
    }
    first = last;
  }
  // The last look at the stop request; one made after this no longer prevents the archive from
  // being put in place.
  ThrowIfCancelled(stop, zipFileName);
  // Finish must come before Commit, which puts the temporary in place under the archive's name.
  writer.Finish();
  out.Commit();
}

// Failures of the file system while the archive is written are the archive's errors.
void WriteArchive(const std::vector<SourceEntry>& entries, const std::string& zipFileName, const std::string& password,
                  bool useZip64, ZipProgress& progress, const std::stop_token& stop) {
  // Deflating happens inside this call too, so a std::system_error from reading a source also
  // comes out under the archive's name.
  try {
    WriteEntries(entries, zipFileName, password, useZip64, progress, stop);
  } catch (const std::system_error& error) {
    throw Zip::Error("Cannot write the archive '" + zipFileName + "': " + error.what());
  }
}

// Windows: a name that cannot be spelt in UTF-8 (a lone surrogate) fails in the conversion.
template <typename Collect>
std::vector<SourceEntry> Collected(const Collect& collect, const std::string& source) {
  // The collecting is passed in as a callable so that it runs inside this try; a ready-made list
  // would have thrown before the call.
  try {
    return collect();
  } catch (const std::system_error& error) {
    throw Zip::Error("Cannot read '" + source + "': " + error.what());
  }
}

}  // namespace

// The shorter overloads all end up here. The folder is listed in full before WriteArchive opens
// the temporary, so the temporary is not in the list even when the archive lies inside the folder.
void Zip::Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                   const std::string& progressMessage, int progressStartValue, int progressEndValue,
                   bool disableCallEnd, bool useZip64, std::stop_token stop) {
  ZipProgress progress(progressMessage, progressStartValue, progressEndValue, disableCallEnd);
  WriteArchive(Collected([&] { return CollectFolder(directoryName); }, directoryName), zipFileName, password, useZip64,
               progress, stop);
}

// A default std::stop_token has no stop state, so the checks never fire.
void Zip::Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                   const std::string& progressMessage, int progressStartValue, int progressEndValue,
                   bool disableCallEnd, bool useZip64) {
  Compress(directoryName, zipFileName, password, progressMessage, progressStartValue, progressEndValue, disableCallEnd,
           useZip64, std::stop_token());
}

// Without Zip64, so too many entries or too large a file raises Zip64RequiredError.
void Zip::Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                   const std::string& progressMessage, int progressStartValue, int progressEndValue,
                   bool disableCallEnd) {
  Compress(directoryName, zipFileName, password, progressMessage, progressStartValue, progressEndValue, disableCallEnd,
           false);
}

void Zip::Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                   const std::string& progressMessage, int progressStartValue, int progressEndValue) {
  Compress(directoryName, zipFileName, password, progressMessage, progressStartValue, progressEndValue, false, false);
}

// Uses the whole progress range, 0 to 100.
void Zip::Compress(const std::string& directoryName, const std::string& zipFileName, const std::string& password,
                   const std::string& progressMessage) {
  Compress(directoryName, zipFileName, password, progressMessage, 0, 100, false, false);
}

// Runs the same path as a folder, with a list of one entry. Zip64 is fixed to false and there is
// no parameter for it, so a file at the size limit raises Zip64RequiredError before the temporary
// is opened.
void Zip::CompressFile(const std::string& fileName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage, int progressStartValue, int progressEndValue,
                       bool disableCallEnd, std::stop_token stop) {
  ZipProgress progress(progressMessage, progressStartValue, progressEndValue, disableCallEnd);
  WriteArchive(Collected([&] { return std::vector<SourceEntry>{CollectFile(fileName)}; }, fileName), zipFileName,
               password, false, progress, stop);
}

// Passes an empty stop token, so this form cannot be cancelled.
void Zip::CompressFile(const std::string& fileName, const std::string& zipFileName, const std::string& password,
                       const std::string& progressMessage, int progressStartValue, int progressEndValue,
                       bool disableCallEnd) {
  CompressFile(fileName, zipFileName, password, progressMessage, progressStartValue, progressEndValue, disableCallEnd,
               std::stop_token());
}

}  // namespace Halvex::Application
