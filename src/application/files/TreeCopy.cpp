#include "application/files/TreeCopy.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "halvex/application/files/FileErrors.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/TreeCopy.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

struct FileJob {
  fs::path source;
  fs::path destination;
};

[[noreturn]] void Fail(const char* operation, const fs::path& path, std::errc error) {
  throw fs::filesystem_error(operation, path, std::make_error_code(error));
}

// Removes a file or link standing where a copy goes; a folder there is an error.
void ClearFor(const fs::path& destination, const char* operation) {
  // The status is that of a link itself, not of its target. One that cannot be read counts as
  // absent, which leaves any failure to the steps that follow.
  std::error_code ec;
  const fs::file_status there = fs::symlink_status(destination, ec);
  if (!fs::exists(there)) return;
  if (fs::is_directory(there)) Fail(operation, destination, std::errc::is_a_directory);
  fs::remove(destination);
}

void MakeFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status there = fs::symlink_status(folder, ec);
  if (fs::is_directory(there)) return;
  if (fs::exists(there)) Fail("CopyTree", folder, std::errc::file_exists);
  OS::CreateTreeFolder(OS::Utf8FromPath(folder));
}

class TreeWalk {
 public:
  explicit TreeWalk(const TreeCopyOptions& options) : options_(options) {}

  void Walk(const fs::path& source, const fs::path& destination, const std::string& relative) {
    const bool top = relative.empty();
    StopIfAsked();
    MakeFolder(destination);
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });

    std::vector<fs::path> folders;
    folderStarts_.push_back(jobs_.size());
    for (const fs::directory_entry& entry : entries) {
      const std::string name = OS::Utf8FromPath(entry.path().filename());
      if (top && options_.topExclusions != nullptr && options_.topExclusions->Contains(name)) continue;
      // The kinds the listing gave (no status call per entry where it gives them); a link is
      // asked first, so that nothing is followed.
      const fs::path target = destination / entry.path().filename();
      if (entry.is_symlink()) {
        // The link's text is what the user keeps, also while its target is away (a drive not
        // plugged in).
        CopyLink(OS::Utf8FromPath(entry.path()), OS::Utf8FromPath(target));
        OS::RecordLinkEntry(OS::Utf8FromPath(target));
      } else if (entry.is_directory()) {
        folders.push_back(entry.path());
      } else if (entry.is_regular_file()) {
        if (OS::IsTemporaryName(name)) continue;
        // Without overwrite, the copy's exclusive creation refuses anything at the name.
        if (options_.overwrite) ClearFor(target, "CopyTree");
        jobs_.push_back({entry.path(), target});
        if (options_.setAside != nullptr && name.find(".unreadable-") != std::string::npos)
          options_.setAside->push_back(relative + name);
      } else if (options_.keepSpecialFiles && entry.exists()) {
        if (options_.overwrite) ClearFor(target, "CopyTree");
        fs::create_hard_link(entry.path(), target);
        OS::RecordLinkEntry(OS::Utf8FromPath(target));
      }
    }
    for (const fs::path& folder : folders)
      Walk(folder, destination / folder.filename(), relative + OS::Utf8FromPath(folder.filename()) + "/");
  }

  void StopIfAsked() const {
    if (options_.stop.stop_requested()) throw OperationCancelledError();
  }

  // The files, on as many threads as pay off, in runs of a few files of one folder taken
  // from the folders in turn: so the threads mostly create files in different folders rather
  // than queue for one folder's lock. A failure stops the files after it in that order; those
  // before it still go on, so the failure reported is always that of the first file in that
  // order that fails, whatever the threads' timing.
  void CopyFiles() {
    constexpr size_t run = 16;
    const std::vector<size_t> order = FoldersInTurn(run);
    // The copies wait for the disk and for folder locks as much as for a processor, so more
    // threads than processors keep both busy (measured: 16 beat 8 and 4 on two processors).
    const size_t threads = jobs_.size() < 64 ? 1 : 16;
    std::atomic<size_t> next{0};
    std::atomic<size_t> failedAt{order.size()};
    std::exception_ptr error;
    std::mutex errorMutex;
    auto work = [&] {
      for (size_t start = next.fetch_add(run); start < failedAt.load(); start = next.fetch_add(run)) {
        for (size_t k = start; k < std::min(start + run, order.size()) && k < failedAt.load(); ++k) {
          try {
            StopIfAsked();
            const FileJob& job = jobs_[order[k]];
            OS::CopyToNewFile(OS::Utf8FromPath(job.source), OS::Utf8FromPath(job.destination));
          } catch (...) {
            std::lock_guard lock(errorMutex);
            if (k < failedAt.load()) {
              error = std::current_exception();
              failedAt = k;
            }
          }
        }
      }
    };
    std::vector<std::thread> pool;
    try {
      for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    } catch (const std::system_error&) {
      // The threads there are do it all.
    }
    work();
    for (std::thread& thread : pool) thread.join();
    if (error) std::rethrow_exception(error);
  }

 private:
  // The jobs' indices, `run` of one folder after `run` of the next (a folder's files are
  // together in jobs_, from its start in folderStarts_ on).
  std::vector<size_t> FoldersInTurn(size_t run) const {
    std::vector<std::pair<size_t, size_t>> left;  // each folder's next job and end
    for (size_t f = 0; f < folderStarts_.size(); ++f) {
      const size_t end = f + 1 < folderStarts_.size() ? folderStarts_[f + 1] : jobs_.size();
      if (folderStarts_[f] < end) left.emplace_back(folderStarts_[f], end);
    }
    std::vector<size_t> order;
    order.reserve(jobs_.size());
    while (!left.empty()) {
      size_t kept = 0;
      for (auto& [next, end] : left) {
        for (const size_t stop = std::min(next + run, end); next < stop; ++next) order.push_back(next);
        if (next < end) left[kept++] = {next, end};
      }
      left.resize(kept);
    }
    return order;
  }

  const TreeCopyOptions& options_;
  std::vector<FileJob> jobs_;
  std::vector<size_t> folderStarts_;
};

}  // namespace

void CopyLink(const std::string& link, const std::string& destination) {
  // Creating a link fails when the name is taken, so whatever file or link stands there has to go
  // first.
  ClearFor(OS::PathFromUtf8(destination), "CopyLink");
  fs::copy_symlink(OS::PathFromUtf8(link), OS::PathFromUtf8(destination));
}

void CopyTree(const std::string& source, const std::string& destination, const TreeCopyOptions& options) {
  TreeWalk walk(options);
  walk.Walk(OS::PathFromUtf8(source), OS::PathFromUtf8(destination), std::string());
  walk.CopyFiles();
}

}  // namespace Halvex::Application::Detail
