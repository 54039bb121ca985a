#pragma once
// Whole-tree copies for folders that are built aside and swapped in (the backup and the
// restore): the tree is walked once, folders and links are made as it goes (the kinds of the
// entries taken from the listing), and the files are copied afterwards on several threads,
// without a flush per file (see FolderReplace.h and halvex/os/TreeCopy.h for the one flush
// pass before the swap).

#include <stop_token>
#include <string>
#include <vector>

#include "halvex/tools/common/LowerStringCollection.h"

namespace Halvex::Application::Detail {

struct TreeCopyOptions {
  // Top-level names left out, without regard to letter case; null for none.
  const Tools::LowerStringCollection* topExclusions = nullptr;
  // Entries already in the destination are replaced (a folder is merged into); without it an
  // existing file is an error.
  bool overwrite = false;
  // Special files (pipes, sockets, devices) get a second name (a hard link) in the
  // destination, so that a folder swapped for the copy keeps them; otherwise they are left out.
  bool keepSpecialFiles = false;
  // When given, receives the paths (relative, '/'-separated) of the files copied whose names
  // mark them as set aside unreadable ("<name>.unreadable-<time>").
  std::vector<std::string>* setAside = nullptr;
  // Stops the copy with OperationCancelledError between two entries.
  std::stop_token stop;
};

// Copies everything below `source` into `destination` (created when missing). Symbolic links
// are copied as links with their target text and never followed, whether or not the target
// exists; special files are left out (or linked, see keepSpecialFiles), and so are the
// temporary files of unfinished saves. Copies are never read-only. Throws std::exception on
// the first failure; what was copied stays.
void CopyTree(const std::string& source, const std::string& destination, const TreeCopyOptions& options);

// Copies a symbolic link as a link with the same target text, replacing a file or link at
// `destination` (never what that link points to). A folder there is an error.
void CopyLink(const std::string& link, const std::string& destination);

}  // namespace Halvex::Application::Detail
