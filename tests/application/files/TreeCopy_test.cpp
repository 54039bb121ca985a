// The whole-tree copy of the backup and the restore, on its own.

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <string>

#include "application/files/TreeCopy.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::FileExists;
using Halvex::Testing::ReadFile;

std::string Name(int i) {
  char name[16];
  std::snprintf(name, sizeof name, "f%03d.txt", i);
  return name;
}

// The files are copied on several threads, and when several of them fail the one reported is
// the first in the tree's order, every time, not the one a thread happened to reach first.
TEST(TreeCopyTest, OfSeveralFailingFilesTheFirstInTheTreeIsReported) {
  Halvex::Testing::TempDir temp;
  for (int i = 0; i < 200; ++i) temp.Write("source/" + Name(i), "contents " + std::to_string(i));
  const int taken[] = {70, 150, 199};
  for (int round = 0; round < 8; ++round) {
    const std::string destination = "copy" + std::to_string(round) + "/";
    for (const int i : taken) temp.Write(destination + Name(i), "already there");
    Halvex::Application::Detail::TreeCopyOptions options;
    std::string reported;
    try {
      Halvex::Application::Detail::CopyTree(temp.File("source"), temp.File(destination), options);
    } catch (const std::exception& error) {
      reported = error.what();
    }
    EXPECT_NE(reported.find(Name(70)), std::string::npos) << "round " << round << ": " << reported;
    for (const int i : taken) EXPECT_EQ(ReadFile(temp.File(destination + Name(i))), "already there");
    // Every file before the failing one was copied.
    for (int i = 0; i < 70; ++i) ASSERT_TRUE(FileExists(temp.File(destination + Name(i)))) << Name(i);
  }
}

}  // namespace
