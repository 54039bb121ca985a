#pragma once
// File-system operations on UTF-8 paths of any length the platform takes (also beyond the
// 260 characters that limit ordinary Windows calls).
//
// Errors: an empty path, or one holding a NUL character, throws std::invalid_argument; an
// operation the file system refuses throws std::filesystem::filesystem_error (both derive
// from std::exception). Queries (Exists) never throw.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "halvex/Win32MacrosSuspend.h"

namespace Halvex::Tools {

class LongPathUtils {
 public:
  LongPathUtils() = delete;

  // Directories: whether one exists, creating, listing and deleting them.
  class Directory {
   public:
    Directory() = delete;

    // True for an existing directory (or a link to one); false for files and bad paths.
    static bool Exists(const std::string& path);
    // Creates the directory and any missing parents; nothing when it exists. Throws when a
    // file stands in the way or creation is refused.
    static void CreateDirectory(const std::string& path);
    // Win32 spellings (halvex/Win32MacrosSuspend.h).
    static void CreateDirectoryA(const std::string& path) { CreateDirectory(path); }
    // CreateDirectory under its other Win32 spelling.
    static void CreateDirectoryW(const std::string& path) { CreateDirectory(path); }

    // Full paths (Path::Combine(path, name)) of the files directly in the directory, sorted by
    // name; links to files count as files. Throws when the directory does not exist.
    static std::vector<std::string> GetFiles(const std::string& path);
    // The same, only names matching a wildcard pattern: "*" any run of characters, "?" one
    // character, letter case ignored as Windows does; "*.*" matches every name. Unlike
    // Windows, "*.xml" does not match "a.xmlx".
    static std::vector<std::string> GetFiles(const std::string& path, std::string_view pattern);
    // Full paths of the directories directly below, sorted by name, without a trailing
    // separator (so Path::GetFileName gives the directory's name).
    static std::vector<std::string> GetDirectories(const std::string& path);
    // The same, only directories whose names match a wildcard pattern, as GetFiles takes it.
    static std::vector<std::string> GetDirectories(const std::string& path, std::string_view pattern);

    // Deletes an empty directory; throws when it does not exist or is not empty.
    static void Delete(const std::string& path);
    // With `recursive`, deletes everything below as well. Links inside are removed, never
    // followed; a link given as `path` is removed itself.
    static void Delete(const std::string& path, bool recursive);
  };

  // Files: whether one exists, copying, deleting and their attributes.
  class File {
   public:
    File() = delete;

    // True for an existing file (or a link to one); false for directories and bad paths.
    static bool Exists(const std::string& path);
    // Copies the file's bytes and permissions. The destination appears complete or not at
    // all (written to a temporary file beside it, then renamed). Throws when the source is
    // not a file, the destination is a directory or the source itself, the destination exists
    // and `overwrite` is false, or it is read-only (as Windows refuses to overwrite one).
    static void Copy(const std::string& source, const std::string& destination, bool overwrite);
    // Deletes the file; nothing when there is none. Throws for a directory or when refused.
    static void Delete(const std::string& path);

    // Windows-style attributes (Halvex::OS::FileAttributes: ReadOnly 0x1, Normal 0x80, ...).
    static uint32_t GetAttributes(const std::string& path);
    // Sets exactly these attributes: with ReadOnly nobody may write the file, without it the
    // owner may.
    static void SetAttributes(const std::string& path, uint32_t attributes);
    // Clears the given bits and keeps the others.
    static void RemoveAttributes(const std::string& path, uint32_t attributes);
  };

  // Pure text operations; nothing here touches the file system except GetFullPath.
  class Path {
   public:
    Path() = delete;

    // `second` appended to `first` with one separator between; `second` alone when it is
    // absolute or `first` is empty.
    static std::string Combine(std::string_view first, std::string_view second);
    // Combine(Combine(first, second), third): an absolute `third` replaces the rest.
    static std::string Combine(std::string_view first, std::string_view second, std::string_view third);
    // The part after the last separator ("" for a path ending in one).
    static std::string GetFileName(std::string_view path);
    // GetFileName without its extension.
    static std::string GetFileNameWithoutExtension(std::string_view path);
    // The part before the last separator, trailing separators removed but a root kept
    // ("/a/b" -> "/a", "/a" -> "/", "a" -> ""); "" for the root itself.
    static std::string GetDirectoryName(std::string_view path);
    // The file name's extension with its dot (".xlsx"); "" when it has none or ends in ".".
    static std::string GetExtension(std::string_view path);
    // True when GetExtension is not "" (a name ending in "." has none).
    static bool HasExtension(std::string_view path);
    // The path with its extension replaced; an empty `extension` removes it. A missing
    // leading dot is added.
    static std::string ChangeExtension(std::string_view path, std::string_view extension);
    // True when the path starts with a separator or, on Windows, with a drive ("C:\x", and also
    // "C:x", which Windows calls rooted too); false for "" and relative paths.
    static bool IsPathRooted(std::string_view path);
    // The absolute form, "." and ".." resolved lexically, against the current directory.
    static std::string GetFullPath(const std::string& path);
  };
};

}  // namespace Halvex::Tools

#include "halvex/Win32MacrosRestore.h"
