// The POSIX side of the OS seam that the file utilities use.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "halvex/os/FileStream.h"
#include "halvex/os/TreeCopy.h"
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
  // An empty removable writes no flag file, which stands for a device without one. An id can be
  // used only once, because creating a link that already exists throws.
  void Device(const std::string& id, const std::string& folder, const std::string& removable) {
    fs::create_directories(temp_.Path() + folder);
    if (!removable.empty()) temp_.Write(folder + "/removable", removable + "\n");
    fs::create_directories(temp_.Path() + "dev/block");
    fs::create_directory_symlink(temp_.Path() + folder, temp_.Path() + "dev/block/" + id);
  }
  // A partition folder lies inside its disk's folder and gets a "partition" file but no flag of
  // its own, so the answer has to come from the folder above.
  void Partition(const std::string& id, const std::string& disk, const std::string& name) {
    temp_.Write(disk + "/" + name + "/partition", "1\n");
    Device(id, disk + "/" + name, "");
  }
  std::string Root() const { return temp_.Path(); }

 private:
  Halvex::Testing::TempDir temp_;
};

// For 8:1 the folder sda1 has no flag, so the 1 of sda counts; 259:1 gets the 0 of its disk in the
// same way. A device without any flag, 7:0, and an id without a link, 0:42, both count as not
// removable.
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
  EXPECT_FALSE(Posix::IsRemovableBlockDevice(sysfs.Root(), 7, 0));
  EXPECT_FALSE(Posix::IsRemovableBlockDevice(sysfs.Root(), 0, 42));  // no block device (tmpfs, btrfs subvolume)
}

// Letters, digits, slashes and the characters - _ . ~ stay, and other bytes become %XX one by one,
// so the two UTF-8 bytes of one letter give %C3%A9. The quote and the comma must be encoded too,
// since the URI is later placed inside a quoted string and a comma-separated list.
TEST(DesktopCommandsTest, FileUrisAreFullyPercentEncoded) {
  EXPECT_EQ(Posix::FileUri("/home/u/a-b_c.~d/x.dwg"), "file:///home/u/a-b_c.~d/x.dwg");
  EXPECT_EQ(Posix::FileUri("/a b/it's,\"x\"%\xC3\xA9"), "file:///a%20b/it%27s%2C%22x%22%25%C3%A9");
}

TEST(DesktopCommandsTest, ShowItemsCallsPassTheUriAsOneArgument) {
  const std::string uri = "file:///a%20b";
  const std::vector<std::string> gdbus = Posix::ShowItemsWithGdbus(uri);
  EXPECT_EQ(gdbus.front(), "gdbus");
  // The URI sits in the last argument but one, wrapped in the array syntax of the tool concerned.
  EXPECT_EQ(gdbus[gdbus.size() - 2], "['file:///a%20b']");
  const std::vector<std::string> dbusSend = Posix::ShowItemsWithDbusSend(uri);
  EXPECT_EQ(dbusSend.front(), "dbus-send");
  EXPECT_EQ(dbusSend[dbusSend.size() - 2], "array:string:file:///a%20b");
}

// CopyTo moves at most one buffer per call and returns the number of bytes. Of the 100005 bytes
// the first call takes 65536, the second 34469 and the third 0, which marks the end. The "head"
// written before shows that copying continues at the destination's position.
TEST(FileStreamTest, CopyToMovesBothPositionsAndStopsShortOnlyAtTheEnd) {
  Halvex::Testing::TempDir temp;
  const std::string source = temp.Write("a.bin", std::string(100000, 'a') + std::string(5, 'b'));
  Halvex::OS::FileStream from = Halvex::OS::FileStream::OpenForReading(source);
  Halvex::OS::FileStream to = Halvex::OS::FileStream::CreateForWriting(temp.File("b.bin"));
  to.Write(std::string_view("head"));
  std::vector<char> buffer(65536);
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
  fs::permissions(source, fs::perms::owner_read | fs::perms::group_read);
  // Set a day back, so that a copy stamped with the current time cannot pass the comparison below.
  const auto time = fs::last_write_time(source) - std::chrono::hours(24);
  fs::last_write_time(source, time);

  Halvex::OS::CopyToNewFile(source, temp.Path() + "b.txt");

  EXPECT_EQ(ReadFile(temp.Path() + "b.txt"), "contents");
  // The source is read-only; the copy keeps its permissions and gains write access for the owner.
  EXPECT_EQ(fs::status(temp.Path() + "b.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(fs::last_write_time(temp.Path() + "b.txt"), time);

  const std::string outside = temp.Write("outside.txt", "untouched");
  fs::create_symlink(outside, temp.Path() + "link.txt");
  try {
    // An existing link counts as an existing file, so the copy is refused with file_exists and the
    // link's target keeps its contents. ADD_FAILURE covers the case in which nothing is thrown.
    Halvex::OS::CopyToNewFile(source, temp.Path() + "link.txt");
    ADD_FAILURE() << "copied through a link";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::file_exists);
  }
  EXPECT_EQ(ReadFile(outside), "untouched");
}

}  // namespace
