/*
 * Converts between comma-separated text and word lists, and completes or tests folder paths.
 */
#include "PathsAndWords.h"

#include <filesystem>
#include <system_error>

#include "halvex/math/StringConvert.h"
#include "halvex/os/PathSeparator.h"
#include "halvex/os/Utf8Path.h"

namespace Halvex::Tools::ReferenceText {

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view word = Math::StringConvert::Trim(text.substr(0, comma));
    if (!word.empty()) words.emplace_back(word);
    // The last word has no comma behind it; without this break, npos + 1 would wrap to 0 and the
    // same text would be read forever.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return words;
}

// Nothing is escaped, so the word "a,b" comes back from SplitWords as two words.
std::string JoinWords(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ',';
    text += word;
  }
  return text;
}

std::string WithTrailingSeparator(std::string folder) {
  if (!folder.empty() && !OS::IsPathSeparator(folder.back())) folder += OS::PathSeparator;
  return folder;
}

bool IsDirectory(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  // The error_code overload makes a missing or inaccessible path give false instead of throwing.
  return std::filesystem::is_directory(OS::PathFromUtf8(path), error);
}

bool IsAbsolutePath(std::string_view path) {
  return !path.empty() && OS::PathFromUtf8(path).is_absolute();
}

}  // namespace Halvex::Tools::ReferenceText
