#pragma once
// Windows-style wildcard matching of file names.

#include <string_view>

namespace Halvex::Tools {

// Whether `name` matches `pattern`, where "*" stands for any run of characters (also none)
// and "?" for exactly one character (a whole UTF-8 sequence). Letter case is ignored by full
// Unicode case folding. "*.*" matches every name, as on Windows.
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace Halvex::Tools
