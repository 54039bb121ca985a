#pragma once
// Copying a whole tree of files into new folders and flushing it to disk once, for copies that
// are built aside and swapped in when complete: each file goes through the one writer
// (halvex/os/FileReplacement.h on POSIX; CopyFileExW on Windows) without a flush of its own,
// and one flush at the end replaces a flush per file.

#include <string>

namespace Halvex::OS {

// Copies the bytes of the plain file `source` to `destination`, which must not exist
// (std::errc::file_exists otherwise; a link standing there is never followed). The copy gets
// the source's permissions with the owner's write permission added (so it is never read-only)
// and its modification time. Nothing is flushed. Throws std::system_error; a failed copy
// removes what it wrote.
void CopyToNewFile(const std::string& source, const std::string& destination);

// Writes everything changed in the folder and below it to disk (POSIX: the whole file system
// that holds the folder, as sync does for all of them). Throws std::system_error.
void FlushToDisk(const std::string& folder);

}  // namespace Halvex::OS
