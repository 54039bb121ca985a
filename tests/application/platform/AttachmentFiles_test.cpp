// Names and clean-up of the attachment folder, at dates the test chooses.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "FolderTime.h"
#include "application/platform/AttachmentFiles.h"
#include "halvex/os/PathSeparator.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace Halvex::Application::Detail;
using Halvex::OS::LocalDateTime;
using Halvex::Testing::TempDir;

const LocalDateTime k5March2024{2024, 3, 5, 14, 30, 0};

TEST(AttachmentExtension, GetsOneLeadingDotAndLowerCase) {
  // A dot is added only where none leads, so "..x" keeps both of its dots, and an empty extension
  // becomes a dot alone.
  const std::pair<const char*, const char*> cases[] = {
      {"jpg", ".jpg"}, {".JPG", ".jpg"}, {"Png", ".png"}, {".tar.GZ", ".tar.gz"}, {"", "."}, {"..x", "..x"}};
  for (const auto& [given, normalized] : cases) EXPECT_EQ(NormalizeAttachmentExtension(given), normalized) << given;
}

TEST(AttachmentFileName, HasTwoDigitDatePartsAndAtLeastThreeDigitNumber) {
  EXPECT_EQ(AttachmentFileName(k5March2024, 1, ".jpg"), "IMG_240305_001.jpg");
  EXPECT_EQ(AttachmentFileName(k5March2024, 42, ".jpg"), "IMG_240305_042.jpg");
  // Three digits are the least width, not a limit: 1000 is written in full.
  EXPECT_EQ(AttachmentFileName(k5March2024, 1000, ".jpg"), "IMG_240305_1000.jpg");
  EXPECT_EQ(AttachmentFileName({2031, 12, 31, 0, 0, 0}, 7, ".png"), "IMG_311231_007.png");
}

// The folder and the name are joined with the platform's separator.
const std::string kSeparator(Halvex::OS::PathSeparatorText);

class AttachmentFolder : public ::testing::Test {
 protected:
  // A file in the folder last written `age` before now.
  std::string Aged(const std::string& name, std::chrono::hours age) {
    // The time is set after the write, which would otherwise leave it at the present. A negative
    // age gives a time in the future.
    const std::string path = temp_.Write("MailIMG/" + name, "x");
    fs::last_write_time(path, now_ - age);
    return path;
  }
  // Passes the same now_ that Aged subtracts from, so a file of exactly thirty days sits right on
  // the limit however long the test takes.
  std::string NewName(const std::string& extension, const LocalDateTime& today = k5March2024) {
    return NewAttachmentFileName(folder_, extension, now_, today);
  }

  TempDir temp_;
  // Members are initialised in the order they are declared, so temp_ has to stand before this one,
  // which reads its path.
  std::string folder_ = temp_.Path() + "MailIMG";
  fs::file_time_type now_ = fs::file_time_type::clock::now();
};

TEST_F(AttachmentFolder, IsCreatedAndNumbersRunPerDay) {
  const std::string first = NewName("jpg");
  EXPECT_EQ(first, folder_ + kSeparator + "IMG_240305_001.jpg");
  EXPECT_TRUE(fs::is_directory(folder_));
  EXPECT_FALSE(fs::exists(first));  // the name only
  // Nothing was written under the first name, so 001 is still free and comes back again.
  EXPECT_EQ(NewName("jpg"), first);

  temp_.Write("MailIMG/IMG_240305_001.jpg", "image");
  EXPECT_EQ(NewName(".JPG"), folder_ + kSeparator + "IMG_240305_002.jpg");
  // Another extension and another day each start at 001.
  EXPECT_EQ(NewName("png"), folder_ + kSeparator + "IMG_240305_001.png");
  // The day in the name comes from the date passed in, not from now_.
  EXPECT_EQ(NewName("jpg", {2024, 3, 6, 0, 0, 0}), folder_ + kSeparator + "IMG_240306_001.jpg");
}

// The number is the lowest one free, not one past the highest: 001 and 004 are files and 002 is a
// folder, which gives 003 and not 005.
TEST_F(AttachmentFolder, TakesTheFirstGapAndSkipsFoldersOfThatName) {
  temp_.Write("MailIMG/IMG_240305_001.jpg", "image");
  temp_.Folder("MailIMG/IMG_240305_002.jpg");
  temp_.Write("MailIMG/IMG_240305_004.jpg", "image");
  EXPECT_EQ(NewName("jpg"), folder_ + kSeparator + "IMG_240305_003.jpg");
}

// Asking for a name also clears out old files. Age is taken from the last write time and the date
// in the name plays no part, which is why holiday.jpg goes too. The extension is matched whole and
// without regard to case, so .JPG counts as .jpg but .jpeg does not.
TEST_F(AttachmentFolder, DeletesFilesOfTheExtensionThirtyDaysOrOlder) {
  using std::chrono::hours;
  const std::string old = Aged("IMG_240101_001.jpg", hours(24 * 31));
  const std::string exactlyThirty = Aged("IMG_240104_001.jpg", hours(24 * 30));
  const std::string upperCase = Aged("IMG_240101_002.JPG", hours(24 * 31));
  const std::string otherName = Aged("holiday.jpg", hours(24 * 40));
  const std::string young = Aged("IMG_240205_001.jpg", hours(24 * 29));
  const std::string png = Aged("IMG_240101_001.png", hours(24 * 31));
  const std::string jpeg = Aged("IMG_240101_001.jpeg", hours(24 * 31));
  const std::string future = Aged("IMG_240405_001.jpg", hours(-24 * 10));
  const std::string oldFolder = temp_.Folder("MailIMG/archive.jpg");
  const std::string nested = temp_.Write("MailIMG/archive.jpg/IMG_230101_001.jpg", "x");
  fs::last_write_time(nested, now_ - hours(24 * 365));
  // After the file in it, which would make it new again.
  Halvex::Testing::SetFolderWriteTime(oldFolder, now_ - hours(24 * 60));

  // The name is not needed here; the call is made for the clean-up that comes with it.
  NewName("jpg");

  EXPECT_FALSE(fs::exists(old));
  EXPECT_FALSE(fs::exists(exactlyThirty));
  EXPECT_FALSE(fs::exists(upperCase));
  EXPECT_FALSE(fs::exists(otherName));
  EXPECT_TRUE(fs::exists(young));
  EXPECT_TRUE(fs::exists(png));
  EXPECT_TRUE(fs::exists(jpeg));
  EXPECT_TRUE(fs::exists(future));
  EXPECT_TRUE(fs::exists(nested));  // only files directly in the folder

  // The png file was old enough before, but goes only when its own extension is asked for.
  NewName("png");
  EXPECT_FALSE(fs::exists(png));
}

TEST_F(AttachmentFolder, AFolderThatCannotBeMadeIsAnError) {
  // A plain file already holds the path, so no directory can be created there and the error
  // reaches the caller.
  const std::string blocked = temp_.Write("blocked", "a file where the folder should be");
  EXPECT_THROW(NewAttachmentFileName(blocked, "jpg", now_, k5March2024), fs::filesystem_error);
}

}  // namespace
