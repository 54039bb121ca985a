#pragma once
// Archives looked at and made without the library's ZIP code: the listing of an archive's
// records and archives crafted with names as given (climbing out, absolute, a stored link).
// Linux asks Python's zipfile (ArchiveRecordsPosix.cpp), an independent implementation; on
// Windows, where no Python runs, the test reads and writes the records itself
// (ArchiveRecordsWindows.cpp).

#include <string>
#include <vector>

#include "application/zip/ArchiveTools.h"

namespace Halvex::Application::ZipTesting {

Listing ListEntries(const std::string& archive);

// Writes an archive of "good.txt" ("good") and then each name with contents "x"; the entry
// named `symlinkEntry` is a Unix symbolic link to "../outside" instead.
void CraftArchive(const std::string& archive, const std::vector<std::string>& names,
                  const std::string& symlinkEntry);

}  // namespace Halvex::Application::ZipTesting
