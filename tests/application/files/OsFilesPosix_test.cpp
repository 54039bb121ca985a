// The POSIX side of the OS seam that the file utilities use.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileStream.h"
#include "halvex/os/TreeCopy.h"
#include "halvex/os/WriteFaults.h"
#include "os/posix/BlockDevices.h"
#include "os/posix/DesktopCommands.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Testing::ReadFile;
namespace Posix = Halvex::OS::Posix;

// A sysfs look-alike: dev/block/<major>:<minor> links to a device folder.
class FakeSysfs {
 public:
  // `folder` is relative to the root. An empty `removable` leaves the flag file out altogether,
  // which is a different case from a file that holds 0.
  void Device(const std::string& id, const std::string& folder, const std::string& removable) {
    fs::create_directories(temp_.Path() + folder);
    if (!removable.empty()) temp_.Write(folder + "/removable", removable + "\n");
    fs::create_directories(temp_.Path() + "dev/block");
    // The link sits in dev/block, away from the disk, so a lookup that starts from the numbers
    // must go through the link's target to find what lies above a partition.
    fs::create_directory_symlink(temp_.Path() + folder, temp_.Path() + "dev/block/" + id);
  }
  // A partition is a folder inside its disk's folder with a `partition` file and no `removable` of
  // its own, so its answer has to come from the disk one level up.
  void Partition(const std::string& id, const std::string& disk, const std::string& name) {
    temp_.Write(disk + "/" + name + "/partition", "1\n");
    Device(id, disk + "/" + name, "");
  }
  std::string Root() const { return temp_.Path(); }

 private:
  Halvex::Testing::TempDir temp_;
};

// 8:1 leads to sda/sda1, which has no flag, so the 1 of sda counts; 259:1 likewise takes the 0 of
// nvme0n1.
TEST(BlockDevicesTest, RemovableFlagOfTheDeviceOrOfThePartitionsDisk) {
  FakeSysfs sysfs;
  sysfs.Device("8:0", "devices/usb/block/sda", "1");
  sysfs.Partition("8:1", "devices/usb/block/sda", "sda1");
  sysfs.Device("259:0", "devices/pci/block/nvme0n1", "0");
  sysfs.Partition("259:1", "devices/pci/block/nvme0n1", "nvme0n1p1");
  sysfs.Device("7:0", "devices/virtual/block/loop0", "");

  EXPECT_TRUE(Posix::IsRemovableBlockDevice(sysfs.Root(), 8, 0));
  EXPECT_TRUE(Posix::IsRemovableBlockDevice(sysfs.Root(), 8, 1));
  EXPECT_FALSE(Posix::IsRemovableBlockDevice(sysfs.Root(), 259, 0));
  EXPECT_FALSE(Posix::IsRemovableBlockDevice(sysfs.Root(), 259, 1));
  // The loop device has a folder but no flag file, and a missing flag reads as not removable.
  EXPECT_FALSE(Posix::IsRemovableBlockDevice(sysfs.Root(), 7, 0));
  EXPECT_FALSE(Posix::IsRemovableBlockDevice(sysfs.Root(), 0, 42));  // no block device (tmpfs, btrfs subvolume)
}

TEST(DesktopCommandsTest, FileUrisAreFullyPercentEncoded) {
  EXPECT_EQ(Posix::FileUri("/home/u/a-b_c.~d/x.dwg"), "file:///home/u/a-b_c.~d/x.dwg");
  // The two bytes of the UTF-8 letter are escaped one by one, as %C3%A9. The quote and the comma
  // are escaped too, because the commands below put the URI in a quoted string or a
  // comma-separated array.
  EXPECT_EQ(Posix::FileUri("/a b/it's,\"x\"%\xC3\xA9"), "file:///a%20b/it%27s%2C%22x%22%25%C3%A9");
}

// The URI is in the next-to-last argument of both calls. gdbus gets an array literal with the URI
// in single quotes, dbus-send a typed array whose elements are split at commas, so neither
// character may stay raw in the URI.
TEST(DesktopCommandsTest, ShowItemsCallsPassTheUriAsOneArgument) {
  const std::string uri = "file:///a%20b";
  const std::vector<std::string> gdbus = Posix::ShowItemsWithGdbus(uri);
  EXPECT_EQ(gdbus.front(), "gdbus");
  EXPECT_EQ(gdbus[gdbus.size() - 2], "['file:///a%20b']");
  const std::vector<std::string> dbusSend = Posix::ShowItemsWithDbusSend(uri);
  EXPECT_EQ(dbusSend.front(), "dbus-send");
  EXPECT_EQ(dbusSend[dbusSend.size() - 2], "array:string:file:///a%20b");
}

TEST(FileStreamTest, CopyToMovesBothPositionsAndStopsShortOnlyAtTheEnd) {
  Halvex::Testing::TempDir temp;
  const std::string source = temp.Write("a.bin", std::string(100000, 'a') + std::string(5, 'b'));
  Halvex::OS::FileStream from = Halvex::OS::FileStream::OpenForReading(source);
  Halvex::OS::FileStream to = Halvex::OS::FileStream::CreateForWriting(temp.File("b.bin"));
  // Four bytes go in first, so the copy has to continue at the target's current position; one that
  // began at 0 would overwrite them.
  to.Write(std::string_view("head"));
  std::vector<char> buffer(65536);
  // One call moves at most a buffer's worth: 65536 bytes, then the remaining 34469, then 0, which
  // is how a caller knows the end.
  EXPECT_EQ(from.CopyTo(to, buffer), 65536u);
  EXPECT_EQ(from.CopyTo(to, buffer), 100005u - 65536u);
  EXPECT_EQ(from.CopyTo(to, buffer), 0u);
  EXPECT_EQ(from.Position(), 100005);
  to.Close();
  EXPECT_EQ(ReadFile(temp.File("b.bin")), "head" + std::string(100000, 'a') + std::string(5, 'b'));
}

TEST(TreeCopyOsTest, NewFileCopiesAreWritableKeepTheirTimeAndNeverOverwrite) {
  Halvex::Testing::TempDir temp;
  const std::string source = temp.Write("a.txt", "contents");
  // The source is 0440, so the copy's 0640 below shows that the owner's write permission is added
  // and the group's read permission is kept.
  fs::permissions(source, fs::perms::owner_read | fs::perms::group_read);
  // A day back, so a copy stamped with the present time cannot pass by chance.
  const auto time = fs::last_write_time(source) - std::chrono::hours(24);
  fs::last_write_time(source, time);

  Halvex::OS::CopyToNewFile(source, temp.Path() + "b.txt");

  EXPECT_EQ(ReadFile(temp.Path() + "b.txt"), "contents");
  EXPECT_EQ(fs::status(temp.Path() + "b.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::last_write_time(temp.Path() + "b.txt"), time);

  const std::string outside = temp.Write("outside.txt", "untouched");
  // The link's target exists, so a copy that followed the link would either overwrite it or change
  // its contents; the name itself must count as taken.
  fs::create_symlink(outside, temp.Path() + "link.txt");
  try {
    Halvex::OS::CopyToNewFile(source, temp.Path() + "link.txt");
    ADD_FAILURE() << "copied through a link";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
  EXPECT_EQ(ReadFile(outside), "untouched");
}

// The copy is created with the source's mode and corrected only when something took bits off
// it: whatever the umask, the copy has the source's mode plus the owner's write permission.
TEST(TreeCopyOsTest, ACopyHasTheSourcesModeWhateverTheUmask) {
  struct Case {
    mode_t source;
    mode_t umask;
  };
  // With 0755 and umask 077 a creation yields only 0700 and the rest must be put back. With 0777
  // and umask 0777 it yields no permission at all. 0400 must end as 0600.
  const Case cases[] = {{0644, 022}, {0755, 077}, {0400, 022}, {0444, 0}, {0640, 0027}, {0777, 0777}, {0600, 0}};
  Halvex::Testing::TempDir temp;
  const std::string copies = temp.Folder("copies");
  int n = 0;
  for (const Case& c : cases) {
    const std::string source = temp.Write("s" + std::to_string(n), "x");
    ASSERT_EQ(::chmod(source.c_str(), c.source), 0);
    // The umask belongs to the whole process, so it is changed only around the copy and put back
    // before an assertion can leave the test.
    const mode_t previous = ::umask(c.umask);
    const std::string copy = copies + std::to_string(n++);
    Halvex::OS::CopyToNewFile(source, copy);
    ::umask(previous);
    struct stat st {};
    ASSERT_EQ(::stat(copy.c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits together with the
    // set-id and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, c.source | S_IWUSR) << std::oct << "source " << c.source << ", umask " << c.umask;
  }
  Halvex::OS::FlushToDisk(copies);
}

// The kernel copy goes up to the size the source had: empty files, files that end on and just
// after the copy's steps, and files of several steps come out whole.
TEST(TreeCopyOsTest, CopiesOfEverySizeHoldEveryByte) {
  Halvex::Testing::TempDir temp;
  const size_t sizes[] = {0, 1, 4095, 4096, 4097, 65536, (1u << 20) + 3, (3u << 20) + 1};
  for (const size_t size : sizes) {
    std::string bytes(size, '\0');
    // The low byte of i * 131 repeats every 256 bytes, and i >> 9 alters the pattern from one
    // 512-byte block to the next: byte 0 is 0, byte 512 is 1. A block copied to the wrong place or
    // twice therefore shows up.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131) ^ (i >> 9));
    const std::string name = std::to_string(size);
    const std::string source = temp.Write("from/" + name, bytes);
    temp.Folder("to");
    Halvex::OS::CopyToNewFile(source, temp.File("to/" + name));
    EXPECT_EQ(ReadFile(temp.File("to/" + name)), bytes) << size << " bytes";
  }
  Halvex::OS::FlushToDisk(temp.File("to"));
}

// What a failed tree copy left is removed with its folder before the next one is flushed:
// the flush has nothing to write there and goes on, while a folder that is missing itself is
// an error.
TEST(TreeCopyOsTest, AFlushSkipsCopiesRemovedSinceAndFailsOnAMissingFolder) {
  Halvex::Testing::TempDir temp;
  const std::string source = temp.Write("a.txt", "a");
  const std::string failed = temp.Path() + "failed";
  Halvex::OS::CreateTreeFolder(failed);
  Halvex::OS::CreateTreeFolder(failed + "/sub");
  Halvex::OS::CopyToNewFile(source, failed + "/sub/a.txt");
  ASSERT_EQ(::symlink("a.txt", (failed + "/sub/link").c_str()), 0);
  // The link was made with a plain symlink call, so its entry is recorded separately for the flush
  // to know of it.
  Halvex::OS::RecordLinkEntry(failed + "/sub/link");
  // From here on the folders, the copy and the link entry made above name things that no longer
  // exist.
  fs::remove_all(failed);
  const std::string good = temp.Path() + "good";
  Halvex::OS::CreateTreeFolder(good);
  Halvex::OS::CopyToNewFile(source, good + "/a.txt");
  ASSERT_EQ(::symlink("a.txt", (good + "/link").c_str()), 0);
  Halvex::OS::RecordLinkEntry(good + "/link");
  EXPECT_NO_THROW(Halvex::OS::FlushToDisk(good));
  EXPECT_EQ(ReadFile(good + "/a.txt"), "a");
  EXPECT_EQ(ReadFile(good + "/link"), "a");
  EXPECT_THROW(Halvex::OS::FlushToDisk(temp.Path() + "missing"), std::system_error);
  try {
    // Unlike create_directories, this call treats an existing folder as an error, so a tree copy
    // cannot silently merge into one.
    Halvex::OS::CreateTreeFolder(good);
    ADD_FAILURE() << "made a folder over an existing one";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
}

// A copy that does not fit fails as on a full disk and leaves nothing, whichever way its bytes
// go (through the page cache for small files, straight to the disk for large ones); one that
// just fits is whole.
TEST(TreeCopyOsTest, ACopyThatDoesNotFitFailsAndLeavesNothing) {
  struct Case {
    size_t size;
    int64_t limit;
    bool fits;
  };
  // The limits lie on both sides of the size: 5000 bytes pass with 5000 and fail with 4999. 300000
  // with 100000 runs out well before the end, so a partly written copy has to be removed.
  const Case cases[] = {{5000, 5000, true},       {5000, 4999, false},     {300000, 300000, true},
                        {300000, 299999, false},  {300000, 100000, false}, {(2u << 20) + 5, 1u << 20, false},
                        {(2u << 20) + 5, (2 << 20) + 5, true}};
  Halvex::Testing::TempDir temp;
  int n = 0;
  for (const Case& c : cases) {
    const std::string source = temp.Write("from/" + std::to_string(n), std::string(c.size, 'q'));
    const std::string copy = temp.Folder("to") + std::to_string(n++);
    // The limit is set after the source is written and lifted before the results are read, so it
    // bears on the copy alone.
    Halvex::OS::LimitWrites(c.limit);
    // A default error_code means success, so it stays false unless the copy throws.
    std::error_code failure;
    try {
      Halvex::OS::CopyToNewFile(source, copy);
    } catch (const std::system_error& error) {
      failure = error.code();
    }
    Halvex::OS::UnlimitWrites();
    if (c.fits) {
      EXPECT_FALSE(failure) << c.size << " bytes, limit " << c.limit << ": " << failure.message();
      EXPECT_EQ(ReadFile(copy), std::string(c.size, 'q')) << c.size << " bytes";
    } else {
      EXPECT_EQ(failure, std::errc::no_space_on_device) << c.size << " bytes, limit " << c.limit;
      EXPECT_FALSE(fs::exists(copy)) << c.size << " bytes, limit " << c.limit;
    }
  }
}

}  // namespace
