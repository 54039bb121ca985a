// The file services under a folder whose name is not ASCII, as a user's profile folder often
// is: paths are UTF-8 throughout and must reach the file system as the same characters
// (on Windows a plain std::string given to std::filesystem is read in the ANSI code page).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fakes/FakeSystem.h"
#include "halvex/application/files/Directories.h"
#include "halvex/application/files/Temporary.h"
#include "halvex/application/files/TemporaryStream.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "support/TempDir.h"

namespace {

using Halvex::Application::Directories;
using Halvex::Application::Temporary;
using Halvex::Testing::FileExists;
using Halvex::Testing::NamesIn;
using Halvex::Testing::ReadFile;

// "Tanaka Ü" with the family name in kanji.
const std::string Profile = "\xE7\x94\xB0\xE4\xB8\xAD \xC3\x9C";

// Puts all the folders given to Directories under Profile, so every path the services build from
// them carries the non-ASCII part.
class NonAsciiPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Halvex::OS::InstallSystem(std::make_shared<Halvex::Fakes::FakeSystem>());
    local_ = temp_.Folder(Profile + "/local");
    temporary_ = temp_.Folder(Profile + "/tmp");
    Directories::Initialize(temp_.Folder(Profile + "/startup"), local_, temp_.Folder(Profile + "/common"), temporary_);
  }
  Halvex::Testing::TempDir temp_;
  std::string local_;
  std::string temporary_;
};

TEST_F(NonAsciiPathsTest, TemporaryFilesAndFoldersComeAndGo) {
  const std::string folder = Temporary::CreateFolder();
  // rfind with position 0 can match only at the start, so this is a prefix test: the new folder
  // must lie inside the configured temporary folder.
  EXPECT_EQ(folder.rfind(temporary_, 0), 0u) << folder;
  // Write takes a path relative to temp_, so the root is cut off first. The file makes the folder
  // non-empty, and DeleteFolder has to remove it with its contents.
  temp_.Write(folder.substr(temp_.Path().size()) + "/inner.txt", "x");
  Temporary::DeleteFolder(folder);
  EXPECT_FALSE(FileExists(folder));

  auto stream = Temporary::CreateStream();
  *stream << "scratch";
  // ReadFile opens the file on its own, so text still held in the stream's buffer would be missing
  // without the flush.
  stream->flush();
  EXPECT_EQ(ReadFile(stream->Name()), "scratch");
  Temporary::DeleteStream(stream);
  // The stream object outlives the deletion of its file, so Name() can still be asked for the
  // path.
  EXPECT_FALSE(FileExists(stream->Name()));

  const std::string file = temp_.Write(Profile + "/tmp/a.tmp", "x");
  Temporary::DeleteFile(file);
  EXPECT_FALSE(FileExists(file));
  EXPECT_EQ(NamesIn(temporary_), std::vector<std::string>{});
}

TEST_F(NonAsciiPathsTest, TheLocalDataBackupRoundTrips) {
  temp_.Write(Profile + "/local/Files/Parameters.xml", "good");
  // A hex escape takes in every hex digit that follows it. The slash ends the last one here; a
  // name starting with D directly after it would be read as part of the number.
  temp_.Write(Profile + "/local/Files/\xE5\xAD\x90/Deep.xml", "deep");  // a subfolder named in kanji
  Directories::BackupLocalDataFiles();
  const std::string separator(Halvex::OS::PathSeparatorText);
  EXPECT_EQ(ReadFile(local_ + "Files_Backup" + separator + "Parameters.xml"), "good");
  EXPECT_EQ(ReadFile(local_ + "Files_Backup" + separator + "\xE5\xAD\x90" + separator + "Deep.xml"), "deep");

  // Overwritten after the backup, so that "good" in Files can only have come from the backup, and
  // "damaged" must turn up in the error backup.
  temp_.Write(Profile + "/local/Files/Parameters.xml", "damaged");
  ASSERT_TRUE(Directories::RestoreLocalDataFiles());
  EXPECT_EQ(ReadFile(local_ + "Files" + separator + "Parameters.xml"), "good");
  EXPECT_EQ(ReadFile(local_ + "Files_ErrorBackup" + separator + "Parameters.xml"), "damaged");
}

TEST_F(NonAsciiPathsTest, AFolderIsCopiedWhole) {
  temp_.Write(Profile + "/source/\xC3\x84.txt", "a");
  temp_.Write(Profile + "/source/sub/b.txt", "b");
  const std::string source = temp_.Folder(Profile + "/source");
  // Composed by hand rather than through Folder, which leaves the creation of the destination to
  // DirectoryCopy.
  const std::string destination = temp_.Path() + Profile + Halvex::OS::PathSeparator + "copy";
  Directories::DirectoryCopy(source, destination, true);
  const std::string separator(Halvex::OS::PathSeparatorText);
  EXPECT_EQ(ReadFile(destination + separator + "\xC3\x84.txt"), "a");
  EXPECT_EQ(ReadFile(destination + separator + "sub" + separator + "b.txt"), "b");
}

}  // namespace
