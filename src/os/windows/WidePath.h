#pragma once
// Paths in the form the Windows API takes. Paths the classic API would cut off at MAX_PATH
// are made absolute and given the \\?\ prefix, which lifts the limit to about 32,767
// characters; shorter paths pass through as they are.

#include <string>
#include <string_view>

namespace Halvex::OS::Windows {

// The UTF-16 form of a UTF-8 path, long-path prefixed when needed.
std::wstring WidePath(const std::string& path);

// The same for a path that is already UTF-16.
std::wstring LongPathForm(std::wstring path);

// The absolute, normalised form (GetFullPathNameW: "." and ".." resolved, '/' made '\').
// A \\?\ prefix is kept. Throws std::system_error.
std::wstring FullPath(const std::wstring& path);

// The path without a \\?\ or \\?\UNC\ prefix (for text meant for people and for
// normalising).
std::wstring WithoutLongPrefix(std::wstring_view path);

// The folder part of a path: everything before the last separator, or "." when there is none.
std::wstring DirectoryPart(const std::wstring& path);

}  // namespace Halvex::OS::Windows
