#include "support/TempDir.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"
#include "halvex/testing/ResetRegistry.h"

namespace fs = std::filesystem;

namespace Halvex::Testing {
namespace {

// Paths are UTF-8 text throughout; a plain std::string would be taken for the ANSI code page
// on Windows.
using OS::PathFromUtf8;
using OS::Utf8FromPath;

// Appends the separator only when it is missing, so callers can add a name directly: "a" gains
// one, a text already ending in one stays as it is.
std::string WithSeparator(std::string text) {
  if (text.empty() || !OS::IsPathSeparator(text.back())) text += OS::PathSeparator;
  return text;
}

}  // namespace

TempDir::TempDir() {
  std::random_device random;
  // create_directory returns false for a name that already exists, so a collision or an error just
  // leads to a new random name; after 100 failures the constructor throws.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("halvex-test-" + std::to_string(random()));
    std::error_code ec;
    if (fs::create_directory(candidate, ec)) {
      path_ = WithSeparator(Utf8FromPath(candidate.make_preferred()));
      return;
    }
  }
  throw std::runtime_error("cannot create a test folder");
}

TempDir::~TempDir() {
  // The libraries' background threads may still work in the folder (an old folder being
  // removed after a swap): two removals of one tree at once must not happen.
  WaitForBackgroundWork();
  std::error_code ec;
  const fs::path root = PathFromUtf8(path_);
  // Read-only entries made by a test must not block the clean-up.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(root, ec);
}

// The argument must be relative: joining an absolute path would drop the test folder. A parent
// folder that cannot be created throws.
std::string TempDir::File(const std::string& relative) const {
  fs::path full = (PathFromUtf8(path_) / PathFromUtf8(relative)).make_preferred();
  fs::create_directories(full.parent_path());
  return Utf8FromPath(full);
}

std::string TempDir::Write(const std::string& relative, const std::string& contents) const {
  std::string full = File(relative);
  // Binary mode keeps "\n" as one byte on Windows, so the file holds exactly the given bytes.
  std::ofstream out(PathFromUtf8(full), std::ios::binary);
  out << contents;
  return full;
}

std::string TempDir::Folder(const std::string& relative) const {
  fs::path full = (PathFromUtf8(path_) / PathFromUtf8(relative)).make_preferred();
  fs::create_directories(full);
  return WithSeparator(Utf8FromPath(full));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// True for a folder as well as a file; an error while looking counts as absent.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::exists(PathFromUtf8(path), ec);
}

bool TryCreateSymlink(const std::string& target, const std::string& link, bool directory) {
#ifdef _WIN32
  // std::filesystem of MinGW makes no links at all; the system call does, given developer
  // mode or the privilege.
  // Wine answers success and makes nothing, so the link is looked for afterwards.
  const DWORD flags = (directory ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
  const fs::path name = PathFromUtf8(link);
  if (!::CreateSymbolicLinkW(name.c_str(), PathFromUtf8(target).make_preferred().c_str(), flags)) return false;
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  // The attributes are those of the link itself, so a link whose target is absent still counts as
  // made.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
  std::error_code ec;
  if (directory) {
    fs::create_directory_symlink(PathFromUtf8(target), PathFromUtf8(link), ec);
  } else {
    fs::create_symlink(PathFromUtf8(target), PathFromUtf8(link), ec);
  }
  return !ec;
#endif
}

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(PathFromUtf8(folder), ec)) names.push_back(Utf8FromPath(entry.path().filename()));
  // Directory order is unspecified; sorting by bytes gives tests a fixed list to compare, with "B"
  // before "a".
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace Halvex::Testing
