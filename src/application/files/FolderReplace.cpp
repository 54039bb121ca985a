#include "application/files/FolderReplace.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "halvex/os/TreeCopy.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/testing/ResetRegistry.h"

namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

std::string Staging(const std::string& folder) { return folder + ".new"; }
std::string Ready(const std::string& folder) { return folder + ".ready"; }
std::string Aside(const std::string& folder) { return folder + ".old"; }
constexpr const char* removingMark = ".removing-";

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(OS::PathFromUtf8(path), ec));
}

void RemoveQuietly(const std::string& path) {
  std::error_code ec;
  fs::remove_all(OS::PathFromUtf8(path), ec);
}

// Removes a large folder on several threads, one top-level entry at a time; errors are
// swallowed like RemoveQuietly's.
void RemoveInParallel(const std::string& path) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (fs::directory_iterator it(OS::PathFromUtf8(path), ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
  const size_t threads = std::min<size_t>(entries.size(), std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8));
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next.fetch_add(1); i < entries.size(); i = next.fetch_add(1)) {
      std::error_code ignored;
      fs::remove_all(entries[i], ignored);
    }
  };
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  RemoveQuietly(path);
}

std::string ParentOf(const std::string& folder) {
  const fs::path parent = OS::PathFromUtf8(folder).parent_path();
  return parent.empty() ? std::string(".") : OS::Utf8FromPath(parent);
}

// The removals running in the background. Never destroyed: a removal may still run while the
// process exits, and is then simply cut short.
struct Removals {
  std::mutex mutex;
  std::condition_variable done;
  std::set<std::string> running;
};

Removals& RemovalState() {
  static Removals* removals = new Removals;
  return *removals;
}

const bool registered = Testing::RegisterReset([] { WaitForBackgroundRemovals(); });

void RemoveInBackground(const std::string& path) {
  Removals& state = RemovalState();
  {
    std::lock_guard lock(state.mutex);
    if (!state.running.insert(path).second) return;  // already on its way
  }
  auto work = [path] {
    RemoveInParallel(path);
    Removals& removals = RemovalState();
    std::lock_guard lock(removals.mutex);
    removals.running.erase(path);
    removals.done.notify_all();
  };
  try {
    std::thread(work).detach();
  } catch (...) {
    work();  // no thread to be had: removed here
  }
}

std::string RemovingName(const std::string& folder) {
  static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string name = folder + removingMark;
  for (int i = 0; i < 8; ++i) name += letters[random() % (sizeof letters - 1)];
  return name;
}

// Moves `path` out of the way under a name no replace uses and removes it in the background;
// where it cannot be renamed it is removed here.
void SetAsideAndRemove(const std::string& folder, const std::string& path) {
  if (!Exists(path)) return;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const std::string removing = RemovingName(folder);
    if (Exists(removing)) continue;
    std::error_code ec;
    fs::rename(OS::PathFromUtf8(path), OS::PathFromUtf8(removing), ec);
    if (!ec) {
      RemoveInBackground(removing);
      return;
    }
    break;
  }
  RemoveInParallel(path);
}

// Removals of this folder that an earlier process did not finish.
void RemoveCutShortRemovals(const std::string& folder) {
  const fs::path path = OS::PathFromUtf8(folder);
  const std::string prefix = OS::Utf8FromPath(path.filename()) + removingMark;
  std::error_code ec;
  for (fs::directory_iterator it(path.parent_path().empty() ? OS::PathFromUtf8(".") : path.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = OS::Utf8FromPath(it->path().filename());
    if (name.size() == prefix.size() + 8 && name.compare(0, prefix.size(), prefix) == 0)
      RemoveInBackground(OS::Utf8FromPath(it->path()));
  }
}

}  // namespace

void WaitForBackgroundRemovals() {
  Removals& state = RemovalState();
  std::unique_lock lock(state.mutex);
  state.done.wait(lock, [&] { return state.running.empty(); });
}

std::string RealFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(OS::PathFromUtf8(folder), ec))) return folder;
  const fs::path real = fs::canonical(OS::PathFromUtf8(folder), ec);
  return ec ? folder : OS::Utf8FromPath(real);
}

void RecoverFolder(const std::string& folder) {
  std::error_code ec;
  if (!Exists(folder)) {
    // The old folder is moved aside only once the new one is ready, so a ready folder is
    // complete and the newer of the two.
    if (Exists(Ready(folder))) {
      fs::rename(OS::PathFromUtf8(Ready(folder)), OS::PathFromUtf8(folder), ec);
    } else if (Exists(Aside(folder))) {
      fs::rename(OS::PathFromUtf8(Aside(folder)), OS::PathFromUtf8(folder), ec);
    }
  }
  // A staging folder is never complete (a complete one is renamed to ready), whether or not
  // the folder itself is there.
  RemoveQuietly(Staging(folder));
  if (!Exists(folder)) return;
  RemoveQuietly(Ready(folder));
  SetAsideAndRemove(folder, Aside(folder));
  RemoveCutShortRemovals(folder);
}

void ReplaceFolder(const std::string& folderName, const std::function<void(const std::string& staging)>& build) {
  const std::string folder = RealFolder(folderName);
  RecoverFolder(folder);
  const std::string staging = Staging(folder);
  const std::string ready = Ready(folder);
  const std::string aside = Aside(folder);
  RemoveQuietly(staging);
  RemoveQuietly(ready);
  try {
    fs::create_directory(OS::PathFromUtf8(staging));
    build(staging);
    OS::FlushToDisk(staging);
    fs::rename(OS::PathFromUtf8(staging), OS::PathFromUtf8(ready));
  } catch (...) {
    RemoveQuietly(staging);
    throw;
  }

  const bool hadFolder = Exists(folder);
  try {
    if (hadFolder) {
      RemoveQuietly(aside);
      fs::rename(OS::PathFromUtf8(folder), OS::PathFromUtf8(aside));
    }
  } catch (...) {
    RemoveQuietly(ready);
    throw;
  }
  try {
    fs::rename(OS::PathFromUtf8(ready), OS::PathFromUtf8(folder));
  } catch (...) {
    std::error_code ec;
    if (hadFolder) fs::rename(OS::PathFromUtf8(aside), OS::PathFromUtf8(folder), ec);
    RemoveQuietly(ready);
    throw;
  }
  // The renames reach the disk before the old folder's files are removed.
  try {
    OS::FlushToDisk(ParentOf(folder));
  } catch (...) {
    return;  // the old folder stays as a leftover until the next replace removes it
  }
  SetAsideAndRemove(folder, aside);
}

}  // namespace Halvex::Application::Detail
