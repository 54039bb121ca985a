#include "halvex/application/files/Temporary.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>

#include "halvex/application/files/Directories.h"
#include "halvex/math/GUID.h"
#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/TimeOfDay.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application {
namespace {

namespace fs = std::filesystem;

constexpr int MaxAttempts = 100;

std::string NewFileName(const std::string& ext) {
  return Directories::Temporary() + "TemporaryFile" + Math::GUID::NewID() + "." + ext;
}

// Gives the owner full access to a folder so that what is inside can be removed; links are
// skipped, so nothing outside the tree is touched.
void MakeRemovable(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  if (ec) return;
  if (fs::is_directory(status)) {
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) MakeRemovable(it->path());
  } else if (fs::is_regular_file(status)) {
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
  }
}

}  // namespace

std::string Temporary::CreateFileName(const std::string& ext) {
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    std::string name = NewFileName(ext);
    // A dangling link counts as taken: whoever writes the name would follow it.
    if (!OS::EntryExists(name)) return name;
  }
  throw CreateFileNameError();
}

void Temporary::DeleteFile(const std::string& filename) {
  std::error_code ec;
  const fs::path file = OS::PathFromUtf8(filename);
  const fs::file_status status = fs::symlink_status(file, ec);
  if (ec || fs::is_directory(status)) return;
  if (fs::remove(file, ec) || !ec) return;
  // Windows refuses to delete a read-only file; POSIX asks only the folder.
  if (fs::is_regular_file(status)) {
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove(file, ec);
  }
}

std::shared_ptr<TemporaryStream> Temporary::CreateStream() {
  for (int attempt = 1;; ++attempt) {
    try {
      // Exclusive creation: a file or link already at the name is never opened or replaced.
      return std::make_shared<TemporaryStream>(OS::CreateFileExclusive(NewFileName("dat")));
    } catch (const std::system_error&) {
      if (attempt >= MaxAttempts) throw;
    }
  }
}

void Temporary::DeleteStream(const std::shared_ptr<TemporaryStream>& stream) {
  if (!stream) return;
  const std::string name = stream->Name();
  try {
    stream->Close();
  } catch (...) {
    // a stream set to throw on errors must not stop the clean-up
  }
  DeleteFile(name);
}

std::string Temporary::CreateFolder() {
  const std::string root = Directories::Temporary();
  OS::CreateDirectories(root);
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::string name = root + "TemporaryFolder" + fmt::format("{:X}", OS::LocalTimeOfDayTicks());
    // Creating is the test: a name already taken (by anything, a link included) fails here.
    if (OS::CreateDirectoryExclusive(name)) return name;
  }
  throw CreateFolderError();
}

void Temporary::DeleteFolder(const std::string& folderName) {
  // With a trailing separator the name resolves through a link, so a link at the name
  // would be taken for the folder and its target emptied.
  std::string name = folderName;
  while (name.size() > 1 && OS::IsPathSeparator(name.back())) name.pop_back();
  const fs::path folder = OS::PathFromUtf8(name);
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(folder, ec)) || ec) return;
  MakeRemovable(folder);
  fs::remove_all(folder, ec);
}

}  // namespace Halvex::Application
