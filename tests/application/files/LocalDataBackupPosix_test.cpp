// The restore of the user's data folder keeps the pipes and sockets in it (POSIX, where a
// user can make them without privileges): the folder swapped in has them under the same
// names, as the very same files.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "application/files/FolderReplace.h"
#include "fakes/FakeSystem.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/System.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Halvex::Application::Directories;
using Halvex::Testing::ReadFile;

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A socket file as a program listening on it leaves it; false when the path is too long.
bool MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  if (fd >= 0) ::close(fd);
  return bound;
}

TEST(LocalDataBackupPosix, TheRestoreKeepsPipesAndSocketsOfTheDataFolderAndTheBackupLeavesThemOut) {
  Halvex::OS::InstallSystem(std::make_shared<Halvex::Fakes::FakeSystem>());
  Halvex::Testing::TempDir temp;
  const std::string local = temp.Folder("local");
  Directories::Initialize(temp.Folder("startup"), local, temp.Folder("common"), temp.Folder("temp"));
  temp.Write("local/Files/a.xml", "damaged");
  temp.Write("local/Files_Backup/a.xml", "good");
  const std::string pipe = local + "Files/Sub/plotter.fifo";
  const std::string socket = local + "Files/s.sock";
  fs::create_directories(local + "Files/Sub");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  if (!MakeSocket(socket)) GTEST_SKIP() << "the socket path is too long here";
  const ino_t pipeInode = Inode(pipe);
  const ino_t socketInode = Inode(socket);

  ASSERT_TRUE(Directories::RestoreLocalDataFiles());

  EXPECT_EQ(ReadFile(local + "Files/a.xml"), "good");
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_EQ(Inode(pipe), pipeInode);
  EXPECT_TRUE(fs::is_socket(fs::symlink_status(socket)));
  EXPECT_EQ(Inode(socket), socketInode);

  Directories::BackupLocalDataFiles();
  Halvex::Application::Detail::WaitForBackgroundRemovals();
  EXPECT_EQ(ReadFile(local + "Files_Backup/a.xml"), "good");
  EXPECT_FALSE(fs::exists(fs::symlink_status(local + "Files_Backup/Sub/plotter.fifo")));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe))) << "the backup leaves the data folder as it is";
}

}  // namespace
