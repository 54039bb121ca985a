/*
 * Finds the next free name for an attached image and clears out expired files on the way.
 * NewAttachmentFileName normalizes the extension once and uses that form both to choose the files
 * to delete and to build the candidates. The clean-up runs before the search, so a name freed by
 * it can be given out again.
 */
#include "application/platform/AttachmentFiles.h"

#include <cstdio>
#include <vector>

#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

constexpr auto kKeptFor = std::chrono::hours(24 * 30);

// Bytes outside A to Z pass unchanged, which leaves multi-byte UTF-8 characters intact and the
// result independent of the locale.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names compare as the file system of Windows does, without regard to case.
bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
  // Needed before the subtraction below, which would wrap around for a name shorter than the
  // suffix.
  if (name.size() < suffix.size()) return false;
  const std::string_view tail = name.substr(name.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i)
    if (LowerAscii(tail[i]) != LowerAscii(suffix[i])) return false;
  return true;
}

void DeleteOldFiles(const fs::path& folder, std::string_view extension, fs::file_time_type now) {
  // Collected first and removed afterwards, because the standard leaves open how a directory
  // iterator reacts to files removed during the walk.
  std::vector<fs::path> old;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    if (!EndsWithIgnoringCase(OS::Utf8FromPath(entry.path().filename()), extension)) continue;
    if (now - entry.last_write_time() >= kKeptFor) old.push_back(entry.path());
  }
  for (const fs::path& path : old) fs::remove(path);
}

}  // namespace

std::string NormalizeAttachmentExtension(std::string_view extension) {
  // An empty extension becomes a lone ".".
  std::string normalized = extension.empty() || extension.front() != '.' ? "." : "";
  normalized += extension;
  for (char& c : normalized) c = LowerAscii(c);
  return normalized;
}

std::string AttachmentFileName(const OS::LocalDateTime& today, int number, std::string_view normalizedExtension) {
  char name[64];
  // 5 March 2024 with number 7 and ".jpg" gives "IMG_240305_007.jpg"; number 1000 simply takes
  // four digits.
  std::snprintf(name, sizeof(name), "IMG_%02d%02d%02d_%03d", today.Year - 2000, today.Month, today.Day, number);
  return std::string(name) + std::string(normalizedExtension);
}

// The name is found, not reserved: no file is created, so a second call before the caller writes
// one gives the same name.
std::string NewAttachmentFileName(const std::string& folder, std::string_view extension, fs::file_time_type now,
                                  const OS::LocalDateTime& today) {
  const fs::path folderPath = OS::PathFromUtf8(folder);
  fs::create_directories(folderPath);
  const std::string normalized = NormalizeAttachmentExtension(extension);
  DeleteOldFiles(folderPath, normalized, now);
  std::string base = folder;
  if (base.empty() || !OS::IsPathSeparator(base.back())) base += OS::PathSeparator;
  for (int number = 1;; ++number) {
    std::string candidate = base + AttachmentFileName(today, number, normalized);
    std::error_code error;
    // exists also answers false when the check itself fails, so the error must be tested too, or
    // an unreadable path would pass for a free name.
    if (!fs::exists(OS::PathFromUtf8(candidate), error) && !error) return candidate;
    if (error) throw fs::filesystem_error("GetNewAttachmentFileName", OS::PathFromUtf8(candidate), error);
  }
}

}  // namespace Halvex::Application::Detail
