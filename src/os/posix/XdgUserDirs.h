#pragma once
// Pure helpers behind the POSIX known folders and user identity, kept apart from the
// environment and the password database so they can be checked on their own.

#include <optional>
#include <string>

namespace Halvex::OS::Posix {

// The value of one entry (e.g. "XDG_DOCUMENTS_DIR") of a user-dirs.dirs file, with a leading
// "$HOME" replaced by home. Empty optional when the entry is missing or malformed (the file
// format allows only "$HOME/..." or an absolute path, in double quotes).
std::optional<std::string> UserDirsEntry(const std::string& content, const std::string& key,
                                         const std::string& home);

// The full name held in a password-database comment (GECOS) field: its first
// comma-separated part, empty when there is none.
std::string GecosFullName(const std::string& gecos);

// path without trailing separators; the root folder stays "/".
std::string WithoutTrailingSeparator(std::string path);

// An XDG base-directory variable counts only when it holds an absolute path.
bool IsUsableBaseDirectory(const char* value);

}  // namespace Halvex::OS::Posix
