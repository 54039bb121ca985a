#pragma once
// The four folders the program starts the library on, from the options or from the bundled
// sample installation, and the scratch folders a run writes into instead of the sample.

#include <string>
#include <utility>

namespace CLI {
class App;
}

namespace Halvex::Cli {

// The roots handed to Directories::Initialize, each ending in the separator.
struct Folders {
  std::string Install;
  std::string User;
  std::string Common;
  std::string Temp;
};

// The options a command takes to name the folders; empty ones take the defaults.
struct FolderOptions {
  std::string Install;
  std::string User;
  std::string Common;
  std::string Temp;
};
void AddFolderOptions(CLI::App& command, FolderOptions& options);

// The sample installation shipped with the program: beside the installed program
// (<prefix>/share/halvex/sample/) or, in the build tree, the repository's data/sample/.
// Throws when neither is there.
std::string SampleFolder();

// A new, empty folder under the system's temporary folder, removed again at the end unless kept.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix, bool keep);
  // An existing folder the caller chose: used as it is and kept.
  static ScratchFolder Existing(const std::string& path);
  ~ScratchFolder();
  ScratchFolder(ScratchFolder&& other) noexcept : path_(std::move(other.path_)), keep_(other.keep_) {
    other.keep_ = true;
  }
  ScratchFolder& operator=(ScratchFolder&&) = delete;
  // Ends in the separator.
  const std::string& Path() const { return path_; }

 private:
  ScratchFolder() = default;
  std::string path_;
  bool keep_ = true;
};

enum class Access { Read, Write };

// The folders for a command. Missing options take the sample installation's folders, except
// the user's folder of a command that writes it: that one must be given, and never lies in
// the shipped sample. The temporary folder defaults to scratch. Throws with a one-line
// reason when a folder is missing or is not what it should be.
Folders Resolve(const FolderOptions& options, Access access, const ScratchFolder& scratch);

// path with a trailing separator.
std::string AsFolder(std::string path);

// Creates a new folder named prefix + "-" + a random suffix, only for this user, never
// reusing anything already at the name; returns its path (no trailing separator). Throws
// when it cannot.
std::string CreateUniqueFolder(const std::string& prefix);

}  // namespace Halvex::Cli
