#pragma once
// Word lists and folder paths as the reference documents store them.

#include <string>
#include <string_view>
#include <vector>

namespace Halvex::Tools::ReferenceText {

// Splits "a,b , c" into trimmed, non-empty words.
std::vector<std::string> SplitWords(std::string_view text);
std::string JoinWords(const std::vector<std::string>& words);

// The folder with one separator at its end; "" stays "".
std::string WithTrailingSeparator(std::string folder);
bool IsDirectory(const std::string& path);
bool IsAbsolutePath(std::string_view path);

}  // namespace Halvex::Tools::ReferenceText
