#include "application/files/FolderReplace.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "halvex/os/FileSystem.h"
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
  // The entry itself is asked, not what a link points to, so a dangling link counts as existing.
  return fs::exists(fs::symlink_status(OS::PathFromUtf8(path), ec));
}

fs::file_type TypeOf(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type();
}

// One try, and for what the owner may not change (a read-only file on Windows) a second once
// the owner may write it. A false answer without an error is an entry already gone.
void RemoveEntry(const fs::path& path, fs::file_type type) {
  std::error_code ec;
  if (fs::remove(path, ec) || !ec) return;
  if (type != fs::file_type::regular && type != fs::file_type::directory) return;  // links never followed
  std::error_code ignored;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove(path, ignored);
}

// Depth first, each folder listed in full before anything in it goes (a listing is then never
// disturbed by its own removals), and each entry tried once (twice when read-only): the walk
// ends whatever else removes in the same tree at the same time.
void RemoveTreeAt(const fs::path& path, fs::file_type type) {
  // std::filesystem on Windows reports a junction or a link to a folder as a folder: asked of
  // the platform, such an entry goes alone and what it leads to stays.
  if (type == fs::file_type::directory && OS::IsLinkEntry(OS::Utf8FromPath(path))) type = fs::file_type::symlink;
  if (type == fs::file_type::directory) {
    // A folder the owner may not list or change is made so first: it is removed anyway.
    std::error_code ec;
    const fs::perms perms = fs::symlink_status(path, ec).permissions();
    if (!ec && perms != fs::perms::unknown && (perms & fs::perms::owner_all) != fs::perms::owner_all)
      fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    std::vector<std::pair<fs::path, fs::file_type>> entries;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code status;
      entries.emplace_back(it->path(), it->symlink_status(status).type());
    }
    for (const auto& [entry, entryType] : entries) RemoveTreeAt(entry, entryType);
  }
  if (type != fs::file_type::not_found) RemoveEntry(path, type);
}

void RemoveQuietly(const std::string& path) { RemoveTree(path); }

// Removes a large folder on several threads, one top-level entry at a time; errors are
// swallowed like RemoveQuietly's.
void RemoveInParallel(const std::string& path) {
  std::vector<std::pair<fs::path, fs::file_type>> entries;
  std::error_code ec;
  for (fs::directory_iterator it(OS::PathFromUtf8(path), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code status;
    entries.emplace_back(it->path(), it->symlink_status(status).type());
  }
  const size_t threads = std::min<size_t>(entries.size(), std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8));
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next.fetch_add(1); i < entries.size(); i = next.fetch_add(1))
      RemoveTreeAt(entries[i].first, entries[i].second);
  };
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) {
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads: the ones there are take the rest
    }
  }
  work();
  for (std::thread& thread : pool) thread.join();
  RemoveQuietly(path);
}

std::string ParentOf(const std::string& folder) {
  const fs::path parent = OS::PathFromUtf8(folder).parent_path();
  // A bare relative name such as "data" has an empty parent path, which stands for the current
  // folder.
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

// Between tests, a removal that does not end is a fault to see at once, not a test that waits
// for ever: it is named and the process ends.
constexpr std::chrono::seconds resetLimit{120};

void WaitOrEnd() {
  const std::vector<std::string> running = BackgroundRemovalsAfter(resetLimit);
  if (running.empty()) return;
  for (const std::string& path : running)
    std::fprintf(stderr, "the background removal of '%s' has not ended after %lld s\n", path.c_str(),
                 static_cast<long long>(resetLimit.count()));
  std::abort();
}

const bool registered = Testing::RegisterReset(WaitOrEnd);
// A test's scratch folder is removed (at the end of the test, before the reset) only once no
// background removal works in it, so that no two removals walk one tree at once.
const bool waitRegistered = Testing::RegisterBackgroundWait(WaitOrEnd);

// One name for one folder, however it was spelled, so that no two removals walk it at once.
std::string RemovalKey(const std::string& path) { return OS::Utf8FromPath(OS::PathFromUtf8(path).lexically_normal()); }

void RemoveInBackground(const std::string& path) {
  Removals& state = RemovalState();
  const std::string key = RemovalKey(path);
  {
    std::lock_guard lock(state.mutex);
    if (!state.running.insert(key).second) return;  // already on its way
  }
  auto work = [path, key] {
    RemoveInParallel(path);
    Removals& removals = RemovalState();
    std::lock_guard lock(removals.mutex);
    removals.running.erase(key);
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

std::vector<std::string> BackgroundRemovalsAfter(std::chrono::milliseconds limit) {
  Removals& state = RemovalState();
  std::unique_lock lock(state.mutex);
  state.done.wait_for(lock, limit, [&] { return state.running.empty(); });
  return {state.running.begin(), state.running.end()};
}

bool RemoveTree(const std::string& path) {
  const fs::path root = OS::PathFromUtf8(path);
  RemoveTreeAt(root, TypeOf(root));
  return !Exists(path);
}

std::string RealFolder(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_symlink(fs::symlink_status(OS::PathFromUtf8(folder), ec))) return folder;
  const fs::path real = fs::canonical(OS::PathFromUtf8(folder), ec);
  // canonical fails on a dangling link; the link's own name is then used.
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
