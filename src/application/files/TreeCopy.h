#pragma once
// Whole-tree copies for folders that are built aside and swapped in (the backup and the
// restore): the tree is walked once, folders and links are made as it goes, and the files are
// copied afterwards on several threads, without a flush per file (see FolderReplace.h for the
// one flush before the swap).

#include <string>

#include "halvex/tools/common/LowerStringCollection.h"

namespace Halvex::Application::Detail {

struct TreeCopyOptions {
  // Top-level names left out, without regard to letter case; null for none.
  const Tools::LowerStringCollection* topExclusions = nullptr;
  // Entries already in the destination are replaced (a folder is merged into); without it an
  // existing file is an error.
  bool overwrite = false;
};

// Copies everything below `source` into `destination` (created when missing). Symbolic links
// are copied as links and never followed; links whose target is missing, special files
// (pipes, sockets, devices) and the temporary files of unfinished saves are left out. Copies
// are never read-only. Throws std::exception on the first failure; what was copied stays.
void CopyTree(const std::string& source, const std::string& destination, const TreeCopyOptions& options);

// Copies a symbolic link as a link with the same target text, replacing a file or link at
// `destination` (never what that link points to). A folder there is an error.
void CopyLink(const std::string& link, const std::string& destination);

}  // namespace Halvex::Application::Detail
