// Every writer of the library goes through one replacement path: behind a symbolic link it
// replaces the link's target and keeps the link, it keeps the mode of the file it replaces,
// and a new file gets 0666 less the umask (not the temporary's owner-only mode).

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "application/files/WriterCases.h"
#include "halvex/application/files/Zip.h"
#include "support/PosixFileFacts.h"
#include "support/TempDir.h"

namespace {

using namespace Halvex;
using Halvex::Testing::ReadFile;
using Halvex::Testing::Writer;
using Halvex::Testing::Writers;

using Halvex::Testing::IsLink;
using Halvex::Testing::ModeOf;

class WritersPosixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = temp.Write("in/source.bin", "the source's bytes");
    ::chmod(source.c_str(), 0600);
    folder = temp.Folder("tree");
    temp.Write("tree/a.txt", "a");
  }
  Testing::TempDir temp;
  std::string source;
  std::string folder;
};

TEST_F(WritersPosixTest, BehindALinkTheTargetIsReplacedWithItsModeAndTheLinkStays) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string target = temp.Write(std::string("out/") + writer.name + ".real", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string link = temp.Path() + "out/" + writer.name + ".link";
    ASSERT_EQ(::symlink((std::string(writer.name) + ".real").c_str(), link.c_str()), 0);

    writer.write(link, source, folder);

    EXPECT_TRUE(IsLink(link));
    EXPECT_NE(ReadFile(target), "old");
    EXPECT_EQ(ModeOf(target), 0640u);
  }
}

TEST_F(WritersPosixTest, ANewFileGetsTheUmasksMode) {
  for (const Writer& writer : Writers()) {
    SCOPED_TRACE(writer.name);
    const std::string path = temp.Folder("new") + writer.name;
    const mode_t previous = ::umask(007);
    writer.write(path, source, folder);
    ::umask(previous);
    EXPECT_EQ(ModeOf(path), 0660u);
  }
}

// Extraction never follows a link where a file goes (that would write outside the target), but
// it writes its files as every writer does.
TEST_F(WritersPosixTest, ExtractedFilesGetTheUmasksModeOrKeepTheReplacedFilesMode) {
  const std::string archive = temp.Path() + "tree.zip";
  Application::Zip::Compress(folder, archive, "", "");
  const std::string into = temp.Folder("extracted");
  const mode_t previous = ::umask(007);
  Application::Zip::Decompress(archive, into);
  ::umask(previous);
  EXPECT_EQ(ModeOf(into + "a.txt"), 0660u);

  ASSERT_EQ(::chmod((into + "a.txt").c_str(), 0640), 0);
  Application::Zip::Decompress(archive, into);
  EXPECT_EQ(ModeOf(into + "a.txt"), 0640u);
}

}  // namespace
