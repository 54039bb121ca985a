#pragma once
// File operations whose safe form differs between operating systems. Implemented once per
// OS (src/os/<os>/); the rest of the code never calls the OS for these directly.

#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace Halvex::OS {

// Replaces the file at `path` with `contents` so that a reader sees either the old file or
// the new one, never a part: the bytes go to a new temporary file in the same folder, are
// flushed to disk, and the temporary file is renamed over the target. The target's
// permissions are kept; when `path` is a symbolic link the link's target is replaced and the
// link stays. On failure the previous file is untouched, the temporary file is removed and
// std::system_error is thrown.
void ReplaceFileContents(const std::string& path, std::string_view contents);

// Reads the whole file. Throws std::system_error when it cannot be opened or read.
std::string ReadFileContents(const std::string& path);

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
