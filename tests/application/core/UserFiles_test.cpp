// A user file read through the guard that hands its bytes to the loader: a missing file is
// no failure to report, a file whose bytes are refused is set aside, and the loader sees the
// file's bytes exactly.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "application/core/UserFiles.h"
#include "halvex/application/core/UserFileReports.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/testing/ResetRegistry.h"
#include "support/TempDir.h"

namespace Halvex::Application {
namespace {

using Halvex::Testing::TempDir;

size_t SetAsideCopies(const std::string& folder, const std::string& name) {
  size_t copies = 0;
  for (const auto& entry : std::filesystem::directory_iterator(OS::PathFromUtf8(folder)))
    if (OS::Utf8FromPath(entry.path().filename()).rfind(name + ".unreadable-", 0) == 0) ++copies;
  return copies;
}

TEST(LoadGuardedBytes, MissingRefusedAndAcceptedFiles) {
  enum class Place { Missing, MissingFolder, File, Folder };
  const struct {
    const char* what;
    Place place;
    bool accept;  // what the loader answers
    bool loaded;
    bool loaderCalled;
    bool setAside;
  } cases[] = {
      {"missing", Place::Missing, true, false, false, false},
      {"in a missing folder", Place::MissingFolder, true, false, false, false},
      {"accepted", Place::File, true, true, true, false},
      {"refused", Place::File, false, false, true, true},
      // Not a file that can be read, nor one to set aside (as the guard does for a loader
      // that reads the path itself).
      {"a folder", Place::Folder, true, false, false, false},
  };
  for (const auto& c : cases) {
    TempDir temp;
    const std::string bytes = std::string("<Doc>\0bytes</Doc>", 17);
    std::string path = temp.Path() + "Doc.xml";
    if (c.place == Place::MissingFolder) path = temp.Path() + "absent/Doc.xml";
    if (c.place == Place::File) temp.Write("Doc.xml", bytes);
    if (c.place == Place::Folder) temp.Folder("Doc.xml");
    bool called = false;
    std::string seen;
    const bool loaded = Detail::LoadGuardedBytes(path, [&](std::string& given) {
      called = true;
      seen = given;
      return c.accept;
    });
    EXPECT_EQ(loaded, c.loaded) << c.what;
    EXPECT_EQ(called, c.loaderCalled) << c.what;
    if (called) {
      EXPECT_EQ(seen, bytes) << c.what;
    }
    EXPECT_EQ(SetAsideCopies(temp.Path(), "Doc.xml"), c.setAside ? 1u : 0u) << c.what;
    EXPECT_EQ(UnreadableFiles().size(), c.setAside ? 1u : 0u) << c.what;
    if (c.setAside) {
      ASSERT_EQ(UnreadableFiles().size(), 1u) << c.what;
      EXPECT_EQ(UnreadableFiles()[0].Path, path) << c.what;
    }
    Halvex::Testing::ResetAllForTesting();  // the reports of this case only
  }
}

}  // namespace
}  // namespace Halvex::Application
