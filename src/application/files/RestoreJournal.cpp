/*
 * Keeps the list of user files moved aside as a text file, one tab-separated line per record,
 * behind a heading line. A guard registered at start-up calls RecordSetAside before a file in the
 * data folder is moved, unless a WithoutRestoreJournal exists. RecordSetAside reads the earlier
 * records through PendingRestore and writes them all back with the new one.
 */
#include "application/files/RestoreJournal.h"

#include <filesystem>
#include <sstream>
#include <system_error>

#include "application/core/UserFiles.h"
#include "halvex/application/files/Directories.h"
#include "halvex/os/FileSystem.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Application::Detail {
namespace {

namespace fs = std::filesystem;

// PendingRestore skips this line because it does not begin with "set-aside" and a tab; a changed
// heading must not begin so either.
constexpr const char* header = "Halvex restore journal: put Files_Backup back over Files\n";

// A depth rather than a flag, so that nested WithoutRestoreJournal scopes end suppression only
// when the outermost one goes.
int& suppressed() {
  static int depth = 0;
  return depth;
}

// Tabs and line breaks would end a field early; a path never holds them in practice.
std::string Field(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

// Journals the moves aside of files in the user's data folder, the ones the restore puts back.
bool JournalBeforeSetAside(const std::string& path, const std::string& keptAs) {
  // True lets the move go ahead; here it does so without a record.
  if (suppressed() > 0) return true;
  const std::string files = Directories::LocalDataFiles();
  if (Directories::LocalData().empty() || path.compare(0, files.size(), files) != 0) return true;
  try {
    RecordSetAside({path, keptAs, "could not be read"});
    return true;
  } catch (const std::exception&) {
    return false;  // not moved: the damaged file stays in place and is never written
  }
}

// Registers the guard as a side effect of initialising this constant, so no other code has to call
// anything for it.
const bool installed = (SetSetAsideGuard(JournalBeforeSetAside), true);

}  // namespace

std::string RestoreJournalPath() {
  const std::string local = Directories::LocalData();
  return local.empty() ? std::string() : local + "Files_Restore.journal";
}

bool RestorePending() {
  const std::string path = RestoreJournalPath();
  if (path.empty()) return false;
  std::error_code ec;
  // Looks at the entry itself, so a link with a missing target still counts as a pending restore.
  return fs::exists(fs::symlink_status(OS::PathFromUtf8(path), ec));
}

std::vector<SetAsideRecord> PendingRestore() {
  std::vector<SetAsideRecord> records;
  if (!RestorePending()) return records;
  std::string text;
  try {
    text = OS::ReadFileContents(RestoreJournalPath());
  } catch (const std::exception&) {
    return records;
  }
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("set-aside\t", 0) != 0) continue;
    SetAsideRecord record;
    // 10 is the length of "set-aside" plus its tab. The rest splits at the tabs into path, keptAs
    // and reason; a field missing from a short line stays empty.
    std::istringstream fields(line.substr(10));
    std::getline(fields, record.path, '\t');
    std::getline(fields, record.keptAs, '\t');
    std::getline(fields, record.reason);
    records.push_back(record);
  }
  return records;
}

void RecordSetAside(const SetAsideRecord& record) {
  const std::string path = RestoreJournalPath();
  if (path.empty()) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), "no local data folder");
  std::string text = header;
  // The file is replaced as a whole, so the earlier records have to be written again ahead of the
  // new one.
  for (const SetAsideRecord& earlier : PendingRestore())
    text += "set-aside\t" + Field(earlier.path) + "\t" + Field(earlier.keptAs) + "\t" + Field(earlier.reason) + "\n";
  text += "set-aside\t" + Field(record.path) + "\t" + Field(record.keptAs) + "\t" + Field(record.reason) + "\n";
  OS::ReplaceFileContents(path, text);
}

void ClearRestoreJournal() {
  const std::string path = RestoreJournalPath();
  if (path.empty()) return;
  std::error_code ec;
  fs::remove(OS::PathFromUtf8(path), ec);
}

WithoutRestoreJournal::WithoutRestoreJournal() { ++suppressed(); }
WithoutRestoreJournal::~WithoutRestoreJournal() { --suppressed(); }

}  // namespace Halvex::Application::Detail
