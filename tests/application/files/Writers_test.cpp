// Every writer of the library replaces a file as the others do, on every platform: a
// read-only file stays read-only (POSIX: its mode; Windows: its attributes through
// ReplaceFileW), nothing is left beside it, and behind a link the link's target is replaced.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "application/files/WriterCases.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::Writer;
using Halvex::Testing::Writers;
namespace OS = Halvex::OS;

class WritersTest : public ::testing::Test {
 protected:
  void SetUp() override { temp.Write("tree/a.txt", "a"); }
  Halvex::Testing::TempDir temp;
  std::string source = temp.Write("in/source.bin", "the source's bytes");
  std::string folder = temp.Folder("tree");
};

TEST_F(WritersTest, AReadOnlyFileIsReplacedAndStaysReadOnlyWithNothingLeftBeside) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string out = temp.Folder(std::string("out-") + writer.name);
    const std::string target = temp.Write(std::string("out-") + writer.name + "/file.bin", "old");
    OS::SetAttributes(target, OS::ReadOnly);

    writer.write(target, source, folder);

    EXPECT_NE(ReadFile(target), "old");
    EXPECT_TRUE(OS::GetAttributes(target) & OS::ReadOnly);
    EXPECT_EQ(Halvex::Testing::NamesIn(out), std::vector<std::string>{"file.bin"});
    OS::SetAttributes(target, OS::Normal);  // so the scratch folder can go
  }
}

TEST_F(WritersTest, BehindALinkTheLinksTargetIsReplaced) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string target = temp.Write(std::string("linked/") + writer.name + ".real", "old");
    const std::string link = temp.Path() + "linked/" + writer.name + ".link";
    if (!Halvex::Testing::TryCreateSymlink(target, link, false)) GTEST_SKIP() << Halvex::Testing::NoSymlinks;

    writer.write(link, source, folder);

    EXPECT_NE(ReadFile(target), "old");
    EXPECT_TRUE(std::filesystem::is_symlink(OS::PathFromUtf8(link)));
  }
}

}  // namespace
