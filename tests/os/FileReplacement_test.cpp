// The one writer of the OS seam on every platform: what a reader of the target sees while and
// after it writes, and what is left when it does not commit.

#include <gtest/gtest.h>

#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileReplacement.h"
#include "support/TempDir.h"

namespace {

using Halvex::Testing::ReadFile;
using Halvex::Testing::TempDir;
namespace OS = Halvex::OS;

// Each test starts from its own "work" folder holding one file, Data.bin, with the bytes "old".
// The members are initialised in the order they are declared, so temp has to stay first: the two
// paths below it are made through it.
class FileReplacementTest : public ::testing::Test {
 protected:
  std::vector<std::string> Names() const { return Halvex::Testing::NamesIn(folder); }
  TempDir temp;
  std::string folder = temp.Folder("work");
  std::string target = temp.Write("work/Data.bin", "old");
};

TEST_F(FileReplacementTest, TheTargetChangesOnlyAtTheCommitAndReadsBackWhatWasWritten) {
  OS::FileReplacement file(target);
  file.Write("new contents", 12);
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(file.Length(), 12);
  // "new contents" has its 'c' at offset 4, so 12 - 4 = 8 bytes are left and one Read of 8 takes
  // exactly the rest.
  file.Seek(4, OS::SeekOrigin::Begin);
  char back[8] = {};
  ASSERT_EQ(file.Read(back, sizeof back), 8u);
  EXPECT_EQ(std::string(back, 8), "contents");
  file.Seek(0, OS::SeekOrigin::End);
  file.Sync();
  file.Write("!", 1);  // a write after Sync is flushed again by the commit
  file.Commit();
  EXPECT_EQ(ReadFile(target), "new contents!");
  EXPECT_EQ(Names(), std::vector<std::string>{"Data.bin"});
}

TEST_F(FileReplacementTest, AWriterThatDoesNotCommitLeavesTheTargetAndNoTemporary) {
  {
    OS::FileReplacement file(target);
    file.Write("half", 4);
    // The second name is the temporary, which lives in the target's own folder until the block
    // ends.
    EXPECT_EQ(Names().size(), 2u);
  }
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"Data.bin"});

  // Moved, the temporary has one owner: it is removed once, by whoever holds it last.
  {
    OS::FileReplacement first(target);
    OS::FileReplacement second(folder + "Other.bin");
    // The assignment has to drop the temporary of Other.bin and take over the one of Data.bin.
    // That leaves Data.bin and one temporary, 2 names; a forgotten one would make 3.
    second = std::move(first);
    EXPECT_EQ(Names().size(), 2u);
  }
  EXPECT_EQ(Names(), std::vector<std::string>{"Data.bin"});
}

TEST_F(FileReplacementTest, WithoutOverwriteANameTakenMeanwhileIsRefusedAndKept) {
  OS::ReplacementOptions options;
  options.overwrite = false;
  const std::string fresh = folder + "Fresh.bin";
  // Fresh.bin does not exist yet, so construction succeeds and the refusal has to come from
  // Commit.
  OS::FileReplacement file(fresh, options);
  file.Write("mine", 4);
  temp.Write("work/Fresh.bin", "someone else's");
  try {
    file.Commit();
    ADD_FAILURE() << "a file that appeared meanwhile was replaced";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
  EXPECT_EQ(ReadFile(fresh), "someone else's");

  // Here the name is taken from the start, so the constructor itself already refuses.
  EXPECT_THROW(OS::FileReplacement(target, options), std::system_error);
}

TEST_F(FileReplacementTest, WritesTheContentsOfAnotherFileAfterWhatIsThere) {
  const std::string big(300000, 'x');
  const std::string source = temp.Write("in/source.bin", big + std::string("\0end", 4));
  OS::FileReplacement file(target);
  file.Write("head", 4);
  file.WriteContentsOf(source);
  // A folder as source throws, but the writer stays usable: the commit that follows holds exactly
  // the 4 + 300000 + 4 bytes written before.
  EXPECT_THROW(file.WriteContentsOf(temp.Folder("in")), std::system_error);
  file.Commit();
  EXPECT_EQ(ReadFile(target), "head" + big + std::string("\0end", 4));
}

TEST_F(FileReplacementTest, AFolderAtTheTargetIsNoFileToReplace) {
  try {
    // The constructor has to throw; nothing is written or committed here that could raise the
    // error later.
    OS::FileReplacement file(temp.Folder("work/sub"));
    ADD_FAILURE() << "a writer over a folder";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::is_a_directory);
  }
}

}  // namespace
