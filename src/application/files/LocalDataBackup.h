#pragma once
// The start-up side of the backup of the user's data folder.

namespace Halvex::Application::Detail {

// First thing of a normal start, before anything reads the user's data folder: finishes a
// restore that an earlier start decided on and did not complete (its journal is there, see
// RestoreJournal.h), or that a damaged file moved aside without a journal calls for (the
// data folder holds a file only as "<name>.unreadable-<time>" while the backup holds another
// <name>). Also sweeps what interrupted swaps left. True when the folder was restored; a
// restore that cannot finish is reported to the user, the journal stays and the backup is
// untouched.
bool FinishPendingRestore();

}  // namespace Halvex::Application::Detail
