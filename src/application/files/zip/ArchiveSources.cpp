/*
 * Lists what goes into an archive from file system metadata alone, without opening any file. A
 * folder is walked depth first, with each entry's name built from the prefix its parent passed
 * down, while a chain of resolved ancestor paths guards against endless recursion through links.
 * Sizes and times are those at the moment of listing. File system errors are raised as Zip::Error
 * with the path, except for an unreadable time, which leaves the default stamp.
 */
#include "application/files/zip/ArchiveSources.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "halvex/application/files/Zip.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

// The time of last change in the DOS form, taken as UTC: the zone database is not
// available everywhere, and no reader of these archives relies on the stored time.
EntryStamp StampOf(const fs::path& path) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(path, ec);
  if (ec) return {};
  const auto system = std::chrono::file_clock::to_sys(written);
  const auto days = std::chrono::floor<std::chrono::days>(system);
  const std::chrono::year_month_day date{days};
  const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(system - days)};
  const int year = static_cast<int>(date.year());
  // The year takes 7 bits counted from 1980, so 1980 to 2107 can be stored. Earlier times get the
  // default stamp, later ones the last moment that fits.
  if (year < 1980) return {};
  if (year > 2107) return {0xBF7D, 0xFF9F};  // 2107-12-31 23:59:58
  EntryStamp stamp;
  // 2024-03-15 gives 44 << 9 | 3 << 5 | 15 = 0x586F.
  stamp.date = static_cast<uint16_t>(((year - 1980) << 9) | (static_cast<unsigned>(date.month()) << 5) |
                                     static_cast<unsigned>(date.day()));
  // Seconds are stored halved to fit 5 bits: 13:45:31 gives 0x6DAF, which reads back as 13:45:30.
  stamp.time = static_cast<uint16_t>((time.hours().count() << 11) | (time.minutes().count() << 5) |
                                     (time.seconds().count() / 2));
  return stamp;
}

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::error_code& ec) {
  throw Zip::Error(what + " '" + OS::Utf8FromPath(path) + "': " + ec.message());
}

void Walk(const fs::path& folder, const std::string& prefix, std::vector<fs::path>& ancestors,
          std::vector<SourceEntry>& entries) {
  std::error_code ec;
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::file_status status = it->status(ec);  // through links
    if (ec) Fail("Cannot read", it->path(), ec);
    if (fs::is_directory(status))
      folders.push_back(it->path());
    else if (fs::is_regular_file(status))
      files.push_back(it->path());
  }
  // The loop ends on an error as well as at the end of the folder; this tells the two apart, so a
  // partial listing is never used.
  if (ec) Fail("Cannot read the folder", folder, ec);
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) {
    const uint64_t size = fs::file_size(file, ec);
    if (ec) Fail("Cannot read", file, ec);
    entries.push_back({prefix + OS::Utf8FromPath(file.filename()), file, false, size, StampOf(file)});
  }
  for (const fs::path& sub : folders) {
    // Resolving links makes a link and its target compare equal. Only the chain of folders being
    // walked is searched, so two links to one folder side by side are both archived, while a link
    // inside "a" to "a" is refused.
    const fs::path real = fs::canonical(sub, ec);
    if (ec) Fail("Cannot read the folder", sub, ec);
    if (std::find(ancestors.begin(), ancestors.end(), real) != ancestors.end())
      throw Zip::Error("The folder '" + OS::Utf8FromPath(sub) + "' links back to a folder that contains it");
    const std::string name = prefix + OS::Utf8FromPath(sub.filename()) + "/";
    // The folder's own entry comes before its contents, so an empty folder is kept too. For "b"
    // under the prefix "a/" the name is "a/b/", which is also the prefix of what lies below.
    entries.push_back({name, sub, true, 0, StampOf(sub)});
    ancestors.push_back(real);
    Walk(sub, name, ancestors, entries);
    // Must match the push above, or a sibling would be checked against a folder that does not
    // contain it.
    ancestors.pop_back();
  }
}

}  // namespace

std::vector<SourceEntry> CollectFolder(const std::string& directoryName) {
  const fs::path root = OS::PathFromUtf8(directoryName);
  std::error_code ec;
  if (!fs::is_directory(root, ec)) throw Zip::Error("The folder to archive does not exist: " + directoryName);
  // The root starts the chain, so links back to it are caught, but it gets no entry: names begin
  // below it.
  std::vector<fs::path> ancestors{fs::canonical(root, ec)};
  if (ec) Fail("Cannot read the folder", root, ec);
  std::vector<SourceEntry> entries;
  Walk(root, "", ancestors, entries);
  return entries;
}

SourceEntry CollectFile(const std::string& fileName) {
  const fs::path path = OS::PathFromUtf8(fileName);
  std::error_code ec;
  // Links are followed; a folder or device gets the same error as a missing file.
  if (!fs::is_regular_file(path, ec)) throw Zip::Error("The file to archive does not exist: " + fileName);
  const uint64_t size = fs::file_size(path, ec);
  if (ec) Fail("Cannot read", path, ec);
  return {OS::Utf8FromPath(path.filename()), path, false, size, StampOf(path)};
}

}  // namespace Halvex::Application::Detail
