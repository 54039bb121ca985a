#pragma once
// A fresh folder for one test, removed with everything in it when the object goes away.

#include <string>
#include <vector>

namespace Halvex::Testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder's path, ending in the platform separator.
  const std::string& Path() const { return path_; }
  // Path() + relative with '/' in it made the platform separator, creating the parent folders
  // of the result. Paths here and below are UTF-8.
  std::string File(const std::string& relative) const;
  // Writes a file (parents created) and returns its full path.
  std::string Write(const std::string& relative, const std::string& contents) const;
  // Creates a folder (and its parents) and returns its path ending in the separator.
  std::string Folder(const std::string& relative) const;

 private:
  std::string path_;
};

// The names in a folder (not its subfolders' contents), sorted; empty when it cannot be read.
std::vector<std::string> NamesIn(const std::string& folder);

// The whole contents of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Creates a symbolic link at `link` to `target` (a folder link when `directory`); false when
// the platform makes none (Wine answers success and makes nothing; Windows asks for a
// privilege or developer mode), so a test can skip what needs links.
bool TryCreateSymlink(const std::string& target, const std::string& link, bool directory);
// The reason a test gives when it skips for want of links.
inline constexpr const char* NoSymlinks = "symbolic links cannot be created here (Wine has none)";

}  // namespace Halvex::Testing
