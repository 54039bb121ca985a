#pragma once
// File operations whose safe form differs between operating systems. Implemented once per
// OS (src/os/<os>/); the rest of the code never calls the OS for these directly.

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace Halvex::OS {

// Replaces the file at `path` with `contents` through OS::FileReplacement
// (halvex/os/FileReplacement.h), so that a reader sees either the old file or the new one,
// never a part: the bytes go to a new temporary file in the same folder, are
// flushed to disk, and the temporary file is renamed over the target. The target's
// permissions are kept; when `path` is a symbolic link the link's target is replaced and the
// link stays. On failure the previous file is untouched, the temporary file is removed and
// std::system_error is thrown.
void ReplaceFileContents(const std::string& path, std::string_view contents);

// Copies the bytes of `source` to `destination` through the same temporary-then-rename path as
// ReplaceFileContents, so the destination appears complete or not at all. The new file takes
// the source's permissions. With `overwrite` false the copy fails (std::errc::file_exists)
// when the destination exists, also when it appeared while the copy was being written.
// Links at the destination are followed as ReplaceFileContents does. Throws
// std::system_error on failure; nothing is left behind.
void CopyFileContents(const std::string& source, const std::string& destination, bool overwrite);

// The temporary files ReplaceFileContents writes are named "<target>.tmp-" plus eight
// letters or digits (".hx.tmp-" plus eight when the target's name is too long). A writer
// that is killed leaves its temporary behind. These remove such leftovers: only names of that
// form, only plain files, and only those no live writer holds (POSIX: the writer holds an
// exclusive advisory lock on its temporary from creation until after the rename, and a
// leftover is removed only when that lock can be taken at once; Windows: the writer opens it
// without sharing, and a leftover is removed only when it is not open and was last written
// over a minute ago). Errors are swallowed: sweeping is housekeeping.
//
// ReplaceFileContents and CopyFileContents sweep the leftovers of their own target first.
// RemoveStaleTemporaries sweeps a whole folder, and its subfolders when `recursive` (links to
// folders are not followed).
void RemoveStaleTemporaries(const std::string& folder, bool recursive);

// True for a name (without folder) of the temporary form above.
bool IsTemporaryName(std::string_view name);

// Reads the whole file. Throws std::system_error when it cannot be opened or read.
std::string ReadFileContents(const std::string& path);

// The same for a file that may not be there: false, `contents` left empty, when nothing
// exists at `path` (POSIX: the open fails with ENOENT or ENOTDIR; Windows: with
// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND), which the failed open itself tells, so
// nothing else is asked of the file system. True with the whole file in `contents`; every
// other failure throws std::system_error as ReadFileContents does.
bool ReadFileIfPresent(const std::string& path, std::string& contents);

// True when the entry at `path` is itself a link: a symbolic link, or on Windows a junction or
// another reparse point that stands for a name elsewhere. A walk that removes or copies a tree
// treats such an entry as the entry alone and never goes through it. False when nothing is there.
bool IsLinkEntry(const std::string& path);

// Windows-style file attributes, as far as they map onto the platform.
enum FileAttributes : uint32_t {
  ReadOnly = 0x1,
  Hidden = 0x2,
  Directory = 0x10,
  Normal = 0x80,
};

// Reads the attributes of a file or folder (ReadOnly when no one may write it, Directory for
// folders, Normal for a plain writable file). Throws std::system_error when it does not exist.
uint32_t GetAttributes(const std::string& path);
// ReadOnly clears every write permission; Normal (or no ReadOnly) gives the owner write
// permission back. Other bits are ignored where the platform has no equivalent.
void SetAttributes(const std::string& path, uint32_t attributes);

}  // namespace Halvex::OS
