// Removing a swapped-out folder: every kind of entry goes, links are never followed, and a
// removal always ends, also while something else removes in the same tree (another start of
// the program finishing the same cut-short removal, the user in a file manager).

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "application/files/FolderReplace.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Halvex::OS::PathFromUtf8;
namespace Detail = Halvex::Application::Detail;

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(PathFromUtf8(path), ec));
}

// Runs `work` (handed the thread's number) on `count` threads started together and waits for all of them, at most a
// minute: a removal that never ends is reported and the program stopped, as a thread that
// spins cannot be stopped otherwise.
void RunTogetherBounded(int count, const std::function<void(int)>& work, const char* what) {
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool go = false;
    int finished = 0;
  };
  auto shared = std::make_shared<Shared>();
  for (int i = 0; i < count; ++i) {
    std::thread([shared, work, i] {
      {
        std::unique_lock lock(shared->mutex);
        shared->changed.wait(lock, [&] { return shared->go; });
      }
      work(i);
      std::lock_guard lock(shared->mutex);
      ++shared->finished;
      shared->changed.notify_all();
    }).detach();
  }
  std::unique_lock lock(shared->mutex);
  shared->go = true;
  shared->changed.notify_all();
  if (!shared->changed.wait_for(lock, std::chrono::minutes(1), [&] { return shared->finished == count; })) {
    std::fprintf(stderr, "%s: %d of %d removals have not ended after a minute\n", what, count - shared->finished,
                 count);
    std::abort();
  }
}

// Many small files in a few levels, so that removers running together meet on the same
// entries.
void WriteWideTree(const Halvex::Testing::TempDir& temp, const std::string& relative) {
  for (int folder = 0; folder < 4; ++folder)
    for (int file = 0; file < 25; ++file)
      temp.Write(relative + "/f" + std::to_string(folder) + "/s/" + std::to_string(file) + ".xml", "x");
  temp.Write(relative + "/top.xml", "x");
}

struct RemovalCase {
  const char* name;
  std::function<void(const Halvex::Testing::TempDir&)> make;  // makes "victim" (or not)
};

void PrintTo(const RemovalCase& removal, std::ostream* out) { *out << removal.name; }

class RemoveTreeTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveTreeTest, LeavesNothing) {
  Halvex::Testing::TempDir temp;
  const std::string victim = temp.Path() + "victim";
  GetParam().make(temp);
  EXPECT_TRUE(Detail::RemoveTree(victim));
  EXPECT_FALSE(Exists(victim));
  EXPECT_TRUE(Exists(temp.Path())) << "the folder above is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RemoveTreeTest,
    ::testing::Values(
        RemovalCase{"NothingThere", [](const Halvex::Testing::TempDir&) {}},
        RemovalCase{"OneFile", [](const Halvex::Testing::TempDir& t) { t.Write("victim", "x"); }},
        RemovalCase{"EmptyFolder", [](const Halvex::Testing::TempDir& t) { t.Folder("victim"); }},
        RemovalCase{"NestedFolders",
                    [](const Halvex::Testing::TempDir& t) {
                      t.Write("victim/a.xml", "a");
                      t.Write("victim/Sub/Deeper/b.xml", "b");
                      t.Folder("victim/Empty");
                    }},
        // Windows refuses to delete a read-only file until it is made writable.
        RemovalCase{"ReadOnlyFile",
                    [](const Halvex::Testing::TempDir& t) {
                      Halvex::OS::SetAttributes(t.Write("victim/Sub/locked.xml", "x"), Halvex::OS::ReadOnly);
                    }},
        // POSIX refuses to remove the entries of a folder nobody may write.
        RemovalCase{"ReadOnlyFolder",
                    [](const Halvex::Testing::TempDir& t) {
                      t.Write("victim/Sub/inside.xml", "x");
                      Halvex::OS::SetAttributes(t.Folder("victim/Sub"), Halvex::OS::ReadOnly);
                    }}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return std::string(info.param.name); });

TEST(RemoveTree, LinksAreRemovedAndWhatTheyPointToStays) {
  Halvex::Testing::TempDir temp;
  const std::string away = temp.Write("away/kept.xml", "kept");
  temp.Write("victim/a.xml", "a");
  if (!Halvex::Testing::TryCreateSymlink(temp.Path() + "away", temp.Path() + "victim/folder-link", true) ||
      !Halvex::Testing::TryCreateSymlink(away, temp.Path() + "victim/file-link", false))
    GTEST_SKIP() << Halvex::Testing::NoSymlinks;

  EXPECT_TRUE(Detail::RemoveTree(temp.Path() + "victim"));

  EXPECT_FALSE(Exists(temp.Path() + "victim"));
  EXPECT_EQ(Halvex::Testing::ReadFile(away), "kept");
}

TEST(RemoveTree, RemoversOfTheSameTreeAtOnceAllEndAndLeaveNothing) {
  Halvex::Testing::TempDir temp;
  // Several rounds: each is a fresh chance for two removers to list the same entry.
  for (int round = 0; round < 3; ++round) {
    WriteWideTree(temp, "victim");
    const std::string victim = temp.Path() + "victim";
    RunTogetherBounded(4, [victim](int) { Detail::RemoveTree(victim); }, "RemoveTree");
    ASSERT_FALSE(Exists(victim)) << "round " << round;
  }
}

TEST(RemoveTree, ACutShortRemovalFinishedInTheBackgroundWhileRemovedHereToo) {
  Halvex::Testing::TempDir temp;
  const std::string folder = temp.Path() + "Files";
  temp.Write("Files/a.xml", "a");
  for (int round = 0; round < 3; ++round) {
    // What a removal that an ended process did not finish leaves.
    WriteWideTree(temp, "Files.removing-abcd1234");
    const std::string removing = folder + ".removing-abcd1234";
    RunTogetherBounded(
        2,
        [&folder, removing](int thread) {
          // The recovery hands the leftover to a background thread; the other remover works
          // on it at the same time.
          if (thread == 0) {
            Detail::RecoverFolder(folder);
            const std::vector<std::string> running = Detail::BackgroundRemovalsAfter(std::chrono::minutes(1));
            if (!running.empty()) {
              std::fprintf(stderr, "the background removal of '%s' has not ended\n", running.front().c_str());
              std::abort();
            }
          } else {
            Detail::RemoveTree(removing);
          }
        },
        "RecoverFolder");
    ASSERT_FALSE(Exists(removing)) << "round " << round;
    EXPECT_EQ(Halvex::Testing::ReadFile(folder + "/a.xml"), "a");
  }
}

}  // namespace
