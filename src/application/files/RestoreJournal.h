#pragma once
// The journal that keeps a pending restore of the user's data folder across processes: before
// a damaged user file is moved aside, the decision that the folder must be put back from its
// backup is written to LocalData() + "Files_Restore.journal" (atomically, flushed), naming the
// file, where it goes and why. Only a complete restore removes the journal; while it is there
// every normal start restores first and no backup is made.

#include <string>
#include <vector>

namespace Halvex::Application::Detail {

struct SetAsideRecord {
  std::string path;    // the user file, as the loader named it
  std::string keptAs;  // the name it is moved to
  std::string reason;
};

// LocalData() + "Files_Restore.journal"; empty before the directories are known.
std::string RestoreJournalPath();
// Whether a restore is pending (the journal exists, whatever it holds).
bool RestorePending();
// What the journal names; empty when there is none or it cannot be read.
std::vector<SetAsideRecord> PendingRestore();
// Adds a record, replacing the journal atomically. Throws std::exception when it cannot.
void RecordSetAside(const SetAsideRecord& record);
// Removes the journal; errors are swallowed (a journal left makes the next start restore again).
void ClearRestoreJournal();

// While one exists, files moved aside are not journalled: the load right after a restore
// reads the backup's own copies, and putting those back again would change nothing.
class WithoutRestoreJournal {
 public:
  WithoutRestoreJournal();
  ~WithoutRestoreJournal();
  WithoutRestoreJournal(const WithoutRestoreJournal&) = delete;
  WithoutRestoreJournal& operator=(const WithoutRestoreJournal&) = delete;
};

}  // namespace Halvex::Application::Detail
