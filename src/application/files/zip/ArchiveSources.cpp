/*
 * Turns a folder tree or a single file into a flat list of entries holding archive name, source
 * path, size and time. CollectFolder checks the root and hands it to Walk, which recurses depth
 * first and appends to one shared list. Only names, sizes and times are gathered here; no file's
 * content is read. Failures surface as Zip::Error, except an unreadable time, which leaves a
 * default stamp.
 */
#include "application/files/zip/ArchiveSources.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "application/files/zip/EntryTimes.h"
#include "halvex/application/files/Zip.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

EntryStamp StampOf(const fs::path& path) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(path, ec);
  // A missing time does not stop the archive; the entry keeps a default stamp.
  if (ec) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  // floor rounds towards the past also before 1970: half a second before the epoch gives -1, where
  // a plain cast would give 0.
  return StampFromUnixTime(std::chrono::floor<std::chrono::seconds>(system).time_since_epoch().count());
}

// A link whose target is missing (or that leads round in a loop) has nothing to archive.
bool IsDanglingLink(const fs::directory_entry& item, const std::error_code& error) {
  // A separate code, so that asking about the link leaves the caller's error as it was.
  std::error_code ec;
  return item.is_symlink(ec) && !ec &&
         (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
          error == std::errc::too_many_symbolic_link_levels);
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& ec) {
  throw Zip::Error(what + " '" + OS::Utf8FromPath(path) + "': " + ec.message());
}

// `prefix` is the archive name of `folder`, empty for the root and otherwise ending in "/".
// `ancestors` holds the resolved paths from the root down to `folder`, and is the same again when
// the call returns.
void Walk(const fs::path& folder, const std::string& prefix, std::vector<fs::path>& ancestors,
          std::vector<SourceEntry>& entries) {
  std::error_code ec;
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->status(ec);  // through links
    if (ec && IsDanglingLink(*it, ec)) {
      ec.clear();
      continue;
    }
    if (ec) Fail("Cannot read", it->path(), ec);
    if (fs::is_directory(status))
      folders.push_back(it->path());
    else if (fs::is_regular_file(status))
      files.push_back(it->path());
  }
  // A failed open or step also ends the loop, so this tells a broken listing from a finished one.
  if (ec) Fail("Cannot read the folder", folder, ec);
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) {
    const uint64_t size = fs::file_size(file, ec);
    if (ec) Fail("Cannot read", file, ec);
    entries.push_back({prefix + OS::Utf8FromPath(file.filename()), file, false, size, StampOf(file)});
  }
  for (const fs::path& sub : folders) {
    // Resolved paths make a link comparable with the folder it leads to. While /a/b is walked,
    // ancestors holds /a and /a/b, so a link there to /a is refused. Two sibling links to one
    // folder outside that chain are both archived.
    const fs::path real = fs::canonical(sub, ec);
    if (ec) Fail("Cannot read the folder", sub, ec);
    if (std::find(ancestors.begin(), ancestors.end(), real) != ancestors.end())
      throw Zip::Error("The folder '" + OS::Utf8FromPath(sub) + "' links back to a folder that contains it");
    const std::string name = prefix + OS::Utf8FromPath(sub.filename()) + "/";
    entries.push_back({name, sub, true, 0, StampOf(sub)});
    ancestors.push_back(real);
    Walk(sub, name, ancestors, entries);
    ancestors.pop_back();
  }
}

}  // namespace

std::vector<SourceEntry> CollectFolder(const std::string& directoryName) {
  const fs::path root = OS::PathFromUtf8(directoryName);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) throw Zip::Error("The folder to archive does not exist: " + directoryName);
  // The root goes in first, so that a link back to it is caught too.
  std::vector<fs::path> ancestors{fs::canonical(root, ec)};
  if (ec) Fail("Cannot read the folder", root, ec);
  std::vector<SourceEntry> entries;
  Walk(root, "", ancestors, entries);
  return entries;
}

SourceEntry CollectFile(const std::string& fileName) {
  const fs::path path = OS::PathFromUtf8(fileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw Zip::Error("The file to archive does not exist: " + fileName);
  const uint64_t size = fs::file_size(path, ec);
  if (ec) Fail("Cannot read", path, ec);
  // For a link, the name is the link's own, while size and time come from the file it leads to.
  return {OS::Utf8FromPath(path.filename()), path, false, size, StampOf(path)};
}

}  // namespace Halvex::Application::Detail
