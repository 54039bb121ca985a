#pragma once
// Copying a whole tree of files into new folders and flushing it to disk once, for copies that
// are built aside and swapped in when complete: the new folder as a whole is what replaces the
// old one, so its files are written straight into it (POSIX; CopyFileExW on Windows) without a
// flush each, and one flush of the tree at the end makes them all durable.

#include <string>

namespace Halvex::OS {

// Makes a folder of a tree being copied; anything at the name is an error
// (std::errc::file_exists). FlushToDisk makes its entry durable with the tree. Throws
// std::system_error.
void CreateTreeFolder(const std::string& folder);

// Copies the bytes of the plain file `source` to `destination`, which must not exist
// (std::errc::file_exists otherwise; a link standing there is never followed). The copy gets
// the source's permissions with the owner's write permission added (so it is never read-only)
// and its modification time. Nothing is flushed until FlushToDisk. Throws std::system_error;
// a failed copy removes what it wrote.
void CopyToNewFile(const std::string& source, const std::string& destination);

// Tells the next FlushToDisk of an entry a tree copy made itself rather than through
// CopyToNewFile: a symbolic link, or a second name of a special file. POSIX can fsync neither
// (a link cannot be opened for it, a pipe or device is not its own data), and a folder's fsync
// writes the name but not always the entry's inode, so a flush that follows such entries also
// flushes the file system that holds them (syncfs): rare in a user's data, and the one way to
// make them durable. Windows: nothing to record (the flush walks the tree).
void RecordLinkEntry(const std::string& path);

// Writes the tree copies to disk and the names in `folder` (a rename into it included).
// POSIX: every file CopyToNewFile wrote and every folder CreateTreeFolder made in this process
// since the last flush, wherever they are, and `folder` itself, each with fsync (never a flush
// of the whole file system, which would make this wait for other programs' writes too); links
// and second names made in those folders go to disk with their folder's entries, and when
// RecordLinkEntry was told of one, with a flush of that file system.
// Windows: every file in the folder and below it. Throws std::system_error.
void FlushToDisk(const std::string& folder);

}  // namespace Halvex::OS
