/*
 * Turns a command's folder options into four checked roots, filling gaps from the sample
 * installation or a scratch folder. Resolve does the joining: it takes defaults from SampleFolder,
 * ends the paths in a separator through AsFolder, checks that the folders exist and, for a writing
 * command, uses IsInside to keep the user's folder out of the sample. A ScratchFolder gets its
 * folder from CreateUniqueFolder and must outlive the use of the roots, because the default
 * temporary folder lies inside it.
 */
#include "Folders.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <system_error>

#include "Utf8Path.h"
#include "halvex/os/ExclusiveCreate.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/System.h"
#include "platform/PathNames.h"

namespace Halvex::Cli {
namespace fs = std::filesystem;

namespace {

bool IsInside(const std::string& child, const std::string& parent) {
  std::error_code childError, parentError;
  // Links and dot parts are resolved as far as the path exists, so another spelling of the same
  // folder still matches.
  const fs::path c = fs::weakly_canonical(fs::absolute(OS::PathFromUtf8(child)), childError);
  const fs::path p = fs::weakly_canonical(fs::absolute(OS::PathFromUtf8(parent)), parentError);
  if (childError || parentError) return false;
  auto ci = c.begin();
  // Compared part by part, not as text: /data/sample2 is not inside /data/sample although the
  // strings begin alike. A folder counts as inside itself.
  for (auto pi = p.begin(); pi != p.end(); ++pi, ++ci) {
    if (pi->empty()) continue;  // the empty last part of a path ending in "/"
    if (ci == c.end() || !Platform::SameName(*ci, *pi)) return false;
  }
  return true;
}

void RequireFolder(const std::string& what, const std::string& path) {
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(path), ec)) throw std::runtime_error(what + " not found: " + path);
}

}  // namespace

std::string AsFolder(std::string path) {
  // An empty path would become a lone separator, so callers test for an empty option before they
  // come here.
  if (path.empty() || !OS::IsPathSeparator(path.back())) path += OS::PathSeparator;
  return path;
}

std::string CreateUniqueFolder(const std::string& prefix) {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::mt19937 generator(device());
  // Both bounds are inclusive. The array holds 36 characters and the closing null, so its size is
  // 37 and the last usable index is 35.
  std::uniform_int_distribution<size_t> pick(0, sizeof(letters) - 2);
  // A name someone else took (or planted) is never used: try another.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = prefix + "-";
    for (int i = 0; i < 8; ++i) path += letters[pick(generator)];
    if (OS::CreateDirectoryExclusive(path)) return path;
  }
  throw std::runtime_error("cannot create a new folder named " + prefix + "-...");
}

void AddFolderOptions(CLI::App& command, FolderOptions& options) {
  // The parser keeps references to these members and fills them while parsing, so the options
  // object must live until the command's callback has run.
  command.add_option("--install", options.Install, "Installation tree (default: the sample installation)");
  command.add_option("--user", options.User, "The user's data folder, holding Files/");
  command.add_option("--common", options.Common, "Common data folder (default: the sample's)");
  command.add_option("--temp", options.Temp, "Temporary folder (default: a fresh scratch folder)");
}

std::string SampleFolder() {
  std::error_code ec;
  const fs::path exe = OS::PathFromUtf8(OS::CurrentSystem().ExecutablePath());
  // Two levels up from the executable: /opt/halvex/bin/halvex gives
  // /opt/halvex/share/halvex/sample.
  const fs::path installed = exe.parent_path().parent_path() / "share" / "halvex" / "sample";
  if (fs::is_directory(installed / "install", ec)) return AsFolder(OS::Utf8FromPath(installed.lexically_normal()));
#ifdef HALVEX_SOURCE_SAMPLE_DIR
  // Absolute and in the platform's form: on Windows the build names it with '/' and no drive.
  const fs::path source = fs::absolute(OS::PathFromUtf8(HALVEX_SOURCE_SAMPLE_DIR), ec).lexically_normal();
  if (!ec && fs::is_directory(source / "install", ec)) return AsFolder(OS::Utf8FromPath(source));
#endif
  throw std::runtime_error("the sample installation is missing (looked in " + OS::Utf8FromPath(installed) + ")");
}

ScratchFolder::ScratchFolder(const std::string& prefix, bool keep) : keep_(keep) {
  path_ = AsFolder(CreateUniqueFolder(OS::Utf8FromPath(fs::temp_directory_path() / OS::PathFromUtf8(prefix))));
}

ScratchFolder ScratchFolder::Existing(const std::string& path) {
  ScratchFolder folder;
  // keep_ stays at its default of true, so the destructor leaves the caller's folder alone.
  folder.path_ = AsFolder(path);
  return folder;
}

ScratchFolder::~ScratchFolder() {
  if (keep_ || path_.empty()) return;
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(OS::PathFromUtf8(path_), ec);
}

Folders Resolve(const FolderOptions& options, Access access, const ScratchFolder& scratch) {
  Folders folders;
  // The sample is looked up only when a default will be taken from it, so a command given all its
  // folders also runs where no sample is installed.
  const bool needSample = options.Install.empty() || options.Common.empty() ||
                          (options.User.empty() && access == Access::Read);
  const std::string sample = needSample ? SampleFolder() : std::string();
  folders.Install = AsFolder(options.Install.empty() ? sample + "install" : options.Install);
  folders.Common = AsFolder(options.Common.empty() ? sample + "common" : options.Common);
  if (options.User.empty()) {
    if (access == Access::Write)
      throw std::runtime_error("this command writes the user's data folder: name it with --user");
    folders.User = sample + "user/";
  } else {
    folders.User = AsFolder(options.User);
  }
  if (!options.Temp.empty()) {
    folders.Temp = AsFolder(options.Temp);
  } else {
    folders.Temp = AsFolder(scratch.Path() + "temp");
    // Only the default temporary folder is created here; one named by the caller must already
    // exist or the check below throws.
    fs::create_directories(OS::PathFromUtf8(folders.Temp));
  }

  RequireFolder("installation folder", folders.Install);
  std::error_code ec;
  if (!fs::is_directory(OS::PathFromUtf8(folders.Install + "Files"), ec))
    throw std::runtime_error("not an installation tree (no Files/ folder): " + folders.Install);
  RequireFolder("user's data folder", folders.User);
  RequireFolder("common data folder", folders.Common);
  RequireFolder("temporary folder", folders.Temp);
  if (access == Access::Write) {
    std::string shipped;
    try {
      // Looked up again because sample is empty when all folders were given. Having no sample is
      // no error at this point: there is then nothing to protect.
      shipped = SampleFolder();
    } catch (const std::exception&) {
    }
    if (!shipped.empty() && IsInside(folders.User, shipped))
      throw std::runtime_error("refusing to write into the shipped sample installation: " + folders.User +
                               " (copy it first)");
  }
  return folders;
}

}  // namespace Halvex::Cli
